/*
 * Checks the figure's animation clips by sampling them without a scene. PoseAt turns a clip and a
 * time into a pose of the skeleton, and the tests measure joints, palms and points on the bat in
 * it. They cover that the names in use have clips, that movement stays above the ground and free
 * of jumps, that the lower hand keeps to the bat, and that the bowling arm releases at the stated
 * point.
 */
#include "art/figure/figure_clips.h"

#include "art/figure/cricketer_creator.h"
#include "art/figure/figure_rig.h"

#include <gtest/gtest.h>

namespace luminars::art {
namespace {

using bone::Of;

constexpr std::array zones{"RightTop", "RightMiddle", "RightBottom", "LeftTop", "LeftMiddle", "LeftBottom"};

std::vector<std::string> StrokeNames()
{
    std::vector<std::string> names;
    // Held as std::string, since two character pointers cannot be added. "RightTop" gives
    // "RightTop" and "RightTop_Lofted", so the six zones make twelve names.
    for (const std::string zone : zones)
        names.insert(names.end(), {zone, zone + "_Lofted"});
    return names;
}

gfx::Pose PoseAt(const gfx::Clip& clip, float time)
{
    // A new pose for each sample, so nothing is left over from an earlier time.
    gfx::Pose pose(FigureSkeleton());
    clip.Sample(time, pose);
    return pose;
}

Vec3 AlongBat(const gfx::Pose& pose, float distance)
{
    // The point lies down the bat's own negative y axis; ToRest takes it to the rest pose, and
    // Carry moves it on with the bat's bone.
    return pose.Carry(bone::bat, Vec3(bat::ToRest() * Vec4(0, -distance, 0, 1)));
}

TEST(FigureClips, EveryNameThatTheGameUsesHasAClip)
{
    using enum CricketerCreator::eAnimationTrigger;
    // The loop relies on values that run from 0 to Idle2 without a gap; a trigger added after
    // Idle2 would go unchecked.
    for (int value = 0; value <= static_cast<int>(Idle2); ++value) {
        const auto name = EnumName(static_cast<CricketerCreator::eAnimationTrigger>(value));
        EXPECT_TRUE(BatterClips()->Has(name)) << name;
    }
    for (int value = 0; value <= static_cast<int>(CricketerCreator::eAnimation::SuperIdle); ++value) {
        const auto name = EnumName(static_cast<CricketerCreator::eAnimation>(value));
        EXPECT_TRUE(BatterClips()->Has(name) || FielderBowlerClips(false)->Has(name)) << name;
    }
    for (const char* name : {"Idle",
                             "Idle2",
                             "SuperIdle",
                             "MatchSetupIdle",
                             "MatchSetupIdle2",
                             "Fistpump",
                             "CelebrateWin",
                             "MournLoss",
                             "ReadyFielder",
                             "ReadyKeeper",
                             "CatchFielderStanding",
                             "CatchFielderRunning",
                             "FieldBall",
                             "FielderCelebrate",
                             "BowlerCelebrate",
                             "CrabWalk",
                             "BowlerRunning",
                             "BowlerRunningSpin",
                             "BowlerBowlFast",
                             "BowlerBowlSpin"})
        EXPECT_TRUE(FielderBowlerClips(true)->Has(name)) << name;
}

TEST(FigureClips, NothingSinksIntoTheGroundOrSnaps)
{
    for (const gfx::ClipSetPtr& set : {BatterClips(), FielderBowlerClips(false)}) {
        for (const auto& [name, clip] : set->Clips()) {
            EXPECT_TRUE(clip.Next().empty() || set->Has(clip.Next())) << name;
            // Only the quickest of movements needs looking at in every step.
            const float step = clip.Length() > 5 ? 0.1f : Clock::step;
            const float longestMove =
                StrokeContact(name) || name.starts_with("Bowler") || name.ends_with("ThrowBall") ? 0.35f : 0.16f;
            float lowest = 1, lowestBat = 1, farthest = 0;
            gfx::Pose last = PoseAt(clip, 0);
            // Going one step further than the length makes the last sample fall at or past the end
            // of the clip.
            for (float time = step; time < clip.Length() + step; time += step) {
                const gfx::Pose pose = PoseAt(clip, time);
                for (const Side side : bothSides) {
                    for (const int pair : {bone::forearm, bone::hand, bone::shin, bone::toes}) {
                        const Vec3 joint = pose.Position(Of(pair, side));
                        // std::min would pass over a NaN and keep the old value, so bad numbers
                        // have to be caught here.
                        ASSERT_TRUE(std::isfinite(joint.y)) << name;
                        lowest = std::min(lowest, joint.y);
                        if (pair != bone::toes)
                            farthest = std::max(farthest, glm::distance(joint, last.Position(Of(pair, side))));
                    }
                }
                // The comparison is of pointers, so BatterClips has to return the same set at each
                // call. For the fielders lowestBat stays 1 and passes.
                if (set == BatterClips())
                    lowestBat = std::min(lowestBat, AlongBat(pose, bat::toe).y);
                last = pose;
            }
            EXPECT_GT(lowest, -0.02f) << name;
            EXPECT_GT(lowestBat, -0.03f) << name;
            EXPECT_LT(farthest, longestMove) << name;
        }
    }
}

TEST(FigureClips, TheBottomHandStaysOnTheHandle)
{
    const Vec3 fistAtRest(arm::ToRest() * Vec4(arm::fistCentre, 1));
    std::vector<std::string> names = StrokeNames();
    names.insert(names.end(), {"BatterStance", "BattingReady"});
    for (const std::string& name : names) {
        const gfx::Clip& clip = *BatterClips()->Find(name);
        float widest = 0;
        for (float time = 0; time < clip.Length(); time += 2 * Clock::step) {
            const gfx::Pose pose = PoseAt(clip, time);
            // The right hand is the lower one; its fist centre goes through the rest pose to the
            // sampled one, as the bat's points do.
            const Vec3 fist = pose.Carry(Of(bone::hand, Right), fistAtRest);
            widest = std::max(widest, glm::distance(fist, AlongBat(pose, bat::bottomHand)));
        }
        EXPECT_LT(widest, 0.01f) << name;
    }
}

TEST(FigureClips, TheBowlingArmIsHighAndStraightOnEitherSide)
{
    for (const bool isSpin : {false, true}) {
        const ClipMoment release = BowlingRelease(isSpin);
        EXPECT_NEAR(release.point.y, 2.1f, 0.12f);
        for (const Side side : bothSides) {
            const gfx::Clip& action =
                *FielderBowlerClips(side == Left)->Find(isSpin ? "BowlerBowlSpin" : "BowlerBowlFast");
            const gfx::Pose pose = PoseAt(action, release.time);
            const Vec3 elbow = pose.Position(Of(bone::forearm, side));
            // The angle between upper arm and forearm is 0 for a straight arm.
            EXPECT_LT(AngleBetween(elbow - pose.Position(Of(bone::upperArm, side)),
                                   pose.Position(Of(bone::hand, side)) - elbow),
                      15);
            // The release point is given for the right arm, so its x changes sign for the left.
            EXPECT_LT(glm::distance(PalmOf(pose, side), release.point * Vec3(side == Left ? -1 : 1, 1, 1)), 0.01f);
        }
    }
}

} // namespace
} // namespace luminars::art
