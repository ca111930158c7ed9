#include "gameplay/match_cameras.h"

#include "art/figure/cricketer_creator.h"
#include "art/figure/figure_rig.h"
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

// The bearing of a way along the ground, in degrees round from +z towards +x.
float Bearing(Vec3 way)
{
    return Degrees(std::atan2(way.x, way.z));
}

float Turned(float fromDegrees, float toDegrees)
{
    return std::remainder(toDegrees - fromDegrees, 360.0f);
}

// The way a shot goes, on the ground. Just after the hit the ball is beside the striker, where the way from him to it
// swings round as it passes him, and a throw brings it back past him; so the way is taken from the ball's flight when
// the view is chosen, and after that it turns towards the ball no faster than a person turns to follow it.
class ShotHeading {
public:
    Vec3 Along(float seconds, Vec3 start, const ZBGameBall& ball)
    {
        constexpr float degreesPerSecond = 25;
        constexpr float leastFlight = 1;
        // Nearer the striker than this, the way from him to the ball says little of where the ball is going.
        constexpr float plainFrom = 4;

        const bool isChosenAgain = seconds < lastSeconds || !bearing;
        const float step = isChosenAgain ? 0 : seconds - lastSeconds;
        lastSeconds = seconds;
        const Vec3 at = ball.model->Position();
        const Vec3 way{at.x - start.x, 0, at.z - start.z};
        const Vec3 flight{ball.velocity.x, 0, ball.velocity.z};
        if (isChosenAgain)
            bearing = glm::length(flight) > leastFlight ? Bearing(flight)
                      : glm::length(way) > 0.01f        ? Bearing(way)
                                                        : 180.0f;
        else if (glm::length(way) > plainFrom)
            *bearing += std::clamp(Turned(*bearing, Bearing(way)), -degreesPerSecond * step, degreesPerSecond * step);
        return Euler(0, *bearing, 0) * worldForward;
    }

private:
    std::optional<float> bearing;
    float lastSeconds = 0;
};

// The line of a shot, on the ground, from the striker along the way the ball goes.
struct ShotLine {
    ShotLine(const ZBGameControl& control, Vec3 along) : start(control.batter1StartPos), along(along)
    {
        ball = control.ballParts.model->Position();
        length = glm::length(Vec2(ball.x - start.x, ball.z - start.z));
        across = glm::cross(worldUp, along);
    }

    explicit ShotLine(const ZBGameControl& control) : ShotLine(control, WayToBall(control)) {}

    Vec3 Eye(float distance, float sideways, float height) const
    {
        const Vec3 point = start + along * distance + across * sideways;
        return MoveTowards(Vec3(0), point, furthestRadius) + worldUp * height;
    }

    // That far back from the ball along the line, wherever the ball has strayed from it.
    Vec3 Behind(float distance, float sideways, float height) const
    {
        const Vec3 point = Vec3(ball.x, 0, ball.z) - along * distance + across * sideways;
        return MoveTowards(Vec3(0), point, furthestRadius) + worldUp * height;
    }

    Vec3 start;
    Vec3 ball;
    Vec3 along;
    Vec3 across;
    float length;

private:
    static Vec3 WayToBall(const ZBGameControl& control)
    {
        const Vec3 from = control.batter1StartPos, to = control.ballParts.model->Position();
        const Vec3 way{to.x - from.x, 0, to.z - from.z};
        return glm::length(way) > 0 ? glm::normalize(way) : -worldForward;
    }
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
        constexpr float highBall = 4;
        constexpr float leastGap = 10;

        const ZBGameBall& ball = *control.gameBall;
        // The angle has just been chosen again.
        if (seconds < lastSeconds) {
            share = 0;
            landing.reset();
            rope.reset();
        }
        const float step = seconds - lastSeconds;
        lastSeconds = seconds;
        if (ball.ballStatus == ZBGameBall::BallStatus::Hit) {
            const Vec3 spot = ball.GetPredictedLandingSpot();
            // A six is met at the rope from the start, and seen coming in over the fielders' heads.
            const bool isSix = glm::length(Vec2(spot.x, spot.z)) > art::ground::ropeRadius;
            if (isSix && !landing)
                rope = AtTheRope(spot, line);
            // A ball that never rises above the fielders' heads is watched from afar as it goes.
            const bool isFalling = ball.velocity.y < 0 && (landing || ball.Position().y > highBall);
            if (isSix || isFalling)
                landing = spot;
            if (isSix)
                share = wanted = 1;
            if (isFalling)
                wanted = std::max(wanted, Clamp01(-ball.velocity.y / fallSpeedForAll));
        }
        if (!landing) {
            wanted = 0;
            rope.reset();
            return fromAfar;
        }
        if (rope)
            return *rope;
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
    // Beside where the ball will cross the rope, far enough to one side that it comes in across the picture rather
    // than straight at the camera, and still there as it goes over.
    static Vec3 AtTheRope(Vec3 spot, const ShotLine& line)
    {
        constexpr float roundTheRope = 40;
        constexpr float inside = 42;
        constexpr float height = 8;
        const float bearing = Bearing(spot);
        const Vec3 crossing = Euler(0, bearing, 0) * worldForward * art::ground::ropeRadius;
        Vec3 place = Euler(0, bearing + roundTheRope, 0) * worldForward * inside;
        if (glm::dot(place - crossing, line.across) < 0)
            place = Euler(0, bearing - roundTheRope, 0) * worldForward * inside;
        return place + worldUp * height;
    }

