#include "gameplay/match_cameras.h"

#include "art/ground/ground_layout.h"
#include "engine/gfx/camera.h"
#include "engine/scene/animation.h"
#include "engine/scene/curve.h"
#include "gameplay/zb_cutscene.h"
#include "gameplay/zb_game_ball.h"
#include "gameplay/zb_game_camera.h"
#include "gameplay/zb_game_control.h"
#include "gameplay/zb_game_fielder.h"
#include "gameplay/zb_game_fielders_parent.h"
#include "art/figure/cricketer_creator.h"
#include "art/figure/figure_rig.h"

namespace luminars {
namespace {

using Key = ZBGameCamera;

constexpr float standardFieldOfView = 40;
// Rates at which the camera is there within a step even in slow motion, as when a broadcast changes camera.
constexpr float cut = 1000;
// A camera further out would be among the boards and the crowd.
constexpr float furthestRadius = 45;

const Vec3 wicket{0, 0, art::ground::stumpsZ};

// Where a camera is, that many seconds after it was chosen.
using Path = std::function<Vec3(float seconds)>;

struct Shot {
    std::string_view name;
    Path eye;
    // Without one, the controller says what to follow.
    Path lookAt = {};
    float fieldOfView = standardFieldOfView;
    float movementSpeed = cut;
    // Of the look and the zoom.
    float turnSpeed = cut;
};

Path Still(Vec3 point)
{
    return [point](float) { return point; };
}

// Goes from one point towards the other ever more slowly, so that it never visibly stops.
Path Drift(Vec3 from, Vec3 to, float halfWaySeconds)
{
    return [=](float seconds) { return Lerp(from, to, seconds / (seconds + halfWaySeconds)); };
}

// Swings round the middle from one bearing towards another, ever more slowly, as Drift does.
Path Swing(float radius, float height, float fromDegrees, float toDegrees, float halfWaySeconds)
{
    return [=](float seconds) {
        const float degrees = Lerp(fromDegrees, toDegrees, seconds / (seconds + halfWaySeconds));
        return Euler(0, degrees, 0) * Vec3(0, height, radius);
    };
}

Path Orbit(float radius, float height, float startDegrees, float degreesPerSecond)
{
    return
        [=](float seconds) { return Euler(0, startDegrees + degreesPerSecond * seconds, 0) * Vec3(0, height, radius); };
}

// Keeps the pose going, on real time, for as long as the node is active.
Animation& Animate(Node& node, std::function<void(float seconds)> pose)
{
    constexpr float aLongTime = 3600;
    return node.AddComponent<Animation>().Add({"move", aLongTime, std::move(pose), true});
}

void AddAngle(Node& parent, const Shot& shot)
{
    Node& eye = parent.CreateChild(std::string(shot.name));
    Node* aim = shot.lookAt ? &eye.CreateChild("lookAt") : nullptr;
    Animate(eye, [&eye, aim, shot](float seconds) {
        eye.SetPosition(shot.eye(seconds));
        if (aim)
            aim->SetPosition(shot.lookAt(seconds));
    });
    const bool isCut = shot.movementSpeed == cut;
    eye.AddComponent<CameraAngleData>(CameraAngle{
        .name = eye.name,
        .angleTransform = eye,
        .lookAtTransform = aim,
        .fieldOfViewMultiplier = shot.fieldOfView / standardFieldOfView,
        .fieldOfViewMultiplierSpeed = shot.turnSpeed,
        .lookSpeed = shot.turnSpeed,
        .fieldOfViewStartOverride = isCut ? std::optional(shot.fieldOfView) : std::nullopt,
        .movementSpeed = shot.movementSpeed,
    });
}

// The line of a shot, on the ground, from the striker to the ball.
struct ShotLine {
    explicit ShotLine(const ZBGameControl& control) : start(control.batter1StartPos)
    {
        ball = control.ballParts.model->Position();
        const Vec3 way{ball.x - start.x, 0, ball.z - start.z};
        length = glm::length(way);
        along = length > 0 ? way / length : -worldForward;
        across = glm::cross(worldUp, along);
    }

