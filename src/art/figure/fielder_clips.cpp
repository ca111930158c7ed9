/*
 * Builds the clips of a figure without a bat (fielding, keeping, bowling, throwing, catching and
 * celebrating) out of key postures. A clip function poses a few postures, often by altering a copy
 * of the one before, and strings them together with their times in a Motion.
 * MakeFielderBowlerClips gathers the results by name into one right-armed set, and
 * FielderBowlerClips keeps that set and its mirror image. Clips name their successors as strings,
 * so renaming a clip means changing the Then calls that lead to it. BowlingRelease reads back from
 * the finished set where the bowling palm is when the ball leaves.
 */
#include "art/figure/figure_clips.h"
#include "art/figure/shared_clips.h"

namespace luminars::art {
namespace {

// The two bowling times are both the key of the release posture and the moment at which
// BowlingRelease samples the clip, so the palm is read exactly on that key. They have to stay
// between the neighbouring keys: the pace release at 0.72 lies between the front foot at 0.62 and
// the follow-through at 0.82.
constexpr float paceReleaseTime = 0.72f;
constexpr float spinReleaseTime = 0.7f;
constexpr float throwReleaseTime = 0.2f;

// Both hands together at a point measured from between the shoulders.
Posture& Cup(Posture& posture, Vec3 hands, float curl, float roll, float gap = 0.07f)
{
    // The offset is added to the shoulders as they are now, so hips and chest have to be set
    // before Cup is called. It stays in the figure's own axes, while the gap is turned by the
    // chest's yaw alone, which keeps the hands level under a leaning chest. The default gap puts
    // each hand 0.07 from the middle.
    const Vec3 middle = posture.Shoulders() + hands;
    const Quat turn = Euler(0, posture.chestTurn.y, 0);
    for (const Side side : bothSides) {
        const float sign = side == Right ? 1 : -1;
        posture.Reach(side, middle + turn * Vec3(gap * sign, 0, 0), turn * Vec3(0.35f * sign, -1, -0.6f));
        posture.Hand(side, curl, roll, -15);
    }
    return posture;
}

// Sinking below 0.97 also moves the hips back, by 0.45 of the drop, to balance the chest that
// leans forward: a height of 0.86 gives 0.11 * 0.45, about 0.05. The hips take 0.7 of the lean.
Posture Crouch(float height, float lean, float width)
{
    Posture posture;
    posture.Hips({0, height, (height - 0.97f) * 0.45f}, {lean * 0.7f, 0, 0}).Chest({lean, 0, 0});
    return posture.Foot(Left, {-width, 0, 0.12f}, -20).Foot(Right, {width, 0, 0.12f}, 20);
}

gfx::Clip ReadyFielder()
{
    // The weight rocks as sway runs through -1, 0, 1, 0. The heel on the side that the hips have
    // left comes up, and in the middle both are down while the hips dip by 0.025. Cup comes last,
    // to measure from the shifted body.
    const auto ready = [](float sway, float dip) {
        Posture posture = Crouch(0.86f - dip, 34, 0.27f);
        posture.hips.x = 0.035f * sway;
        posture.legs[sway > 0 ? Left : Right].heelLift = 14 * std::abs(sway);
        // Cup returns a reference to the local posture, but a lambda without a declared return
        // type returns by value, so the caller gets a copy.
        return Cup(posture, {0, -0.42f, 0.2f}, 0.2f, -35, 0.19f);
    };
    return Motion()
        .Key(0, ready(-1, 0))
        .Key(0.4f, ready(0, 0.025f))
        .Key(0.8f, ready(1, 0))
        .Key(1.2f, ready(0, 0.025f))
        .Loop(1.6f)
        .FadeIn(0.3f);
}

// A rise of 0 is the full squat: hips at 0.52, a lean of 50, heels up. At 1 the hips are at 0.74,
// the lean is 44 and the heels are down. The rise is not clamped, and CrabWalk goes to 1.3 for a
// taller stance, with the hips at about 0.81.
Posture KeeperCrouch(float rise, float shift = 0)
{
    Posture posture = Crouch(0.52f + 0.22f * rise, 50 - 6 * rise, 0.3f);
    posture.hips.x = shift;
    for (Posture::Leg& leg : posture.legs) {
        leg.turn *= 1.5f;
        leg.heelLift = 16 * (1 - rise);
    }
    return Cup(posture, {0, -0.5f, 0.19f}, 0.1f, -75, 0.11f);
}

gfx::Clip CrabWalk()
{
    // The foot on the given side goes out to 0.44 and off the ground while the hips shift 0.05 the
    // other way. The plain crouch in the next key brings it back to 0.3 and down, so the legs work
    // in turn on the spot.
    const auto step = [](Side side) {
        Posture posture = KeeperCrouch(1, side == Right ? -0.05f : 0.05f);
        posture.legs[side].foot = {side == Right ? 0.44f : -0.44f, 0.1f, 0.12f};
        return posture;
    };
    Posture gathered = KeeperCrouch(1.3f);
    // Replaces the hands that KeeperCrouch has already placed, drawing them up and in towards the
    // body.
    Cup(gathered, {0, -0.36f, 0.14f}, 0.5f, -50);
    return Motion()
        .Key(0, KeeperCrouch(0.7f))
        .Key(0.12f, step(Right))
        .Key(0.24f, KeeperCrouch(0.8f))
        .Key(0.36f, step(Left))
        .Key(0.48f, KeeperCrouch(0.8f))
        .Key(0.8f, gathered)
        .Key(1.3f, gathered)
        .Once()
        .FadeIn(0.08f)
        .Then("ReadyKeeper");
}

// The bowling arm goes backwards through a whole turn, so what follows it has to start from there.
Posture AfterBowling()
{
    Posture posture = Standing().Head({4, 0, 0});
    posture.arms[Right].swing -= 360;
    return posture;
}

// A bound into a side-on coil, a braced front leg, and the whole body thrown over it.
gfx::Clip BowlFast()
{
    // Each posture down to the follow-through is a copy of the one before and states just what
    // changes, so an edit here carries on into the later ones. From the take-off the right arm's
    // swing goes 65, 55, 8, -80, -172, -262, -325, -375. It has to keep falling: an angle brought
    // back into a single turn would send the arm round the wrong way.
    Posture stride;
    stride.Hips({0, 0.91f, -0.1f}, {8, 8, 0})
        .Chest({12, 0, 0})
        .Foot(Left, {-0.08f, 0, 0.1f}, 0)
        .Foot(Right, {0.08f, 0.34f, -0.4f}, 5, 95);
    stride.Swing(Left, -10, 12, 90).Swing(Right, 35, 10, 105).Hand(Left, 0.5f).Hand(Right, 0.6f, 60, 0);

    Posture takeOff = stride;
    takeOff.Hips({0, 1.06f, -0.15f}, {0, 24, 0}).Chest({-4, 26, -4}).Foot(Left, {-0.08f, 0.05f, -0.5f}, 10, 65);
    takeOff.Foot(Right, {0.06f, 0.5f, 0.2f}, 35, 25).Swing(Left, 85, 15, 85).Swing(Right, 65, 8, 120, 20);

    Posture coil = takeOff;
    coil.Hips({0, 1.26f, -0.2f}, {0, 62, -8}).Chest({-4, 76, -16}).Head({0, 12, 0});
    coil.Foot(Left, {-0.14f, 0.52f, -0.14f}, 50, 60).Foot(Right, {0.1f, 0.32f, -0.12f}, 75, 25);
    coil.Swing(Left, 160, 18, 40).Swing(Right, 55, 10, 115, 25);

    Posture backFoot = coil;
    backFoot.Hips({0, 0.95f, -0.25f}, {0, 64, -10}).Chest({2, 78, -20});
    backFoot.Foot(Left, {-0.02f, 0.42f, 0.36f}, 30, -5).Foot(Right, {0.12f, 0, -0.32f}, 75, 8);
    backFoot.Swing(Left, 168, 34, 12).Swing(Right, 8, 18, 25);

    Posture frontFoot = backFoot;
    frontFoot.Hips({0, 0.88f, 0}, {4, 42, 0}).Chest({4, 54, -4}).Head({2, 6, 0});
    frontFoot.Foot(Left, {-0.06f, 0, 0.62f}, 12, -10).Foot(Right, {0.1f, 0, -0.5f}, 45, 50);
    frontFoot.Swing(Left, 90, 48, 45).Swing(Right, -80, 52, 2);

    Posture release = frontFoot;
    release.Hips({-0.02f, 0.97f, 0.28f}, {12, 0, 6}).Chest({16, -8, 22}).Head({6, 0, 8});
    // The left foot has the same place as in frontFoot, and over inherits it, so it stays planted
    // from 0.62 to 0.82 while the body passes above. Changing it in one of the three alone would
    // make it slide.
    release.Foot(Left, {-0.06f, 0, 0.62f}, 12).Foot(Right, {0.12f, 0.04f, -0.32f}, 10, 80);
    release.Swing(Left, -15, 18, 90).Swing(Right, -172, 26, 0).Hand(Right, 0.4f, 85, 0);

    Posture over = release;
    over.Hips({-0.04f, 0.94f, 0.42f}, {32, -18, 4}).Chest({56, -36, 12}).Head({14, -4, 4});
    over.Foot(Right, {0.16f, 0.38f, -0.2f}, 0, 105)
        .Swing(Left, -62, 22, 35)
        .Swing(Right, -262, 4, 5)
        .Hand(Right, 0.2f, 80, 25);

    Posture through = over;
    through.Hips({-0.06f, 0.88f, 0.5f}, {30, -30, 0}).Chest({58, -56, 0}).Head({12, -8, 0});
    through.Foot(Left, {-0.1f, 0.14f, 0.05f}, -5, 70).Foot(Right, {0, 0, 0.86f}, -12);
    through.Swing(Left, -85, 30, 20).Swing(Right, -325, -14, 25);

    Posture pullingUp = AfterBowling();
    pullingUp.Hips({-0.04f, 0.92f, 0.36f}, {12, -6, 0}).Chest({20, -6, 0}).Foot(Left, {-0.2f, 0, 0.3f}, -14);
    pullingUp.Foot(Right, {0.1f, 0.09f, 0.56f}, 5, 10).Swing(Left, 10, 22, 70).Swing(Right, -375, 22, 60);

    // The feet are set after the blend so that they step in turn: the right one is off the ground
    // in pullingUp, the left one here.
    Posture steppingBack = pullingUp.Towards(AfterBowling(), 0.6f);
    steppingBack.Foot(Left, {-0.18f, 0.06f, 0.22f}, -12, 15).Foot(Right, {0.16f, 0, 0.11f}, 12);

    return Motion()
        .Key(0, stride)
        .Key(0.13f, takeOff)
        .Key(0.3f, coil)
        .Key(0.48f, backFoot)
        .Key(0.62f, frontFoot)
        .Key(paceReleaseTime, release)
        .Key(0.82f, over)
        .Key(1.0f, through)
        .Key(1.35f, pullingUp)
        .Key(1.65f, steppingBack)
        .Key(1.95f, AfterBowling())
        .Once()
        .FadeIn(0.1f)
        .Then("Standing");
}

// A skip with the ball at the chin, a short stride, and a tall pivot on the front toe with the knee driven round.
gfx::Clip BowlSpin()
{
    // Chained like the postures of BowlFast, with the right arm's swing falling from 85 in the
    // skip to -335 at the landing.
    Posture stride;
    stride.Hips({0, 0.94f, -0.05f}, {4, 10, 0})
        .Chest({6, 10, 0})
        .Foot(Left, {-0.08f, 0, 0.14f}, 0)
        .Foot(Right, {0.08f, 0.14f, -0.25f}, 8, 55);
    stride.Swing(Left, 25, 12, 100, 40).Swing(Right, 25, 12, 105, 40).Hand(Left, 0.4f).Hand(Right, 0.6f, 20, 25);

    Posture skip = stride;
    skip.Hips({0, 1.04f, -0.08f}, {0, 46, 0}).Chest({-2, 52, -5}).Head({0, 10, 0});
    skip.Foot(Left, {-0.1f, 0.08f, -0.24f}, 30, 50).Foot(Right, {0.08f, 0.2f, 0.08f}, 60, 20);
    skip.Swing(Left, 95, 14, 85, 35).Swing(Right, 85, 14, 100, 35);

    Posture backFoot = skip;
    backFoot.Hips({0, 0.93f, -0.14f}, {4, 76, -5}).Chest({6, 86, -12}).Head({0, 18, 0});
    backFoot.Foot(Left, {0.04f, 0.2f, 0.2f}, 55, 10).Foot(Right, {0.12f, 0, -0.18f}, 85);
    backFoot.Swing(Left, 140, 40, 70).Swing(Right, 10, 22, 55).Hand(Right, 0.6f, 20, 50);

    Posture frontFoot = backFoot;
    frontFoot.Hips({0.02f, 0.92f, 0.02f}, {6, 62, 0}).Chest({8, 70, -4});
    frontFoot.Foot(Left, {0.06f, 0, 0.36f}, 45).Foot(Right, {0.12f, 0, -0.18f}, 70, 35);
    frontFoot.Swing(Left, 85, 55, 80).Swing(Right, -75, 60, 12);

    Posture release = frontFoot;
    release.Hips({0.03f, 1.04f, 0.2f}, {2, 4, 4}).Chest({4, -4, 12}).Head({2, 0, 4});
    // The left foot keeps one place through frontFoot, release and pivot, while its turn goes from
    // 45 through 8 to -34 and its heel comes up. That makes the pivot: 79 degrees on the same toe.
    release.Foot(Left, {0.06f, 0, 0.36f}, 8, 36).Foot(Right, {0.24f, 0.26f, 0.06f}, 10, 60);
    release.Swing(Left, -5, 24, 110).Swing(Right, -178, 30, 4).Hand(Right, 0.45f, 130, 20);

    Posture pivot = release;
    pivot.Hips({0.04f, 1.02f, 0.24f}, {8, -46, 4}).Chest({24, -62, 6}).Head({6, -12, 0});
    pivot.Foot(Left, {0.06f, 0, 0.36f}, -34, 34).Foot(Right, {0.02f, 0.44f, 0.62f}, -40, 35);
    pivot.Swing(Left, -45, 30, 70).Swing(Right, -295, -6, 20).Hand(Right, 0.1f, 130, 40);

    Posture landing = pivot;
    landing.Hips({-0.02f, 0.92f, 0.36f}, {12, -44, 0}).Chest({26, -52, 0});
    landing.Foot(Left, {0.02f, 0.04f, 0.22f}, -40, 40).Foot(Right, {-0.06f, 0, 0.66f}, -30);
    landing.Swing(Left, -30, 24, 50).Swing(Right, -335, -8, 40);

    Posture steppingBack = landing.Towards(AfterBowling(), 0.6f);
    steppingBack.Foot(Left, {-0.16f, 0, 0.11f}, -12).Foot(Right, {0.1f, 0.08f, 0.36f}, 0, 15);

    return Motion()
        .Key(0, stride)
        .Key(0.2f, skip)
        .Key(0.4f, backFoot)
        .Key(0.56f, frontFoot)
        .Key(spinReleaseTime, release)
        .Key(0.9f, pivot)
        .Key(1.15f, landing)
        .Key(1.5f, steppingBack)
        .Key(1.85f, AfterBowling())
        .Once()
        .FadeIn(0.12f)
        .Then("Standing");
}

// Starts the throw and is the base of its release. The left foot set here is not moved again until
// the figure stands up, so the throw goes over a planted front leg.
Posture WindUp()
{
    Posture posture;
    posture.Hips({0, 0.92f, -0.08f}, {4, 50, 0}).Chest({0, 68, -10}).Head({-4, 8, 0});
    posture.Foot(Left, {-0.08f, 0, 0.4f}, 15).Foot(Right, {0.16f, 0, -0.28f}, 70);
    return posture.Swing(Left, 90, 60, 15).Swing(Right, 105, 85, 95).Hand(Right, 0.6f, 60, -15);
}

gfx::Clip Gather()
{
    Posture low;
    low.Hips({0, 0.56f, -0.05f}, {40, 16, 0}).Chest({66, 6, 0}).Head({42, 0, 0});
    low.Foot(Left, {-0.2f, 0, 0.36f}, -5).Foot(Right, {0.2f, 0, -0.36f}, 30, 55);
    // Both blends are taken before low gets its hands, and each posture has its own Cup
    // afterwards, because the reach depends on its own shoulders. The last posture is just a
    // quarter of the way down but borrows low's legs, so the feet stay where the ball was picked
    // up and only the back heel sinks, from 55 to 25.
    Posture reaching = Standing().Towards(low, 0.65f);
    Posture up = Standing().Towards(low, 0.25f).Head({0, 0, 0});
    up.legs = low.legs;
    up.legs[Right].heelLift = 25;
    Cup(reaching, {0.03f, -0.45f, 0.2f}, 0.1f, -70);
    Cup(low, {0.05f, -0.54f, 0.06f}, 0.5f, -60, 0.05f);
    Cup(up, {0.06f, -0.22f, 0.22f}, 0.6f, 0, 0.05f);
    return Motion()
        .Key(0, reaching)
        .Key(0.14f, low)
        .Key(0.26f, low)
        .Key(0.62f, up)
        .Key(0.9f, up)
        .Once()
        .FadeIn(0.08f)
        .Then("Standing");
}

gfx::Clip Throw()
{
    Posture release = WindUp();
    release.Hips({0, 0.92f, 0.12f}, {10, 4, 0}).Chest({14, -10, 14}).Foot(Right, {0.16f, 0, -0.28f}, 25, 50);
    release.Swing(Left, -5, 22, 100).Swing(Right, 145, 38, 22).Hand(Right, 0.3f, 80, 10);
    Posture through = release;
    through.Hips({-0.02f, 0.88f, 0.24f}, {24, -20, 0}).Chest({44, -42, 4}).Foot(Right, {0.18f, 0.2f, -0.24f}, 5, 85);
    through.Swing(Left, -45, 22, 60).Swing(Right, 45, -14, 20);
    // The chest first winds a little further, from 68 to 76, and then comes round to -10 in the
    // 0.12 seconds before the release.
    return Motion()
        .Key(0, WindUp())
        .Key(0.08f, WindUp().Chest({-4, 76, -14}))
        .Key(throwReleaseTime, release)
        .Key(0.38f, through)
        .Key(0.95f, Standing())
        .Once()
        .FadeIn(0.08f)
        .Then("Standing");
}

// The ball is taken, cushioned, and held up for all to see.
gfx::Clip Catch(bool isRunning)
{
    // Standing, the hands go 0.3 above and 0.3 in front of the shoulders. On the run they go 0.2
    // below and 0.48 ahead, in mid-stride. The hold and the arm aloft are keyed alike for both.
    Posture take = Crouch(0.94f, -6, 0.22f).Head({-28, 0, 0});
    Posture cushion = Crouch(0.8f, 20, 0.22f).Head({26, 0, 0});
    if (isRunning) {
        take.Hips({0, 0.86f, 0.05f}, {24, 0, 0}).Chest({38, 0, 0}).Head({8, 0, 0});
        take.Foot(Left, {-0.12f, 0.06f, 0.62f}, 0, -10).Foot(Right, {0.12f, 0.1f, -0.55f}, 5, 70);
        cushion.Hips({0, 0.54f, 0.16f}, {14, 0, 0}).Chest({24, 0, 0});
        cushion.Foot(Left, {-0.14f, 0, 0.62f}, -5).Foot(Right, {0.12f, 0, -0.38f}, 5, 70);
        Cup(take, {0, -0.2f, 0.48f}, 0.15f, -75);
    } else {
        Cup(take, {0, 0.3f, 0.3f}, 0.15f, 70);
    }
    // Done after the branch, to place the hands on whichever body was chosen. On the run they give
    // from 0.48 to 0.24 in front of the shoulders while the hips sink from 0.86 to 0.54.
    Cup(cushion, {0, -0.2f, 0.24f}, 0.6f, -10, 0.045f);
    Posture aloft = Standing(0, 1).Chest({-8, -6, 6}).Head({-16, 0, 0});
    aloft.Swing(Right, 168, 20, 8).Hand(Right, 0.6f, 70, 0).Swing(Left, 15, 24, 110).Hand(Left, 1);
    return Motion()
        .Key(0, take)
        .Key(0.22f, cushion)
        .Key(0.5f, cushion)
        .Key(0.95f, aloft)
        .Key(1.5f, Posture(aloft).Chest({-10, 10, 4}).Head({-12, 18, 0}))
        .Once()
        .FadeIn(0.07f)
        .Then("BowlerCelebrate");
}

// A roar with both fists clenched, then one finger to the sky.
gfx::Clip BowlerCelebrate()
{
    // A depth of 0 has the hips at 0.94 and the arms swung to 35; a depth of 1 sinks the hips to
    // 0.82 and draws the arms back to -10. The depths 0, 1, 0.2, 1 make two pumps before the
    // punch.
    const auto roar = [](float depth) {
        Posture posture = Crouch(0.94f - 0.12f * depth, 14 * depth, 0.26f).Head({-14, 0, 0});
        for (const Side side : bothSides)
            posture.Swing(side, 35 - 45 * depth, 28, 105 + 15 * depth, -10).Hand(side, 1, -50, 15);
        return posture;
    };
    Posture punch = Crouch(0.98f, -10, 0.26f).Chest({-10, -14, 8}).Head({-24, 8, 0});
    punch.Swing(Right, 170, 20, 6).Hand(Right, 1, 30, 0).Swing(Left, -15, 24, 105).Hand(Left, 1);
    return Motion()
        .Key(0, roar(0))
        .Key(0.2f, roar(1))
        .Key(0.45f, roar(0.2f))
        .Key(0.65f, roar(1))
        .Key(1.0f, punch)
        .Key(1.5f, Posture(punch).Head({-16, -14, 0}))
        .Loop(1.95f)
        .FadeIn(0.3f);
}

gfx::ClipSetPtr MakeFielderBowlerClips()
{
    auto clips = std::make_shared<gfx::ClipSet>(FigureSkeleton());
    AddSharedClips(*clips, false);
    clips->Alias("Idle", "Standing").Add("ReadyFielder", ReadyFielder()).Add("CrabWalk", CrabWalk());
    clips->Add("ReadyKeeper", Motion().Key(0, KeeperCrouch(0)).Key(0.9f, KeeperCrouch(0.14f)).Loop(1.8f).FadeIn(0.35f));

    // Run and Loop are given the same length, and the two have to agree for the stride to close on
    // itself. Of the three runs, RunningLoop alone takes its speed from a parameter.
    constexpr float sprint = 0.6f;
    constexpr float amble = 0.72f;
    const auto nurseBall = [](Posture& posture) { Cup(posture, {0.02f, -0.2f, 0.24f}, 0.5f, 10, 0.055f); };
    clips->Add("RunningLoop", Run(sprint, 1).Loop(sprint).SpeedFrom("Stride"));
    clips->Add("BowlerRunning", Run(sprint, 1.08f).Loop(sprint));
    clips->Add("BowlerRunningSpin", Run(amble, 0.6f, nurseBall).Loop(amble));
    clips->Add("BowlerBowlFast", BowlFast()).Alias("BowlingFast", "BowlerBowlFast").Add("BowlerBowlSpin", BowlSpin());

    clips->Add("FieldBall", Gather()).Add("FielderThrowBall", Throw());
    clips->Add("CatchFielderStanding", Catch(false)).Add("CatchFielderRunning", Catch(true));
    clips->Add("FielderCelebrate", Cheer()).Add("BowlerCelebrate", BowlerCelebrate());
    return clips;
}

// Samples the right-armed set, so it must not be called while that set is being made:
// FielderBowlerClips would be entered again during the initialisation of its own static. The clip
// has to be in the set, because the result of Find is used at once.
ClipMoment ReleaseOf(std::string_view clip, float time)
{
    gfx::Pose pose(FigureSkeleton());
    FielderBowlerClips(false)->Find(clip)->Sample(time, pose);
    return {time, PalmOf(pose, Right)};
}

} // namespace

const gfx::ClipSetPtr& FielderBowlerClips(bool isLeftArmed)
{
    // The first call builds both sets, whichever arm is asked for, and later calls share them. The
    // order matters, as the left-armed set is mirrored from the right-armed one.
    static const gfx::ClipSetPtr rightArmed = MakeFielderBowlerClips();
    static const gfx::ClipSetPtr leftArmed = std::make_shared<gfx::ClipSet>(rightArmed->Mirrored());
    return isLeftArmed ? leftArmed : rightArmed;
}

// Both moments are sampled on the first call and then kept. They are those of a right-armed
// bowler, since no arm is asked for.
ClipMoment BowlingRelease(bool isSpin)
{
    static const ClipMoment pace = ReleaseOf("BowlerBowlFast", paceReleaseTime);
    static const ClipMoment spin = ReleaseOf("BowlerBowlSpin", spinReleaseTime);
    return isSpin ? spin : pace;
}

} // namespace luminars::art