    const ZBGameControl& control;
    std::optional<Vec3> rope;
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

} // namespace

std::vector<Capsule> FigureShapes(CricketerCreator& creator, bool withBat)
{
    namespace bone = art::bone;
    // Round the body from the ankles to above the head, with room for him to turn and bend; the limbs, head and bat
    // that reach out of that are each followed round their bones, as thick as they are drawn, in kit and pads.
    constexpr float body = 0.5f;
    constexpr float aboveHead = 0.6f;
    constexpr float ankles = 0.15f;
    struct Thickness {
        float head = 0.23f;
        float upperArm = 0.1f;
        float forearm = 0.09f;
        float hand = 0.11f;
        float thigh = 0.13f;
        float shin = 0.13f;
        float foot = 0.09f;
        float bat = 0.09f;
    };
    constexpr Thickness thick;
    // What reaches past the last bone: the crown, and the tips of the toes and fingers.
    const Vec3 crown{0, 1.86f, -0.01f};
    constexpr float toesBeyondLastJoint = 0.1f;
    constexpr float fingersBeyondLastJoint = 0.05f;
    constexpr float handleAboveHand = 0.12f;

    gfx::Animator& animator = creator.GetAnimator();
    const auto at = [&](int bone) { return animator.BonePosition(bone); };
    const Vec3 hips = at(bone::hips);
    std::vector<Capsule> shapes{
        {{hips.x, ankles, hips.z}, at(bone::head) + worldUp * aboveHead, body},
        {at(bone::neck), animator.Carry(bone::head, crown), thick.head},
    };
    for (const art::Side side : art::bothSides) {
        const auto of = [side](int pair) { return bone::Of(pair, side); };
        const Vec3 fingerJoint = at(of(bone::fingertips));
        const Vec3 fingerTip = fingerJoint + Normalized(fingerJoint - at(of(bone::hand))) * fingersBeyondLastJoint;
        const Vec3 toeJoint = at(of(bone::toes));
        const Vec3 toeTip = toeJoint + Normalized(toeJoint - at(of(bone::foot))) * toesBeyondLastJoint;
        shapes.push_back({at(of(bone::upperArm)), at(of(bone::forearm)), thick.upperArm});
        shapes.push_back({at(of(bone::forearm)), at(of(bone::hand)), thick.forearm});
        shapes.push_back({at(of(bone::hand)), fingerTip, thick.hand});
        shapes.push_back({at(of(bone::thigh)), at(of(bone::shin)), thick.thigh});
        shapes.push_back({at(of(bone::shin)), at(of(bone::foot)), thick.shin});
        shapes.push_back({at(of(bone::foot)), toeTip, thick.foot});
    }
    if (withBat && creator.GetEquipment().bat) {
        const auto alongBat = [&](float down) {
            return animator.Carry(bone::bat, Vec3(art::bat::ToRest() * Vec4(0, -down, 0, 1)));
        };
        shapes.push_back({alongBat(-handleAboveHand), alongBat(art::bat::toe), thick.bat});
    }
    return shapes;
}

namespace {

// Keeps the follow-through's line to the ball clear of every body and bat. After a late or a short hit the ball's line
// runs back through the striker, and a fielder who chases the ball runs along it. When the view is chosen it is cut to
// a place from which the ball is clear now and for a moment yet; after that it rises over whoever comes into the way,
// or steps aside round the ball, easing in and out and no faster than a person walks round a ground with his eyes on
// it, and it stays where it is once clear rather than swing back.
class ClearSight {
public:
    explicit ClearSight(const ZBGameControl& control) : control(control) {}