    Vec3 Eye(float distance, float sideways, float height) const
    {
        const Vec3 point = start + along * distance + across * sideways;
        return MoveTowards(Vec3(0), point, furthestRadius) + worldUp * height;
    }

    Vec3 start;
    Vec3 ball;
    Vec3 along;
    Vec3 across;
    float length;
};

// While a lofted ball comes down, the follow-through comes down with it, to a point short of where it will land and to
// one side, so that a catch is seen going into the hands and a six drops over the rope close by. The camera eases
// there and stays until it is next chosen, so that a bounce or a take never jolts the picture.
class Descent {
public:
    explicit Descent(const ZBGameControl& control) : control(control) {}

    Vec3 Eye(float seconds, const ShotLine& line, Vec3 fromAfar)
    {
        constexpr float easeRate = 1.6f;
        constexpr float fallSpeedForAll = 9;
        constexpr float shortOfLanding = 12;
        constexpr float aside = 3;
        constexpr float sixTurnSeconds = 1.2f;
        constexpr float highBall = 4;
        constexpr float leastGap = 10;

        const ZBGameBall& ball = *control.gameBall;
        // The angle has just been chosen again.
        if (seconds < lastSeconds) {
            share = 0;
            landing.reset();
        }
        const float step = seconds - lastSeconds;
        lastSeconds = seconds;
        if (ball.ballStatus == ZBGameBall::BallStatus::Hit) {
            const Vec3 spot = ball.GetPredictedLandingSpot();
            // A six is met at the rope from the start, and seen coming in over the fielders' heads.
            const bool isSix = glm::length(Vec2(spot.x, spot.z)) > art::ground::ropeRadius;
            // A ball that never rises above the fielders' heads is watched from afar as it goes.
            const bool isFalling = ball.velocity.y < 0 && (landing || ball.Position().y > highBall);
            if (isSix || isFalling)
                landing = spot;
            if (isSix)
                wanted = std::max(wanted, Clamp01(seconds / sixTurnSeconds));
            if (isFalling)
                wanted = std::max(wanted, Clamp01(-ball.velocity.y / fallSpeedForAll));
        }
        if (!landing) {
            wanted = 0;
            return fromAfar;
        }
        share = MoveTowards(share, wanted, easeRate * step);
        const Vec3 down = *landing - line.along * shortOfLanding + line.across * aside;
        const Vec3 near = MoveTowards(Vec3(0), {down.x, 0, down.z}, furthestRadius) +
                          worldUp * (2.2f + 0.9f * std::max(line.ball.y, 0.0f));
        // Never so near that the ball could fly past faster than the camera turns.
        const Vec3 eye = Lerp(fromAfar, near, Eased(Ease::InOutSine, share));
        const Vec3 fromBall = eye - line.ball;
        if (glm::length(fromBall) >= leastGap)
            return eye;
        const Vec3 away = glm::length(fromBall) > 0.01f ? glm::normalize(fromBall) : -line.along;
        return line.ball + away * leastGap;
    }

private:
    const ZBGameControl& control;
    std::optional<Vec3> landing;
    float share = 0;
    float wanted = 0;
    float lastSeconds = 0;
};

// The nearest points of two segments are this far apart.
float SegmentGap(Vec3 p0, Vec3 p1, Vec3 q0, Vec3 q1)
{
    const Vec3 u = p1 - p0, v = q1 - q0, w = p0 - q0;
    const float a = glm::dot(u, u), b = glm::dot(u, v), c = glm::dot(v, v), d = glm::dot(u, w), e = glm::dot(v, w);
    const float across = a * c - b * b;
    float s = across > 1e-6f ? Clamp01((b * e - c * d) / across) : 0;
    float t = c > 1e-6f ? (b * s + e) / c : 0;
    if (t < 0 || t > 1) {
        t = Clamp01(t);
        s = a > 1e-6f ? Clamp01((b * t - d) / a) : 0;
    }
    return glm::distance(p0 + u * s, q0 + v * t);
}

// Swings the follow-through round the ball, no further than it must, so that nobody stands between the camera and the
// ball. After a late or a short hit the ball's line runs back through the striker, and a fielder who chases the ball
// runs along it. The swing eases in and out and keeps to one side while it lasts.
class ClearSight {
public:
    explicit ClearSight(const ZBGameControl& control) : control(control) {}

