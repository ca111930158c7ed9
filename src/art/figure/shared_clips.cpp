/*
 * Builds the movements that players share by posing a figure in code and joining the postures into
 * timed clips. Standing is the base of the idle, fist pump, bat and mourning clips, and helpers
 * such as HandOnHip and LeanOnBat then move the arms of a posture that is already set.
 * AddSharedClips picks the arms by whether there is a bat and files the clips by name. Run hands
 * its Motion back for the caller to finish.
 */
#include "art/figure/shared_clips.h"

namespace luminars::art {
namespace {

using Styling = std::function<void(Posture&)>;

// Breathes, shifts from foot to foot and looks about, with the arms as `style` has them.
gfx::Clip Idle(float length, const Styling& style)
{
    // `share` is a part of the clip's length, so 0.14 of 8 seconds falls at 1.12. Sway and breath
    // go from -1 to 1, and a positive sway is towards the right.
    struct Moment {
        float share, sway, breath;
        Vec3 head;
    };
    const std::array<Moment, 8> moments{{{0, 0.7f, -1, {0, 0, 2}},
                                         {0.14f, 1, 1, {-2, 2, 3}},
                                         {0.3f, 0.9f, -1, {0, 3, 2}},
                                         {0.38f, 0.3f, 0, {-3, -20, -1}},
                                         {0.5f, -0.7f, 1, {-4, -23, -2}},
                                         {0.62f, -0.9f, -1, {-2, -21, -2}},
                                         {0.7f, -0.7f, 0, {1, 5, -2}},
                                         {0.84f, 0, 1, {-2, 6, 0}}}};
    Motion motion;
    for (const Moment& moment : moments) {
        Posture posture = Standing(moment.sway, moment.breath).Head(moment.head);
        // Comes after the body is set, because a styling may place the arms from the hips or
        // shoulders as they are now.
        style(posture);
        motion.Key(moment.share * length, posture);
    }
    return motion.Loop(length).FadeIn(0.3f);
}

void FoldArms(Posture& posture)
{
    const Vec3 shoulders = posture.Shoulders();
    posture.Reach(Left, shoulders + Vec3(0.075f, -0.2f, 0.2f), {-1, -0.8f, 0.5f}).Hand(Left, 0.45f, 0, 40);
    posture.Reach(Right, shoulders + Vec3(-0.07f, -0.275f, 0.185f), {1, -0.6f, 0.3f}).Hand(Right, 0.5f, 0, 35);
}

gfx::Clip Fistpump(const Styling& rest)
{
    // Has the sway and breath of Idle's first moment, so the change to Standing at the end is
    // small.
    Posture start = Standing(0.7f, -1);
    rest(start);
    Posture high = Standing(0, 1).Chest({-8, 12, 4}).Head({-14, 5, 0});
    rest(high);
    high.Swing(Right, 125, 25, 60).Hand(Right, 1, 0, 0);
    Posture low = Standing().Hips({0, 0.89f, -0.05f}, {12, -8, 0}).Chest({18, -14, -5}).Head({6, 0, 0});
    rest(low);
    low.Swing(Right, 5, 18, 125).Hand(Right, 1, -60, 15);
    const Posture again = low.Towards(high, 0.55f);
    return Motion()
        .Key(0, start)
        .Key(0.3f, high)
        .Key(0.48f, low)
        .Key(0.72f, again)
        .Key(0.9f, low)
        .Key(1.15f, low)
        .Key(1.7f, start)
        .Once()
        .Then("Standing");
}

// The bat goes up to each side of the ground in turn.
gfx::Clip RaiseBat()
{
    // `turn` is in degrees, and 22 gives a sway of 0.88. Raising `lift` from 0 to 1 takes the
    // right arm's swing from 120 to 160 and its last angle from 85 to 20.
    const auto salute = [](float turn, float lift) {
        Posture posture = Standing(turn / 25, 1).Chest({-8, turn * 0.7f, 0}).Head({-14, turn, 0});
        posture.Swing(Right, 120 + 40 * lift, 38, 85 - 65 * lift).Hand(Right, 1, 0, 0);
        posture.Bat(posture.Shoulders() + Vec3(-0.42f, 0.32f + 0.12f * lift, 0.2f), {-0.3f, 1, 0.15f}, {0, 0, 1});
        posture.arms[Left].elbow = {-1, -0.6f, 0.6f};
        return posture;
    };
    return Motion()
        .Key(0, salute(-20, 1))
        .Key(0.45f, salute(-22, 0))
        .Key(0.8f, salute(-10, 1))
        .Key(1.5f, salute(20, 1))
        .Key(1.95f, salute(22, 0))
        .Key(2.3f, salute(10, 1))
        .Loop(3)
        .FadeIn(0.4f);
}

gfx::Clip Mourn(bool hasBat)
{
    const auto slump = [&](float shake, float breath) {
        Posture posture = Standing(0.6f).Chest({12 - 4 * breath, 0, -2}).Head({36 - 10 * breath, shake, 0});
        if (hasBat) {
            LeanOnBat(posture);
            return HandOnHip(posture, Right);
        }
        // Hands on the head.
        for (const Side side : bothSides) {
            const float sign = side == Right ? 1 : -1;
            posture.Reach(side, posture.Shoulders() + Vec3(0.15f * sign, 0.32f, 0.05f), {sign, 0, 0.5f});
            posture.Hand(side, 0.25f, 0, 15);
        }
        return posture;
    };
    return Motion()
        .Key(0, slump(0, 0))
        .Key(0.9f, slump(0, 1))
        .Key(1.6f, slump(-14, 0))
        .Key(2, slump(14, 0))
        .Key(2.4f, slump(-12, 0))
        .Key(2.8f, slump(8, 0))
        .Loop(3.6f)
        .FadeIn(0.5f);
}

} // namespace

Posture Standing(float sway, float breath)
{
    Posture posture;
    // Hips and chest turn and tilt against each other, so the upper body stays nearly upright: a
    // sway of 1 tilts them by 2.5 and -1.5.
    posture.Hips({0.03f * sway, 0.975f, 0}, {1, -3 * sway, 2.5f * sway})
        .Chest({-2 - 1.2f * breath, 2 * sway, -1.5f * sway});
    for (const Side side : bothSides)
        posture.Swing(side, -3 - breath, 11 + breath, 20 + 2 * breath, 10);
    return posture;
}

Posture& HandOnHip(Posture& posture, Side side)
{
    const float sign = side == Right ? 1 : -1;
    // The offset turns with the hips, so they need their final place before this is called.
    const Vec3 wrist = posture.hips + Euler(posture.hipsTurn) * Vec3(0.235f * sign, 0.12f, -0.015f);
    return posture.Reach(side, wrist, {sign, 0, -0.5f}).Hand(side, 1, 20, -5);
}

Posture& LeanOnBat(Posture& posture)
{
    const Vec3 toe{-0.44f, 0, 0.36f};
    // The toe stays planted while the handle follows the hips: 0.03 to the right changes the
    // blade's x from -0.12 to -0.15 before normalising. The extra 0.012 holds the toe just off the
    // ground.
    const Vec3 blade = Normalized(Vec3(-0.12f - posture.hips.x, -1, 0.26f));
    posture.Bat(toe - blade * (bat::toe + 0.012f), blade, {-0.3f, 0, 1});
    posture.arms[Left].elbow = {-1, 0, -0.3f};
    return posture;
}

// Returns nothing, unlike LeanOnBat, so that it has the same type as FoldArms and AddSharedClips
// can choose between the two in one expression.
void ShoulderBat(Posture& posture)
{
    posture.Bat(posture.Shoulders() + Vec3(-0.2f, -0.08f, 0.27f), {-0.16f, 0.52f, -0.85f}, {0, -1, 0});
    posture.arms[Left].elbow = {-0.5f, -1, 0.2f};
}

// The round has eight keys, the last at 7/8 of `length`, and isn't closed here. `carry` may be
// empty; it runs last and so can move the arms from their swing.
Motion Run(float length, float effort, const std::function<void(Posture&)>& carry)
{
    // One foot's round: (ahead, up, heel lift).
    const std::array<Vec3, 8> path{{{0.36f, 0, -8},
                                    {0.02f, 0, 8},
                                    {-0.42f, 0.02f, 55},
                                    {-0.6f, 0.26f, 100},
                                    {-0.42f, 0.42f, 110},
                                    {0.05f, 0.36f, 60},
                                    {0.5f, 0.3f, 15},
                                    {0.58f, 0.12f, -12}}};
    // Gone through twice in a round, once for each foot's step. The highest, 0.98, falls where
    // both feet are in the air.
    const std::array heights{0.93f, 0.9f, 0.95f, 0.98f};
    Motion motion;
    for (int i = 0; i < Count(path); ++i) {
        // 1 when the left leg is furthest forward.
        const float phase = std::cos((i + 1.3f) * pi / 4);
        Posture posture;
        posture.Hips({0, heights[i % 4], 0}, {10 * effort, 9 * phase, 0});
        posture.Chest({16 * effort, -13 * phase * effort, 0}).Head({3, 0, 0});
        for (const Side side : bothSides) {
            const Vec3 step = path[(i + 4 * side) % 8] * effort;
            const float sign = side == Right ? 1 : -1;
            // Arms go against the legs: the right one is forward when the left leg is.
            const float drive = sign * phase;
            posture.Foot(side, {0.085f * sign, step.y, step.x + 0.05f}, 4 * sign, step.z);
            posture.Swing(side, 2 + 52 * drive * effort, 12, 88 + 16 * drive, 14).Hand(side, 0.75f, 0, 0);
        }
        if (carry)
            carry(posture);
        motion.Key(length * i / Count(path), posture);
    }
    return motion;
}

gfx::Clip Cheer()
{
    const auto leap = [](float height, float arms) {
        Posture posture;
        // A height below 0 is a crouch, which also sits the hips back: -0.14 moves them by 0.056.
        posture.Hips({0, 0.975f + height, std::min(height, 0.0f) * 0.4f}, {12 - 14 * arms, 0, 0});
        posture.Chest({12 - 22 * arms, 0, 0}).Head({-2 - 16 * arms, 0, 0});
        for (const Side side : bothSides) {
            // The feet leave the ground once the hips are 0.03 up, and the heels lift before that:
            // 0.26 puts the feet at 0.23.
            posture.legs[side].foot.y = std::max(height - 0.03f, 0.0f);
            posture.legs[side].heelLift = height > 0 ? 40 : 0;
            posture.Swing(side, 70 + 95 * arms, 28, 110 - 95 * arms).Hand(side, 1, 0, 0);
        }
        return posture;
    };
    return Motion()
        .Key(0, leap(-0.14f, 0))
        .Key(0.14f, leap(0.04f, 0.7f))
        .Key(0.32f, leap(0.26f, 1))
        .Key(0.5f, leap(0.03f, 1))
        .Key(0.62f, leap(-0.1f, 0.7f))
        .Key(0.85f, leap(-0.01f, 1))
        .Key(1.08f, leap(-0.05f, 0.45f))
        .Key(1.3f, leap(-0.01f, 1))
        .Loop(1.65f)
        .FadeIn(0.25f);
}

void AddSharedClips(gfx::ClipSet& clips, bool hasBat)
{
    const Styling atEase = [=](Posture& posture) {
        if (hasBat)
            LeanOnBat(posture);
    };
    // Each styling hands on to the one before it. LeanOnBat therefore comes last, and with a bat
    // its left elbow wins over that of the hand on the hip.
    const Styling oneOnHip = [=](Posture& posture) { atEase(HandOnHip(posture, Right)); };
    const Styling bothOnHips = [=](Posture& posture) { oneOnHip(HandOnHip(posture, Left)); };
    const Styling defiant = hasBat ? ShoulderBat : FoldArms;

    // Fistpump goes on to this clip by name, so the two names have to agree.
    clips.Add("Standing", Idle(8, atEase));
    clips.Add("Idle2", Idle(7, bothOnHips));
    clips.Add("SuperIdle", Idle(9, oneOnHip));
    clips.Add("MatchSetupIdle", Idle(8.5f, defiant));
    clips.Add("MatchSetupIdle2", Idle(6.5f, bothOnHips));
    clips.Add("Fistpump", Fistpump(atEase));
    clips.Add("CelebrateWin", hasBat ? RaiseBat() : Cheer());
    clips.Add("MournLoss", Mourn(hasBat));
}

} // namespace luminars::art