    Vec3 Eye(float seconds, Vec3 ball, Vec3 eye)
    {
        constexpr float degreesEach = 4;
        constexpr int mostSteps = 18;
        constexpr float metresEach = 1.5f;
        constexpr int mostRises = 4;
        // A step round costs this many metres of rise: the picture turns as the camera steps round, not as it rises.
        constexpr float metresForEachDegree = 0.25f;
        constexpr float fastestDegreesPerSecond = 45;
        constexpr float fastestRisePerSecond = 4;
        // Time to come up to speed, and to slow down again.
        constexpr float easeSeconds = 0.2f;
        // Room to spare is looked for this far round, and no further: not at the price of a long way round.
        constexpr float roomyDegrees = 32;
        constexpr float lookAhead = 0.4f;
        constexpr int moments = 4;
        constexpr float roomAtCut = 0.7f;
        constexpr float roomOnTheMove = 0.3f;

        const bool isChosenAgain = seconds < lastSeconds || !isStarted;
        const float step = isChosenAgain ? 0 : seconds - lastSeconds;
        lastSeconds = seconds;
        isStarted = true;
        if (isChosenAgain)
            yaw = rise = yawSpeed = riseSpeed = 0;

        Track();
        const Vec3 velocity = control.gameBall->velocity;
        const auto ahead = [&](float later) {
            const Vec3 there = ball + velocity * later;
            return Vec3(there.x, std::max(there.y, 0.0f), there.z);
        };
        // Arms and bats swing in the moment looked ahead, where only the way each figure runs is followed, so a new
        // place is chosen with room to spare; the place it has is kept while the ball is clear from it now and for a
        // moment yet.
        const auto isClear = [&](Vec2 place, float spare, bool isAhead) {
            const Vec3 at = Placed(ball, eye, place.x, place.y);
            if (!IsClear(ball, at, 0, spare))
                return false;
            for (int moment = 1; isAhead && moment <= moments; ++moment) {
                const float later = lookAhead * moment / moments;
                if (!IsClear(ahead(later), at, later, spare))
                    return false;
            }
            return true;
        };
        const Vec2 from(yaw, rise);
        const bool isMoving = aim && glm::distance(*aim, from) > 0.5f;
        if (isChosenAgain || !aim || !isClear(isMoving ? *aim : from, 0, true)) {
            // The nearest place from which the ball is clear, with room, and will still be in a moment, so that the
            // camera is on its way before anyone comes into the line; else the nearest from which it is clear now.
            // Where nothing is clear, as when the ball is in a fielder's hands, it comes to rest.
            std::optional<Vec2> best;
            float leastCost = 0;
            const float spare = isChosenAgain ? roomAtCut : roomOnTheMove;
            struct Search {
                float room;
                bool isAhead;
                float furthest;
            };
            const Search searches[] = {
                {spare, true, isChosenAgain ? 360 : roomyDegrees}, {0, true, 360}, {0, false, 360}};
            for (const Search& search : searches) {
                for (int rung = 0; rung <= mostRises; ++rung) {
                    for (int each = -mostSteps; each <= mostSteps; ++each) {
                        const Vec2 place(degreesEach * each, metresEach * rung);
                        if (std::abs(place.x - from.x) > search.furthest)
                            continue;
                        const float cost =
                            std::abs(place.x - from.x) * metresForEachDegree + std::abs(place.y - from.y);
                        if ((!best || cost < leastCost) && isClear(place, search.room, search.isAhead)) {
                            best = place;
                            leastCost = cost;
                        }
                    }
                }
                if (best)
                    break;
            }
            aim = best.value_or(from);
        }
        if (isChosenAgain) {
            yaw = aim->x;
            rise = aim->y;
        } else {
            Ease(yaw, yawSpeed, aim->x, fastestDegreesPerSecond, easeSeconds, step);
            Ease(rise, riseSpeed, aim->y, fastestRisePerSecond, easeSeconds, step);
        }
        return Placed(ball, eye, yaw, rise);
    }

private:
    // Moves towards the goal no faster than the fastest, gathering and losing speed over the ease, and stops there.
    static void Ease(float& value, float& speed, float goal, float fastest, float easeSeconds, float step)
    {
        const float change = fastest / easeSeconds * step;
        const float gap = goal - value;
        // The speed from which it can still stop at the goal.
        const float stopping = std::sqrt(2 * fastest / easeSeconds * std::abs(gap));
        const float wanted = std::copysign(std::min({fastest, stopping, std::abs(gap) / std::max(step, 1e-4f)}), gap);
        speed = MoveTowards(speed, wanted, change);
        value += speed * step;
    }