    Vec3 Eye(float seconds, Vec3 ball, Vec3 eye)
    {
        constexpr float degreesEach = 4;
        constexpr int mostSteps = 18;
        constexpr float easeRate = 10;
        constexpr float fastestDegreesPerSecond = 150;

        const bool isChosenAgain = seconds < lastSeconds || !isStarted;
        const float step = isChosenAgain ? 0 : seconds - lastSeconds;
        lastSeconds = seconds;
        isStarted = true;
        if (isChosenAgain)
            yaw = 0;

        Measure();
        // Once it has swung one way it keeps to that side, rather than swing back through whoever is in the way.
        const float side = yaw < 0 ? -1.0f : 1.0f;
        const bool isSwung = std::abs(yaw) > degreesEach / 2;
        std::optional<float> wanted;
        const auto tryAt = [&](float degrees) {
            if (!wanted && IsClear(ball, Around(ball, eye, degrees)))
                wanted = degrees;
        };
        for (int each = 0; each <= mostSteps; ++each) {
            tryAt(side * degreesEach * each);
            if (!isSwung)
                tryAt(-side * degreesEach * each);
        }
        for (int each = 1; each <= mostSteps; ++each)
            tryAt(-side * degreesEach * each);
        // A step beyond the least that will do, so that the easing never lags into the way. Where nothing is clear,
        // as when the ball is in a fielder's hands, it stays put.
        const float goal = !wanted ? yaw : *wanted == 0 ? 0 : *wanted + std::copysign(degreesEach, *wanted);
        if (isChosenAgain)
            yaw = goal;
        else
            yaw = MoveTowards(yaw, Lerp(yaw, goal, Clamp01(step * easeRate)), fastestDegreesPerSecond * step);
        return Around(ball, eye, yaw);
    }

private:
    static Vec3 Around(Vec3 ball, Vec3 eye, float degrees)
    {
        const Vec3 turned = ball + Euler(0, degrees, 0) * (eye - ball);
        return MoveTowards(Vec3(0), {turned.x, 0, turned.z}, furthestRadius) + worldUp * turned.y;
    }

    // Round a part of someone, seen from any side.
    struct Capsule {
        Vec3 from;
        Vec3 to;
        float radius;
    };

    // The bodies, with room for a swing of the arms, and the bats, as they stand now.
    void Measure()
    {
        constexpr float bodyRadius = 0.5f;
        constexpr float batRadius = 0.15f;
        constexpr float aboveHead = 0.15f;
        constexpr float ankles = 0.15f;
        // From the top hand, of the way to the toe that the middle of the bat is.
        constexpr float middleOfBat = 0.75f;

        capsules.clear();
        const auto add = [&](CricketerCreator* figure) {
            if (!figure || !figure->IsActiveInHierarchy())
                return;
            gfx::Animator& animator = figure->GetAnimator();
            const Vec3 hips = animator.BonePosition(art::bone::hips);
            capsules.push_back({{hips.x, ankles, hips.z}, animator.BonePosition(art::bone::head) + worldUp * aboveHead,
                                bodyRadius});
            if (figure->GetEquipment().bat) {
                const Vec3 top = animator.BonePosition(art::bone::bat);
                capsules.push_back({top, Lerp(top, figure->SweetSpotPosition(), 1 / middleOfBat), batRadius});
            }
        };
        add(control.creatorBatter1.Get());
        add(control.creatorBatter2.Get());
        add(control.creatorBowler.Get());
        if (control.gameFielders) {
            for (const ZBGameFielder& fielder : control.gameFielders->fielders)
                add(&fielder.Creator());
        }
    }

