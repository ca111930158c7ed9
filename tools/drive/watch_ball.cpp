#include "art/figure/cricketer_creator.h"
#include "drive/ball_sight.h"
#include "drive/command.h"
#include "drive/cricket/match_robot.h"
#include "engine/base/log.h"
#include "engine/gfx/camera.h"
#include "gameplay/zb_game_ball.h"
#include "gameplay/zb_game_camera.h"
#include "gameplay/zb_game_control.h"

#include <fmt/format.h>

#include <deque>
#include <numeric>

namespace luminars::drive {
namespace {

// More of the ball than this may be hidden for a frame or two, as when it passes behind a leg or a panel's corner.
constexpr float mostHidden = 0.5f;
constexpr int framesAllowed = 2;

enum class Watch { off, on, turns, hide, screen };
NAMED_ENUM(Watch, off, on, turns, hide, screen)

Watch watching = Watch::off;

// Frames in which most of the ball was hidden, since the watch began.
struct Record {
    int frames = 0;
    int longest = 0;
    int running = 0;
    // Of those frames, the ones in which a figure hid the most of it.
    int byFigures = 0;

    void Add(bool isHidden, bool isByFigure = false)
    {
        running = isHidden ? running + 1 : 0;
        frames += isHidden ? 1 : 0;
        byFigures += isHidden && isByFigure ? 1 : 0;
        longest = std::max(longest, running);
    }
};

Record record;

// How fast, and how far, the camera travels round the ball while one angle lasts. Eyes that follow something keep up
// with it to about a quarter of a turn a second: much faster, and the ground and the crowd sweep through the picture,
// 38 to 48 degrees across in the follow views, quicker than the eye can hold on to them, as in a spin. So over any
// quarter of a second the camera may go round at no more than that rate, and in one ball no more than a quarter of a
// turn in all, so that it follows the ball rather than circle it. The ball's own flight is not counted: a ball that
// flies past a camera that stands still is followed as a head turns. It is always measured, and fails a step only when
// asked.
constexpr float fastestDegreesPerSecond = 90;
constexpr float mostDegreesEachBall = 90;
constexpr int stepsMeasured = 15;

class Orbit {
public:
    // The cut to another angle or camera starts the count again.
    void Add(const std::string& camera, std::string_view angle, Vec3 eye, Vec3 ball)
    {
        const bool isSame = camera == lastCamera && angle == lastAngle;
        if (!isSame) {
            Restart();
            lastCamera = camera;
            lastAngle = angle;
        }
        const Vec3 before = lastEye - ball, now = eye - ball;
        lastEye = eye;
        // Right at the ball, where it goes round is not a turn of the picture.
        constexpr float nearest = 1;
        if (!isSame || glm::length(before) < nearest || glm::length(now) < nearest)
            return;
        // Round the ball and over it: a step round when the camera is right under or over it is only a little turn.
        const auto bearing = [](Vec3 way) { return Degrees(std::atan2(way.x, way.z)); };
        const auto height = [](Vec3 way) { return Degrees(std::atan2(way.y, glm::length(Vec2(way.x, way.z)))); };
        const float across = std::remainder(bearing(now) - bearing(before), 360.0f) * std::cos(Radians(height(now)));
        const Vec2 degrees(across, height(now) - height(before));
        steps.push_back(degrees);
        if (Count(steps) > stepsMeasured)
            steps.pop_front();
        round += glm::length(degrees);
        rate = glm::length(std::accumulate(steps.begin(), steps.end(), Vec2(0))) / (stepsMeasured * Clock::step);
        fastest = std::max(fastest, rate);
        furthest = std::max(furthest, round);
    }

    // Once each for an angle that turns too fast, and for one that goes too far.
    std::optional<std::string> Fault()
    {
        if (rate > fastestDegreesPerSecond && !std::exchange(isFastTold, true))
            return fmt::format("the camera goes round the ball at {:.0f} degrees a second", rate);
        if (round > mostDegreesEachBall && !std::exchange(isFarTold, true))
            return fmt::format("the camera goes {:.0f} degrees round the ball", round);
        return {};
    }

    void Restart()
    {
        lastCamera.clear();
        lastAngle.clear();
        steps.clear();
        rate = round = 0;
        isFastTold = isFarTold = false;
    }