    static Vec3 Placed(Vec3 ball, Vec3 eye, float degrees, float up)
    {
        const Vec3 turned = ball + Euler(0, degrees, 0) * (eye - ball);
        return MoveTowards(Vec3(0), {turned.x, 0, turned.z}, furthestRadius) + worldUp * (turned.y + up);
    }

public:
    // Everyone who could stand in the way, and how fast each runs, from where he stood at the last frame, so that the
    // camera can keep out of his way. It is kept up while the view is off the screen too, so that it is known the
    // moment the view is chosen. A figure is posed only when the line passes near where he stands, since posing all
    // of them every frame costs more than the rest of the match.
    void Track()
    {
        const int64_t frame = Clock::StepCount();
        if (std::exchange(trackedFrame, frame) == frame)
            return;
        std::vector<Figure> before = std::move(figures);
        figures.clear();
        const auto add = [&](CricketerCreator* creator) {
            if (!creator || !creator->IsActiveInHierarchy())
                return;
            Figure& figure = figures.emplace_back(Figure{creator, creator->GetAnimator().GetNode().Position()});
            const auto was = std::ranges::find(before, creator, &Figure::creator);
            constexpr float fastestRun = 10;
            if (was != before.end())
                figure.velocity = MoveTowards(Vec3(0), (figure.feet - was->feet) / Clock::step, fastestRun);
        };
        add(control.creatorBatter1.Get());
        add(control.creatorBatter2.Get());
        add(control.creatorBowler.Get());
        if (control.gameFielders) {
            for (const ZBGameFielder& fielder : control.gameFielders->fielders)
                add(&fielder.Creator());
        }
    }

private:
    // With each figure where he will be that many seconds later if he keeps on, and with room to spare round him.
    bool IsClear(Vec3 ball, Vec3 eye, float later, float spare)
    {
        return std::ranges::all_of(figures, [&](Figure& figure) {
            // Whatever he does, nothing of him reaches further than this from where he stands.
            constexpr float reach = 2;
            constexpr float tallest = 2.2f;
            const Vec3 shift = figure.velocity * later;
            const Vec3 ground(figure.feet.x + shift.x, 0, figure.feet.z + shift.z);
            if (SegmentGap(ball, eye, ground, ground + worldUp * tallest) > reach + spare)
                return true;
            return std::ranges::all_of(figure.Parts(), [&](const Capsule& part) {
                const Vec3 from = part.from + shift, to = part.to + shift;
                // A part that is at the ball is where the ball is looked for.
                const float room = std::min(part.radius + spare, 0.95f * SegmentGap(ball, ball, from, to));
                return SegmentGap(ball, eye, from, to) > room;
            });
        });
    }

    // Every part of him and of his bat, as they stand now.
    struct Figure {
        CricketerCreator* creator;
        Vec3 feet;
        Vec3 velocity{};
        std::vector<Capsule> parts = {};
        bool isPosed = false;

        const std::vector<Capsule>& Parts()
        {
            if (!std::exchange(isPosed, true))
                parts = FigureShapes(*creator);
            return parts;
        }
    };

