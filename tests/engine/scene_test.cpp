/*
 * Checks the order in which the scene tree calls its components and how tweens, clips and scene
 * loads progress. Components and callbacks append to one string, which is compared whole, so a
 * missing, extra or misplaced call fails the test. Time moves only through Scenes::Step, sixty
 * steps to the second, so positions and callbacks can be worked out exactly.
 */
#include "engine/base/reset.h"
#include "engine/scene/animation.h"
#include "engine/scene/curve.h"
#include "engine/scene/scenes.h"
#include "engine/scene/tween.h"

#include <gmock/gmock.h>

namespace luminars {
namespace {

// Writes a letter for each callback.
class Recorder : public Component {
public:
    explicit Recorder(std::string& trace, Action onUpdate = {}) : trace(trace), onUpdate(std::move(onUpdate)) {}

private:
    void OnEnable() override { trace += 'E'; }
    void OnDisable() override { trace += 'D'; }
    void Start() override { trace += 'S'; }
    void LateUpdate() override { trace += 'L'; }
    void OnDestroy() override { trace += 'X'; }
    void OnFocusChanged(bool hasFocus) override { trace += hasFocus ? '+' : '-'; }

    void Update() override
    {
        // Runs before the letter is written, so a U still follows when the action destroys this
        // component's own node.
        Invoke(onUpdate);
        trace += 'U';
    }

    // A reference, so the string must outlive the component, including its OnDestroy.
    std::string& trace;
    Action onUpdate;
};

class Scene : public testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so callbacks set off by the reset can still
    // write to the trace.
    void TearDown() override { ResetGlobals(); }

    std::string trace;
    Node& node = Scenes::Root().CreateChild("node");
};

TEST_F(Scene, CallbacksFollowTheActiveFlagsAbove)
{
    node.CreateChild().AddComponent<Recorder>(trace);
    Scenes::Step(2);
    node.SetActive(false);
    Scenes::Step();
    node.SetActive(true);
    Scenes::SetFocus(false);
    Scenes::Step();
    node.Destroy();
    Scenes::Step();
    // E on adding, SUL and UL for two steps, D when hidden, and nothing for the hidden step. Shown
    // again it gets E but no second S, and it keeps updating without focus.
    EXPECT_EQ(trace, "ESULULDE-ULDX");
}

TEST_F(Scene, ANodeMayDestroyItselfAndTakesItsWorkWithIt)
{
    const Handle<Node> child = node.CreateChild("child");
    child->scope.After(0.1f, [&] { trace += "late"; });
    Tween::Move(*child, {1, 0, 0}, 0.1f).OnComplete([&] { trace += "moved"; });
    child->AddComponent<Recorder>(trace, [&] {
        node.Destroy();
        // The handle reads as empty at once, but the node's memory must last until the running
        // callback has returned.
        EXPECT_FALSE(child);
        EXPECT_EQ(child->name, "child");
    });
    child->AddComponent<Recorder>(trace);
    Scenes::Step(20);
    // Both components start before either updates. Destroying the node disables and destroys both
    // inside the call, so the second never gets its U.
    EXPECT_EQ(trace, "EESSDDXXU");
    EXPECT_EQ(Scheduler::JobCount(), 0);
}

TEST_F(Scene, TransformsComposeMirrorAndSurviveReparenting)
{
    node.SetLocalPosition({10, 0, 0});
    Node& child = node.CreateChild();
    child.SetLocalPosition({1, 0, 2});
    EXPECT_EQ(child.Position(), Vec3(11, 0, 2));
    node.SetLocalScale({-2, 1, 1});
    node.SetLocalRotation(Euler(0, 90, 0));
    // Mirroring turns 1,0,2 into -2,0,2, the quarter turn makes that 2,0,2, and the parent's
    // position adds 10.
    EXPECT_LT(glm::distance(child.Position(), Vec3(12, 0, 2)), 1e-4f);

    // The clone keeps the old arrangement, giving a reference for where the child should be once
    // it has moved to the root.
    const auto clone = node.Clone();
    child.SetParent(Scenes::Root(), Node::Keep::WorldTransform);
    EXPECT_LT(glm::distance(child.LocalPosition(), clone->Children().at(0)->Position()), 1e-4f);
    EXPECT_EQ(child.LocalScale(), Vec3(-2, 1, 1));
}

TEST_F(Scene, ALoadWaitsForActivationAndKeepsWhatIsPersistent)
{
    const Handle<Node> old = node;
    const Handle<Node> kept = Scenes::Persistent().CreateChild();
    Scenes::Register({"next", [&](Node& root) { root.AddComponent<Recorder>(trace); }, {[&] { trace += 'P'; }}});
    const auto load = Scenes::LoadAsync("next", false);
    Scenes::Step(10);
    // Without activation the load stops here, with its preparation done but the old scene still
    // running.
    EXPECT_EQ(load->progress, SceneLoad::readyProgress);
    EXPECT_TRUE(old);

    load->allowActivation = true;
    Scenes::Step();
    EXPECT_TRUE(load->isDone);
    EXPECT_FALSE(old);
    Scenes::Load("no such scene");
    Scenes::Unload("next");
    Scenes::Step();
    // P belongs to preparation and comes before the scene is built. Activation then fits E, S, U
    // and L into a single step.
    EXPECT_EQ(trace, "PESULDX");
    EXPECT_TRUE(kept);
}

TEST_F(Scene, ASequenceRunsItsPartsInTurnFromWhereTheLastLeftOff)
{
    Tween sequence = Tween::Sequence(node)
                         .Then(Tween::Move(node, {10, 0, 0}, 1).SetEase(Ease::Linear))
                         .With(Tween::Scale(node, 2, 0.5f))
                         .Call([&] { trace += "first "; })
                         .Wait(1)
                         .Then(Tween::Move(node, {20, 0, 0}, 1).SetEase(Ease::Linear))
                         .OnComplete([&] { trace += "done"; });
    Scenes::Step(30);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 5);
    EXPECT_EQ(node.LocalScale(), Vec3(2));
    Scenes::Step(120);
    // This is 2.5 seconds in, halfway through the second move. It gives 15 because the move reads
    // its start, 10, when its turn comes; a start of 0 taken on creation would give 10.
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 15);
    sequence.Complete();
    // A finished sequence ignores this, so "done" is written once.
    sequence.Complete();
    EXPECT_EQ(node.LocalPosition().x, 20);
    EXPECT_EQ(trace, "first done");
}