    float fastest = 0;
    float furthest = 0;

private:
    std::string lastCamera;
    std::string lastAngle;
    Vec3 lastEye{};
    std::deque<Vec2> steps;
    float rate = 0;
    float round = 0;
    bool isFastTold = false;
    bool isFarTold = false;
};

Orbit orbit;

std::string CameraName()
{
    const gfx::Camera* camera = gfx::Camera::Main();
    if (!camera)
        return "no camera";
    const Node& node = camera->GetNode();
    return node.Parent() ? node.Parent()->name + "/" + node.name : node.name;
}

// Between the release and the dead ball.
bool IsBallLive(const ZBGameControl& control)
{
    using enum ZBGameControl::ThisBallState;
    const ZBGameControl::ThisBallState state = control.CurrentState();
    return (state == BallDelivery || state == Followthrough) && !control.IsBallDead() &&
           control.gameBall->ballStatus != ZBGameBall::BallStatus::Dead;
}

void Check(ZBGameControl& control)
{
    if (watching == Watch::hide)
        control.gameBall->model->SetActive(false);
    // The non-striker's figure, chest high, a third of the way from the camera to the ball. Play is not affected.
    if (const gfx::Camera* camera = gfx::Camera::Main(); watching == Watch::screen && camera) {
        const Vec3 eye = camera->GetNode().Position();
        control.creatorBatter2->GetNode().SetPosition(Lerp(eye, control.gameBall->ShownPosition(), 1 / 3.0f) -
                                                      worldUp * 1.3f);
    }
    if (!IsBallLive(control)) {
        record.running = 0;
        orbit.Restart();
        return;
    }
    const auto fail = [&](const std::string& why) {
        Log::Error("watch-ball: {}, seen by {} in the angle \"{}\"", why, CameraName(),
                   control.gameCamera->CurrentAngle());
    };
    if (const gfx::Camera* camera = gfx::Camera::Main()) {
        orbit.Add(CameraName(), control.gameCamera->CurrentAngle(), camera->GetNode().Position(),
                  control.gameBall->ShownPosition());
        if (const std::optional<std::string> fault = orbit.Fault(); fault && watching == Watch::turns)
            fail(*fault);
    }
    const BallSight sight = LookAtBall(control);
    if (!sight.unseen.empty()) {
        record.Add(true);
        fail(sight.unseen);
        return;
    }
    record.Add(sight.hidden > mostHidden, sight.isByFigure);
    // Once for each time it goes out of sight, so that an allowed failure is told once.
    if (record.running == framesAllowed + 1)
        fail(fmt::format("the ball at {:.0f},{:.0f} is {:.0f}% hidden by {} for {} frames", sight.x, sight.y,
                         sight.hidden * 100, sight.hiddenBy, record.running));
}

Status WatchBall(Session&, const Arguments& arguments)
{
    const std::optional<Watch> watch = ParseEnum<Watch>(arguments[0]);
    if (!watch)
        return Status::Failure("write it as: watch-ball on, off, turns, hide or screen");
    const bool wasOff = std::exchange(watching, *watch) == Watch::off;
    if (watching == Watch::off) {
        if (!wasOff)
            fmt::print("watch-ball: most of the ball was hidden in {} frames ({} by figures), at most {} in a row; the "
                       "camera went round it at up to {:.0f} degrees a second, and up to {:.0f} degrees in one angle\n",
                       record.frames, record.byFigures, record.longest, orbit.fastest, orbit.furthest);
        return Status::Ok();
    }
    if (!wasOff)
        return Status::Ok();

    record = {};
    orbit = {};
    // A failure is logged, so the step that drew the frame fails.
    Scope::Process().EveryStep([] {
        if (watching == Watch::off)
            return false;
        if (ZBGameControl* control = FindMatch(); control && control->gameBall)
            Check(*control);
        return true;
    });
    return Status::Ok();
}

const Command watchBall{"watch-ball on|off|turns|hide|screen",
                        "fails a step whose frame, between the release and the dead ball, does not show the ball, or "
                        "hides most of it behind the interface or a figure for more than two frames; turns also fails "
                        "when the camera goes round the ball faster than 90 degrees a second or further than 90 in one "
                        "ball; hide hides it, and screen stands the non-striker in front of it",
                        WatchBall};

} // namespace
} // namespace luminars::drive
