#include "drive/ball_sight.h"
#include "drive/command.h"
#include "art/figure/cricketer_creator.h"
#include "drive/cricket/match_robot.h"
#include "engine/base/log.h"
#include "engine/gfx/camera.h"
#include "gameplay/zb_game_ball.h"
#include "gameplay/zb_game_camera.h"
#include "gameplay/zb_game_control.h"

#include <fmt/format.h>

namespace luminars::drive {
namespace {

// More of the ball than this may be hidden for a frame or two, as when it passes behind a leg or a panel's corner.
constexpr float mostHidden = 0.5f;
constexpr int framesAllowed = 2;

enum class Watch { off, on, hide, screen };
NAMED_ENUM(Watch, off, on, hide, screen)

Watch watching = Watch::off;

// Frames in which most of the ball was hidden, since the watch began.
struct Record {
    int frames = 0;
    int longest = 0;
    int running = 0;

    void Add(bool isHidden)
    {
        running = isHidden ? running + 1 : 0;
        frames += isHidden ? 1 : 0;
        longest = std::max(longest, running);
    }
};

Record record;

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
        return;
    }
    const BallSight sight = LookAtBall(control);
    const auto fail = [&](const std::string& why) {
        Log::Error("watch-ball: {}, seen by {} in the angle \"{}\"", why, CameraName(),
                   control.gameCamera->CurrentAngle());
    };
    if (!sight.unseen.empty()) {
        record.Add(true);
        fail(sight.unseen);
        return;
    }
    record.Add(sight.hidden > mostHidden);
    // Once for each time it goes out of sight, so that an allowed failure is told once.
    if (record.running == framesAllowed + 1)
        fail(fmt::format("the ball at {:.0f},{:.0f} is {:.0f}% hidden by {} for {} frames", sight.x, sight.y,
                         sight.hidden * 100, sight.hiddenBy, record.running));
}

Status WatchBall(Session&, const Arguments& arguments)
{
    const std::optional<Watch> watch = ParseEnum<Watch>(arguments[0]);
    if (!watch)
        return Status::Failure("write it as: watch-ball on, off, hide or screen");
    const bool wasOff = std::exchange(watching, *watch) == Watch::off;
    if (watching == Watch::off) {
        if (!wasOff)
            fmt::print("watch-ball: most of the ball was hidden in {} frames, at most {} in a row\n", record.frames,
                       record.longest);
        return Status::Ok();
    }
    if (!wasOff)
        return Status::Ok();

    record = {};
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

const Command watchBall{"watch-ball on|off|hide|screen",
                        "fails a step whose frame, between the release and the dead ball, does not show the ball, or "
                        "hides most of it behind the interface or a figure for more than two frames; hide hides it, "
                        "and screen stands the non-striker in front of it",
                        WatchBall};

} // namespace
} // namespace luminars::drive