TEST_F(Scene, InterruptedTweensLeaveNoDrift)
{
    Tween::Move(node, {100, 0, 0}, 1).OnComplete([&] { trace += "replaced"; });
    Scenes::Step(5);
    // Takes over from the first move, whose completion callback must then never run.
    Tween::Move(node, {3, 0, 0}, 0.2f);
    for (int punch = 0; punch < 3; ++punch) {
        // Each punch lasts 60 steps but the next begins after 7, while the scale is still off.
        // Taking that scale as the one to return to would leave a drift.
        Tween::PunchScale(node, 0.5f, 1);
        Scenes::Step(7);
        EXPECT_NE(node.LocalScale(), Vec3(1));
    }
    // Stops the last punch in mid swing, so the scale of 1 has to be restored here rather than by
    // the punch ending.
    node.KillTweens();
    Scenes::Step(90);
    EXPECT_EQ(node.LocalScale(), Vec3(1));
    EXPECT_EQ(node.LocalPosition().x, 3);
    EXPECT_EQ(trace, "");
}

TEST_F(Scene, LoopsRepeatAndSwingBack)
{
    Tween::Sequence(node).Call([&] { trace += 'a'; }).Wait(0.5f).Call([&] { trace += 'b'; }).SetLoops(3);
    Tween::Move(node, {1, 0, 0}, 0.5f).SetEase(Ease::Linear).SetLoops(Tween::forever, Tween::Loop::Yoyo);
    // This is 3.9 seconds, or 7.8 swings of half a second. The eighth swing runs backwards and is
    // 0.8 done, leaving 0.2.
    Scenes::Step(234);
    EXPECT_EQ(trace, "ababab");
    EXPECT_NEAR(node.LocalPosition().x, 0.2f, 1e-4f);
}

TEST_F(Scene, ClipsPlayStopRewindAndSample)
{
    float value = -1;
    const Curve<float> rise{{0, 0}, {1, 10, Ease::Linear}};
    auto& animation = node.AddComponent<Animation>().Add({"rise", 1, [&](float time) { value = rise(time); }});
    animation.OnFinished.Add([&](const std::string& name) { trace += name; });
    animation.Play("rise");
    Scenes::Step(30);
    animation.Stop();
    Scenes::Step(30);
    EXPECT_NEAR(value, 5, 1e-3f);
    animation.Rewind();
    // Applies the clip at the rewound time without playing it, which is what brings the value back
    // to 0.
    animation.Sample();
    EXPECT_EQ(value, 0);
    animation.Play();
    Scenes::Step(100);
    // The clip ends after 60 of the 100 steps and must land exactly on its last value. Stopping it
    // earlier did not count as finishing, so the name is written once.
    EXPECT_EQ(value, 10);
    EXPECT_EQ(trace, "rise");
}

} // namespace
} // namespace luminars