    const ZBGameControl& control;
    std::optional<Vec2> aim;
    float yaw = 0;
    float yawSpeed = 0;
    float rise = 0;
    float riseSpeed = 0;
    float lastSeconds = 0;
    bool isStarted = false;
    std::vector<Figure> figures;
    int64_t trackedFrame = -1;
};

// Whatever the follow-through is after, it goes round the ball no faster than a person walks round a ground with his
// eyes on it, and not far round in one ball, so that the picture follows the ball rather than circle it. It may come
// nearer the ball or draw back freely, since that turns nothing. What counts is how its place turns as seen from the
// ball where it will be when the picture is drawn, a step after the place is worked out.
class Steady {
public:
    Vec3 Eye(float seconds, Vec3 ball, Vec3 goal)
    {
        constexpr float fastestDegreesPerSecond = 60;
        constexpr float easeSeconds = 0.25f;
        constexpr float mostDegrees = 75;
        constexpr float leastGap = 8;
        constexpr float lowest = 1;

        const bool isChosenAgain = seconds < lastSeconds || !isStarted;
        const float step = isChosenAgain ? 0 : seconds - lastSeconds;
        lastSeconds = seconds;
        isStarted = true;
        const Vec3 drawnAt = isChosenAgain ? ball : ball + (ball - lastBall);
        lastBall = ball;
        if (isChosenAgain) {
            turned = speed = 0;
            return eye = goal;
        }
        const Vec3 from = eye - drawnAt, to = goal - drawnAt;
        if (glm::length(from) < 0.01f || glm::length(to) < 0.01f)
            return eye = goal;
        const Vec3 fromWay = glm::normalize(from), toWay = glm::normalize(to);
        const float gap = Degrees(std::acos(std::clamp(glm::dot(fromWay, toWay), -1.0f, 1.0f)));
        const float left = std::max(mostDegrees - turned, 0.0f);
        // The speed from which it can still stop at the goal, and before it has gone as far round as it may.
        const float gather = fastestDegreesPerSecond / easeSeconds;
        const float wanted = std::min({fastestDegreesPerSecond, std::sqrt(2 * gather * gap),
                                       std::sqrt(2 * gather * left), gap / std::max(step, 1e-4f)});
        speed = MoveTowards(speed, wanted, gather * step);
        const float turn = std::min({speed * step, gap, left});
        Vec3 way = fromWay;
        if (gap > 0.01f) {
            const Vec3 axis = glm::cross(fromWay, toWay);
            way = glm::length(axis) > 1e-5f ? glm::angleAxis(Radians(turn), glm::normalize(axis)) * fromWay
                                            : Lerp(fromWay, toWay, turn / gap);
            way = glm::normalize(way);
        }
        const float distance = std::min(std::max(glm::length(to), leastGap), Reach(drawnAt, way));
        Vec3 next = drawnAt + way * distance;
        next = MoveTowards(Vec3(0), {next.x, 0, next.z}, furthestRadius) + worldUp * std::max(next.y, lowest);
        const Vec3 was = eye - drawnAt, now = next - drawnAt;
        if (glm::length(was) > 0.01f && glm::length(now) > 0.01f)
            turned += Degrees(std::acos(std::clamp(glm::dot(glm::normalize(was), glm::normalize(now)), -1.0f, 1.0f)));
        return eye = next;
    }

private:
    // How far it can go that way from the ball and stay inside the boards.
    static float Reach(Vec3 ball, Vec3 way)
    {
        const Vec2 at(ball.x, ball.z), along(way.x, way.z);
        const float a = glm::dot(along, along), b = 2 * glm::dot(at, along),
                    c = glm::dot(at, at) - furthestRadius * furthestRadius;
        if (a < 1e-6f || c > 0)
            return std::numeric_limits<float>::max();
        return (-b + std::sqrt(b * b - 4 * a * c)) / (2 * a);
    }

    Vec3 eye{};
    Vec3 lastBall{};
    float turned = 0;
    float speed = 0;
    float lastSeconds = 0;
    bool isStarted = false;
};

// Where a follow-through watches from: back from the ball along the way the shot goes, and further back as the ball
// goes further, since it comes after the ball at a share of its pace; to one side; and higher as the ball is higher.
struct FollowPlace {
    float share;
    float back;
    float aside;
    float height;
    float rise;
};

Path FollowEye(const ZBGameControl& control, std::string_view name, FollowPlace place)
{
    struct Follow {
        explicit Follow(const ZBGameControl& control) : descent(control), sight(control) {}

        ShotHeading heading;
        Descent descent;
        ClearSight sight;
        Steady steady;
        Vec3 eye{};
    };
    return [&control, name, place, follow = std::make_shared<Follow>(control)](float s) {
        // Only the view on the screen is worked out, and the first moment of one that is being chosen.
        if (s > 0 && control.gameCamera && control.gameCamera->CurrentAngle() != name) {
            follow->sight.Track();
            return follow->eye;
        }
        const ShotLine now(control, follow->heading.Along(s, control.batter1StartPos, *control.gameBall));
        const Vec3 afar = now.Behind((1 - place.share) * now.length + place.back, place.aside,
                                     place.height + place.rise * now.ball.y);
        follow->eye = follow->steady.Eye(s, now.ball, follow->sight.Eye(s, now.ball, follow->descent.Eye(s, now, afar)));
        return follow->eye;
    };
}

void AddAngles(Node& parent, const ZBGameControl& control)
{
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
         .eye = FollowEye(control, Key::A_AfterBall,
                          {.share = 0.72f, .back = 13, .aside = 2, .height = 5.5f, .rise = 1.1f}),
         .fieldOfView = 38,
         .turnSpeed = 30},
        {.name = Key::A_AfterBall_FollowBall,
         .eye = FollowEye(control, Key::A_AfterBall_FollowBall,
                          {.share = 0.8f, .back = 10, .aside = -4, .height = 3.5f, .rise = 1.15f}),
         .fieldOfView = 48,
         .turnSpeed = 30},
        {Key::A_Bowled,
         [=](float s) {
             return wicket + side() * Drift({-2.6f, 1, -6}, {-2, 0.9f, -4.4f}, 2)(s);
         },
         Still(wicket + Vec3(0, 0.25f, 0)), 36},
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
}

} // namespace luminars
