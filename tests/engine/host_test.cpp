/*
 * Feeds outside events into the host layer and checks what comes out as fixed steps. Input is
 * posted to a queue first and reaches the queries only through BeginStep, which may take just part
 * of it. The pacer tests pass in frame times and count the steps returned, while the engine tests
 * compare callback order or final pictures. Input, Scenes, Screen and Random are global, so the
 * fixture resets them on both sides of a test.
 */
#include "engine/base/random.h"
#include "engine/base/reset.h"
#include "engine/gfx/particles.h"
#include "engine/host/desktop.h"
#include "engine/host/engine.h"
#include "engine/host/input.h"
#include "engine/host/interface_layer.h"
#include "engine/host/screen.h"
#include "engine/host/step_pacer.h"
#include "engine/scene/scenes.h"
#include "support/test_figure.h"

#include <gmock/gmock.h>

namespace luminars {
namespace {

using testing::ElementsAre;

class HostTest : public testing::Test {
    void SetUp() override { ResetGlobals(); }
    void TearDown() override { ResetGlobals(); }
};

TEST_F(HostTest, TapsWithinOneStepAreSeenOneEdgeAtATime)
{
    for (const float x : {10.0f, 20.0f}) {
        Input::PostPointerPress({x, 0});
        Input::PostPointerMove({x + 1, 0});
        Input::PostPointerRelease({x + 2, 0});
    }
    // No press precedes this release, so it may move the pointer to 30 but must not report
    // "released".
    Input::PostPointerRelease({30, 0});

    std::vector<std::string> seen;
    for (int step = 0; step < 5; ++step) {
        Input::BeginStep();
        seen.push_back(fmt::format("{}{}{}{}", Input::WasPointerPressed() ? "pressed " : "",
                                   Input::IsPointerHeld() ? "held " : "",
                                   Input::WasPointerReleased() ? "released " : "", Input::PointerPosition().x));
    }
    // A press ends its step, so the move to 11 waits and is folded into the next step together
    // with the release at 12. Without that split, a quick tap would show both edges at once.
    EXPECT_THAT(seen, ElementsAre("pressed held 10", "released 12", "pressed held 20", "released 22", "30"));
}

TEST_F(HostTest, TypingKeepsItsOrder)
{
    Input::PostText("a");
    Input::PostText("é");
    Input::PostKey(*ParseKey("backspace"));
    Input::PostText("b");

    Input::BeginStep();
    EXPECT_EQ(Input::TypedText(), "aé");
    EXPECT_TRUE(Input::WasKeyPressed(Key::Backspace));
    // The "b" was typed after Backspace, so it is held back a step. Delivered together, a reader
    // could not tell which came first.
    Input::BeginStep();
    EXPECT_EQ(Input::TypedText(), "b");
    EXPECT_FALSE(Input::PressedKey());
}

TEST_F(HostTest, OnlyWebAndMailLinksAreOpened)
{
    EXPECT_TRUE(Desktop::OpenLink("https://example.com"));
    EXPECT_FALSE(Desktop::OpenLink("file:///bin/sh"));
}

TEST(StepPacer, GivesSixtyStepsASecondOnAnyDisplay)
{
    // At 7 frames a second a frame owes about 8.6 steps, so this case also needs maxStepsPerFrame
    // to be at least 9.
    for (const int framesPerSecond : {7, 24, 30, 59, 60, 61, 75, 144, 1000}) {
        StepPacer pacer;
        int steps = 0;
        for (int frame = 0; frame < 100 * framesPerSecond; ++frame)
            steps += pacer.Advance(1.0 / framesPerSecond);
        EXPECT_NEAR(steps, 6000, 1) << framesPerSecond;
    }
}

TEST(StepPacer, RidesOutJitterAndDoesNotRaceAfterAStall)
{
    StepPacer pacer;
    // Frame 0 lasts 14.7 ms, less than a step of 16.7 ms, yet must give one step; simply adding up
    // time would give none.
    for (int frame = 0; frame < 600; ++frame)
        ASSERT_EQ(pacer.Advance(1.0 / 60 + (frame % 2 ? 0.002 : -0.002)), 1);
    EXPECT_EQ(pacer.Advance(3600), StepPacer::maxStepsPerFrame);
    // The rest of the hour has been dropped: the next frame owes one step, not another full batch.
    EXPECT_EQ(pacer.Advance(1.0 / 60), 1);
}

TEST_F(HostTest, AStepRunsItsStagesInOrderAndDrawsNothing)
{
    // Being both a node and an interface layer, one object hears the scene's stages and the
    // interface's in a single list.
    struct Recorder : Node, InterfaceLayer {
        void HandleInput() override { stages.push_back(Input::WasPointerPressed() ? "press" : "no input"); }
        void Draw(glm::ivec2) override { stages.push_back("draw"); }
        void Update() override { stages.push_back("update"); }
        void LateUpdate() override { stages.push_back("late"); }
        std::vector<std::string> stages;
    };
    auto& recorder = Scenes::Root().CreateChild<Recorder>();
    recorder.scope.OnNextStep([&] { recorder.stages.push_back("scheduled"); });
    Input::PostPointerPress({1, 1});

    Engine(&recorder).Step();
    EXPECT_THAT(recorder.stages, ElementsAre("press", "scheduled", "update", "late"));
}

TEST_F(HostTest, TheGameIsTheSameHoweverOftenItIsDrawn)
{
    const auto play = [](int stepsPerFrame) {
        ResetGlobals();
        Random::Seed(7);
        Screen::SetSize({160, 90});
        AddTestField(Scenes::Root());
        gfx::Animator& figure = AddTestFigure(Scenes::Root());
        Node& hand = figure.Attach("handR", "sparks");
        hand.AddComponent<gfx::Particles>(gfx::ParticleStyle{.rate = 90});
        // Falls due at step 12, which for play(30) lies in the middle of its one Step call.
        figure.scope.After(0.2f, [&] { figure.SetTrigger("Cheer"); });

        Engine engine;
        gfx::Bitmap picture;
        for (int step = 0; step < 30; step += stepsPerFrame) {
            engine.Step(stepsPerFrame);
            picture = engine.Screenshot();
        }
        // The random value differs if drawing used up random numbers, even when the pictures
        // happen to agree.
        return std::tuple(picture, hand.Position(), Random::Value());
    };
    EXPECT_TRUE(play(1) == play(30));
}

} // namespace
} // namespace luminars
