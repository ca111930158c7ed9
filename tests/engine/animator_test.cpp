/*
 * Checks poses, clips and the animator by where the bones end up, mostly through the x position of
 * the hips. Each clip of the fixture holds the hips at its own x (0, 1 or -1), so a single number
 * tells which clip is showing, or how far a fade between two has come. Scenes::Step drives the
 * animator, and 60 steps make a second.
 */
#include "engine/base/reset.h"
#include "engine/scene/scenes.h"
#include "support/log_capture.h"
#include "support/test_figure.h"
#include "support/vector_matchers.h"

namespace luminars::gfx {
namespace {

Pose HipsAt(float x)
{
    // Built once and shared, so that poses from separate calls all belong to the same skeleton.
    static const SkeletonPtr skeleton = TestSkeleton();
    return Pose(skeleton).Move("hips", {x, 0, 0});
}

float HipsIn(const Clip& clip, float time)
{
    Pose pose = HipsAt(0);
    clip.Sample(time, pose);
    return pose.Position("hips").x;
}

TEST(Pose, ReachesItsTargetWithTheElbowWhereItIsAsked)
{
    const Pose leaning = HipsAt(0.3f).Turn("chest", {20, 40, 0});
    const Vec3 shoulder = leaning.Position("armR");
    for (const Vec3 offset : {Vec3(0, 0, 0.4f), Vec3(0.1f, 0.45f, 0), Vec3(-0.1f, -0.3f, 0.2f)}) {
        const Pose pose = Pose(leaning).Reach("handR", shoulder + offset, worldRight);
        EXPECT_THAT(pose.Position("handR"), IsNear(shoulder + offset));
        EXPECT_GT(pose.Position("forearmR").x, shoulder.x + offset.x / 2 + 0.05f);
        EXPECT_THAT(pose.Rotation("handR") * worldUp, IsNear(leaning.Rotation("handR") * worldUp));
    }
    // A target 9 away is out of reach: the arm points straight at it and the hand stops at 0.56
    // from the shoulder.
    EXPECT_THAT(Pose(leaning).Reach("handR", shoulder + Vec3(0, 0, 9), worldForward).Position("handR"),
                IsNear(shoulder + Vec3(0, 0, 0.56f)));
}

TEST(Pose, MirrorsLeftAndRight)
{
    const Pose pose = HipsAt(0.3f).Turn("chest", {20, 40, 10}).Turn("armR", {-70, 20, 30});
    EXPECT_THAT(pose.Mirrored().Position("handL"), IsNear(pose.Position("handR") * Vec3(-1, 1, 1)));
}

TEST(Clip, PassesThroughItsKeysWithoutOvershootingAndLoopsSmoothly)
{
    // The keys at 0.1 and 1 hold the same value, so a curve that carried its speed through the
    // first would swing past 5 between them, as at 0.4. Time 9 lies beyond the last key and keeps
    // its 2.
    Clip clip = Clip().Key(0, HipsAt(0)).Key(0.1f, HipsAt(5)).Key(1, HipsAt(5)).Key(2, HipsAt(2));
    EXPECT_FLOAT_EQ(HipsIn(clip, 0.1f), 5);
    EXPECT_FLOAT_EQ(HipsIn(clip, 0.4f), 5);
    EXPECT_FLOAT_EQ(HipsIn(clip, 9), 2);
    // A loop of 3 leads from the last key back to the first, so the hips near 0 just before time
    // 3, and 3.1 reads as 0.1.
    clip.Loop(3);
    EXPECT_NEAR(HipsIn(clip, 2.999f), 0, 0.01f);
    EXPECT_NEAR(HipsIn(clip, 3.1f), 5, 0.01f);
}

TEST(Clip, CarriesAnArmRightRound)
{
    Clip windmill;
    for (int quarter = 0; quarter < 4; ++quarter)
        windmill.Key(quarter, HipsAt(0).Turn("armR", {90 * quarter, 0, 0}));
    // The loop closes the circle from 270 degrees at time 3 to the first key at time 4. Sampling
    // runs on to 4.75 to cross that seam.
    windmill.Loop(4);
    Pose pose = HipsAt(0);
    for (float time = 0; time < 5; time += 0.25f) {
        windmill.Sample(time, pose);
        EXPECT_LT(AngleBetween(pose.Rotation("armR") * worldUp, Euler(90 * time, 0, 0) * worldUp), 5) << time;
    }
}

class AnimatorTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobals();
        auto clips = std::make_shared<ClipSet>(HipsAt(0).GetSkeleton());
        clips->Add("Idle", Clip().Key(0, HipsAt(0)).Loop(1).SpeedFrom("TimeScale"))
            .Add("Drive", Clip().Key(0, HipsAt(1)).Key(1, HipsAt(1)).FadeIn(0.5f).Then("Idle"))
            .Add("Slog", Clip().Key(0, HipsAt(-1)).Key(1, HipsAt(-1)))
            .Alias("Shot", [](const Animator& batter) { return batter.GetBool("Lofted") ? "Slog" : "Drive"; });
        animator = Scenes::Root().CreateChild().AddComponent<Animator>(clips);
    }