    bool IsClear(Vec3 ball, Vec3 eye) const
    {
        return std::ranges::all_of(capsules, [&](const Capsule& part) {
            // A part that is at the ball is where the ball is looked for.
            const float room = std::min(part.radius, 0.95f * SegmentGap(ball, ball, part.from, part.to));
            return SegmentGap(ball, eye, part.from, part.to) > room;
        });
    }

    const ZBGameControl& control;
    float yaw = 0;
    float lastSeconds = 0;
    bool isStarted = false;
    std::vector<Capsule> capsules;
};

void AddAngles(Node& parent, const ZBGameControl& control)
{
    const auto line = [&control] { return ShotLine(control); };
    const auto on = [](Handle<Node> node, Vec3 offset) { return [=](float) { return node->Position() + offset; }; };
    const auto side = [&control] { return Vec3(control.batter1->Position().x < 0 ? -1 : 1, 1, 1); };

    // The close shots look low, to keep their subject above the panel that comes with them.
    // A name that contains another must come after it.
    const Shot shots[] = {
        // Between balls, and while an opponent is awaited, it swings slowly in behind the bowler.
        {Key::A_Waiting, Swing(34, 7.2f, 200, 180, 2.5f), Still({0, 0, -4}), 26},
        // It comes in behind the bowler, and settles where all the ground round the striker can be aimed at, far enough
        // back that the bowler's action stands above the score bar.
        {Key::A_RunningIn, Still({0, 7.8f, -27}), Still({0, 0, -0.5f}), 23, 1.2f, 1.6f},
        // The follow-through looks down on the ball, so that it is seen against the grass and the crowd rather than
        // the sky and the floodlights, and turns quickly enough to keep it in the picture on a narrow screen.
        {.name = Key::A_AfterBall,
         .eye =
             [=, descent = std::make_shared<Descent>(control), sight = std::make_shared<ClearSight>(control)](float s) {
                 const ShotLine now = line();
                 return sight->Eye(s, now.ball,
                                   descent->Eye(s, now, now.Eye(0.72f * now.length - 13, 2, 5.5f + 1.1f * now.ball.y)));
             },
         .fieldOfView = 38,
         .turnSpeed = 30},
        {.name = Key::A_AfterBall_FollowBall,
         .eye =
             [=, descent = std::make_shared<Descent>(control), sight = std::make_shared<ClearSight>(control)](float s) {
                 const ShotLine now = line();
                 return sight->Eye(s, now.ball,
                                   descent->Eye(s, now, now.Eye(0.8f * now.length - 10, -4, 3.5f + 1.15f * now.ball.y)));
             },
         .fieldOfView = 48,
         .turnSpeed = 30},
        {Key::A_Bowled,
         [=](float s) {
             return wicket + side() * Drift({-2.6f, 1, -6}, {-2, 0.9f, -4.4f}, 2)(s);
         },
         Still(wicket + Vec3(0, 0.25f, 0)), 36},
        {"Catch", [=](float s) { return line().Eye(line().length - 6 - 2 / (1 + s), 2.5f, 1.5f); },
         [=](float) { return Vec3(line().ball.x, 0.55f, line().ball.z); }, 34},
        {Key::A_BatterCloseUp, Drift({-2.4f, 1.3f, 2.2f}, {1, 1.5f, 3}, 8), on(control.batter1, {0, 0.85f, 0}), 32},
        {Key::A_BowlerCloseUp, on(control.bowler, {1.5f, 1.5f, 5}), on(control.bowler, {0, 1.1f, 0}), 30},
        {Key::A_BatterOut, on(control.batter1, {1.5f, 1.4f, -4.5f}), on(control.batter1, {0, 1.1f, 0}), 32},
        {Key::A_BatterOutFar, Still({14, 4, -6}), on(control.batter1, worldUp), 30},
        {Key::A_EndOfOver, Orbit(34, 10, 130, 2.5f), Still({0, 3, 0}), 44},
        {Key::A_SetupMatchRequirement, Drift({-7, 2.8f, -14}, {-2, 4, -26}, 10), Still({0, 2.2f, 6}), 38},
        {Key::A_EndOfMatch, Orbit(30, 6, 200, 3), Still({0, 7, 0}), 50},
    };
    for (const Shot& shot : shots)
        AddAngle(parent, shot);
}

// Keeps the light behind its camera's shoulder, so that faces are lit whichever way it looks.
class KeyLight : public Component {
    void LateUpdate() override
    {
        Vec3& sun = GetNode().Get<gfx::Camera>()->environment.towardsSun;
        if (!stadiumSun)
            stadiumSun = sun;
        const Vec3 forward = GetNode().Forward();
        sun = LookRotation({forward.x, 0, forward.z}) * *stadiumSun;
    }

