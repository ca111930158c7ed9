#pragma once

#include "engine/gfx/clip.h"

#include <array>

// The cricketer's skeleton, and the way its poses are written: by where the hips, feet, hands and bat should be.

namespace luminars::art {

enum Side { Left, Right };
inline constexpr std::array<Side, 2> bothSides{Left, Right};

// A paired bone is the left one; add a Side to choose.
namespace bone {
enum : int {
    hips,
    spine,
    chest,
    neck,
    head,
    collar,
    upperArm = collar + 2,
    forearm = upperArm + 2,
    hand = forearm + 2,
    fingers = hand + 2,
    fingertips = fingers + 2,
    thigh = fingertips + 2,
    shin = thigh + 2,
    foot = shin + 2,
    toes = foot + 2,
    bat = toes + 2,
};
constexpr int Of(int pair, Side side)
{
    return pair + static_cast<int>(side);
}
} // namespace bone

// Arms are modelled hanging from the origin, palm inwards and thumb forwards. These are measured that way, on the
// right.
namespace arm {
inline constexpr float elbow = -0.295f;
inline constexpr float wrist = -0.56f;
inline constexpr float knuckles = -0.655f;
inline constexpr float fingerJoints = -0.70f;
inline const Vec3 fistCentre{-0.022f, -0.64f, 0.005f};
// A handle lies slantwise across the palm.
inline const Vec3 handleAxis{0, -0.5f, 0.866f};
// What takes a hanging right arm to where it is on the figure at rest.
Mat4 ToRest();
} // namespace arm

// The bat is modelled hanging from the top hand at the origin, with its face towards +z.
namespace bat {
inline constexpr float bottomHand = 0.105f;
inline constexpr float sweetSpot = 0.6f;
inline constexpr float toe = 0.8f;
Mat4 ToRest();
} // namespace bat

const gfx::SkeletonPtr& FigureSkeleton();

Vec3 PalmOf(const gfx::Pose& pose, Side side);
Vec3 SweetSpotOf(const gfx::Pose& pose);
// Moves the middle of the bat through `offset`, partly by angling it and partly by reaching, with the feet left
// planted.
void ShiftBat(gfx::Pose& pose, Vec3 offset);

// A pose as its author thinks of it. Turns are (lean forwards, turn right, tilt left) in degrees, and like positions
// they are in the figure's space, not the parent's. It holds nothing but floats, so that it can be blended as a list.
struct Posture {
    struct Leg {
        // Under the ball of the foot.
        Vec3 foot{};
        float turn = 0;
        float heelLift = 0;
    };

    struct Arm {
        // From hanging, in the chest's space.
        float swing = 0;
        float out = 9;
        float bend = 14;
        float twist = 0;
        // How far it reaches for `wrist` instead, and how far it holds the bat instead of either.
        float reach = 0;
        float hold = 0;
        Vec3 wrist{};
        Vec3 elbow{};
        // Turns the palm to the back, and bends it inwards.
        float roll = 15;
        float flex = 5;
        float curl = 0.3f;
    };

    Vec3 hips{0, 0.975f, 0};
    Vec3 hipsTurn{};
    Vec3 chestTurn{};
    Vec3 headTurn{};
    std::array<Leg, 2> legs{{{{-0.16f, 0, 0.11f}, -12}, {{0.16f, 0, 0.11f}, 12}}};
    std::array<Arm, 2> arms{};
    Vec3 grip{};
    Vec3 blade{0, -1, 0};
    Vec3 batFace{0, 0, 1};

    Posture& Hips(Vec3 position, Vec3 turn = {});
    Posture& Chest(Vec3 turn);
    Posture& Head(Vec3 turn);
    Posture& Foot(Side side, Vec3 position, float turn, float heelLift = 0);
    Posture& Swing(Side side, float swing, float out, float bend, float twist = 0);
    Posture& Reach(Side side, Vec3 wrist, Vec3 elbow);
    Posture& Hand(Side side, float curl, float roll = 15, float flex = 5);
    // The left hand holds the bat at `top`, with the toe towards `along`.
    Posture& Bat(Vec3 top, Vec3 along, Vec3 face);
    // Both hands hold it, with the elbows pointing these ways.
    Posture& BothHands(Vec3 leftElbow, Vec3 rightElbow);

    // Midway between the shoulders.
    Vec3 Shoulders() const;
    Posture Mirrored() const;
    Posture Towards(const Posture& other, float share) const;
    void Solve(gfx::Pose& pose) const;
};

// Postures at times. They are blended first and solved afterwards, so grips hold and feet stay put between the keys.
class Motion {
public:
    Motion& Key(float time, Posture posture);

    gfx::Clip Once() const;
    gfx::Clip Loop(float length) const;

private:
    struct Keyframe {
        float time;
        Posture posture;
    };

    Posture At(float time, float loopLength) const;
    gfx::Clip ToClip(float length, float loopLength) const;

    std::vector<Keyframe> keys;
};

} // namespace luminars::art