    void TearDown() override { ResetGlobals(); }

    float Hips() { return animator->BonePosition("hips").x; }

    Handle<Animator> animator;
};

TEST_F(AnimatorTest, FadesWithoutAJumpEvenWhenInterrupted)
{
    Node& belt = animator->Attach("hips", "belt");
    animator->Play("Drive");
    // 15 steps are 0.25 of Drive's 0.5 seconds of fading in, halfway from 0 to 1.
    Scenes::Step(15);
    EXPECT_NEAR(Hips(), 0.5f, 0.01f);
    EXPECT_EQ(belt.Position().x, Hips());

    animator->Play("Slog");
    // The second fade starts from the blend on show, not from Drive's own 1.
    EXPECT_NEAR(Hips(), 0.5f, 0.01f);
    Scenes::Step(15);
    EXPECT_FLOAT_EQ(Hips(), -1);
}

TEST_F(AnimatorTest, TriggersChooseByParameterAndClipsLeadOn)
{
    std::vector<std::string> finished;
    animator->OnFinished.Subscribe(animator->scope, [&](const std::string& clip) { finished.push_back(clip); });
    animator->SetTrigger("Shot");
    animator->ResetTrigger("Shot");
    Scenes::Step();
    EXPECT_EQ(animator->CurrentClip(), "Idle");

    animator->SetTrigger("Shot");
    Scenes::Step(70);
    EXPECT_EQ(animator->CurrentClip(), "Idle");
    animator->SetTrigger("Shot");
    // Set after the trigger, yet it still decides the clip: the alias is resolved during the step,
    // not in SetTrigger.
    animator->SetBool("Lofted", true);
    Scenes::Step(200);
    EXPECT_TRUE(animator->IsFinished());
    EXPECT_THAT(finished, testing::ElementsAre("Drive", "Slog"));

    const LogCapture log;
    animator->Play("Dance");
    EXPECT_EQ(animator->CurrentClip(), "Slog");
    EXPECT_TRUE(log.Has("Dance"));
}

TEST_F(AnimatorTest, TimeIsItsSourceTimesItsSpeedsAndPlayingAgainDoesNotRewind)
{
    animator->timeSource = [] { return 0.1f; };
    animator->speed = 0.5f;
    animator->SetFloat("TimeScale", 0.2f);
    for (int step = 0; step < 10; ++step) {
        animator->Play("Idle");
        Scenes::Step();
    }
    // Ten steps of 0.1 * 0.5 * 0.2 come to 0.1. Had each Play rewound the clip, only the last
    // step's 0.01 would be left.
    EXPECT_NEAR(animator->Time(), 0.1f, 1e-5f);
}

TEST_F(AnimatorTest, ACloneMovesItsOwnAttachments)
{
    Node& belt = animator->Attach("hips", "belt");
    Node& twin = Scenes::Root().AddChild(animator->GetNode().Clone());
    twin.Get<Animator>()->Play("Slog", 0);
    Scenes::Step();
    EXPECT_FLOAT_EQ(twin.Find("belt")->Position().x, -1);
    EXPECT_FLOAT_EQ(belt.Position().x, 0);
}

} // namespace
} // namespace luminars::gfx