    // As it is for a camera that looks along +z.
    std::optional<Vec3> stadiumSun;
};

gfx::Camera& AddCamera(Node& parent, std::string name, float fieldOfView)
{
    auto& camera = parent.CreateChild(std::move(name)).AddComponent<gfx::Camera>();
    camera.fieldOfView = fieldOfView;
    camera.GetNode().AddComponent<KeyLight>();
    return camera;
}

// A camera that travels along a path, in its parent's space, each time it is switched on.
gfx::Camera& AddTravellingCamera(Node& parent, float fieldOfView, Path path, Vec3 lookAt)
{
    gfx::Camera& camera = AddCamera(parent, "camera", fieldOfView);
    Node& node = camera.GetNode();
    Animate(node, [&node, path, lookAt](float seconds) {
        node.SetLocalPosition(path(seconds));
        node.SetLocalRotation(LookRotation(lookAt - node.LocalPosition()));
    }).playsOnEnable = true;
    return camera;
}

template <class Cutscene>
ZBCutscene& AddCutscene(Node& root, ZBGameControl& control, std::string name, Path path, float lookHeight)
{
    Node& node = root.CreateChild(std::move(name));
    return node.AddComponent<Cutscene>(control, AddTravellingCamera(node, 34, std::move(path), worldUp * lookHeight));
}

// Goes in close on a wicket, once it has been seen from where it was.
void CutToWickets(ZBGameControl& control)
{
    constexpr float secondsBeforeStumps = 0.15f;

    ZBGameControl::OnEventOut.Subscribe(control.scope, [&control](const ZBEventOut& out) {
        if (out.howout == ZBBatter::HowOut::Caught)
            control.gameCamera->SetAngle("Catch", true);
        if (out.howout == ZBBatter::HowOut::Bowled)
            control.scope.After(secondsBeforeStumps, [&control] { control.gameCamera->SetAngle(Key::A_Bowled, true); });
    });
}

} // namespace

void AddMatchCameras(Node& root, ZBGameControl& control)
{
    control.mainCamera = AddCamera(root, "mainCamera", standardFieldOfView);
    control.mainCamera->GetNode().AddComponent<CameraShake>();
    control.cameraIntro = AddTravellingCamera(root, 50, Orbit(40, 11, 150, 3), {0, 6, 0});
    control.cameraAnglesParent = root.CreateChild("cameraAngles");
    AddAngles(*control.cameraAnglesParent, control);

    control.cutsceneFielded =
        AddCutscene<ZBGameFielderCutscene>(root, control, "cutsceneFielded", Still({0, 1.5f, -6}), 1);
    control.cutsceneBowled = AddCutscene<ZBGameBowlerCutscene>(
        root, control, "cutsceneBowled", Drift({-2.2f, 1.3f, 6.4f}, {0.4f, 1.5f, 5.6f}, 3), 0.75f);
    control.cutsceneBatterOut = AddCutscene<ZBGameBatterOutCutscene>(
        root, control, "cutsceneBatterOut", Drift({2.6f, 1.4f, -4.8f}, {-2.4f, 1.6f, -4.4f}, 8), 0.6f);
    CutToWickets(control);
}

} // namespace luminars
