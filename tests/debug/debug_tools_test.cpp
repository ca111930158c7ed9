/*
 * Drives the debugging tools through robot input and direct calls, then checks labels, nodes and
 * captured log lines. The fixture first sets a virtual clock, a random seed and the built-in
 * roster, so that draws can repeat from run to run. Tests hang components on new nodes under the
 * scene root or add widgets to the canvas, and the robot advances the frames. Debug mode and the
 * difficulty override are static, so the tests that set them also put them back.
 */
#include "core/master_cricketer_list.h"
#include "core/zb_util.h"
#include "data/sheet_player_card_type.h"
#include "data/sheet_zb_cricketer.h"
#include "debug/debug_kit_creator.h"
#include "debug/debug_load_players.h"
#include "debug/debug_player_card_draw.h"
#include "debug/debug_prints.h"
#include "debug/debug_sliders.h"
#include "debug/debug_stadium_environment.h"
#include "debug/debug_throwing.h"
#include "debug/util_fps_counter.h"
#include "engine/base/random.h"
#include "gameplay/scene_start.h"
#include "gameplay/time_manager.h"
#include "support/interface_fixture.h"
#include "support/log_capture.h"
#include "widgets/ui_player_card.h"

#include <gmock/gmock.h>

namespace luminars {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

class DebugTools : public InterfaceFixture {
protected:
    DebugTools()
    {
        Clock::UseVirtual(DateTime::FromDate(2027, 1, 31, 12));
        Random::Seed(1);
        FallBackOnBuiltInRoster();
    }

    template <class T>
    static T& AddNodeWith()
    {
        return Scenes::Root().CreateChild().AddComponent<T>();
    }

    std::vector<std::string> LoggedBy(const Action& action)
    {
        // The capture starts just before the action, so earlier lines stay out. The lines are
        // returned as a copy, because the capture ends with this call.
        const LogCapture log;
        action();
        return log.lines;
    }
};

TEST_F(DebugTools, APullLogsEachRewardAndAnUnknownPackOnlyThat)
{
    MasterCricketerList::PopulateList();
    auto lines = LoggedBy([] { ZBGachaPull::Pull("StoreLoanGold"); });
    // The test must stop at a short log, because the size is unsigned and size() - 4 below would
    // wrap.
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "PULL GACHA PACK: StoreLoanGold");
    for (int number = 1; number <= 3; ++number) {
        // The rewards are the last three lines: with ten lines, numbers 1 to 3 read indexes 7, 8
        // and 9.
        const std::string& line = lines[lines.size() - 4 + number];
        // The id after the last colon leads back to the card. The line is then rebuilt from that
        // card, so the check holds whoever was drawn.
        const int id = *ParseInt(Split(line, ':').back());
        EXPECT_EQ(line, fmt::format("{} - cricketer : {}loan : {}", number,
                                    MasterCricketerList::GetCricketer(id)->ToString(), id));
    }
    EXPECT_THAT(LoggedBy([] { ZBGachaPull::Pull("KeeperPack"); }).back(), MatchesRegex("2 - currency : GD : [0-9]+"));
    EXPECT_THAT(LoggedBy([] { DebugPlayerCardDraw::Pull("none"); }),
                ElementsAre("PULL GACHA PACK: none", "There is no built-in pack \"none\""));
}

TEST_F(DebugTools, ARowOutsideTheRosterLeavesTheCardAsItWas)
{
    auto& draw = AddNodeWith<DebugPlayerCardDraw>();
    draw.Draw(0);
    draw.card = canvas->Add(ui::Make<UIPlayerCard>());
    const int last = ZBData::zBCricketer.Length() - 1;
    // The valid row comes first, so that the two bad ones can show that the card keeps its
    // cricketer.
    for (const int index : {last, -1, last + 1}) {
        const LogCapture log;
        draw.Draw(index);
        EXPECT_EQ(log.Has("no row"), index != last);
        EXPECT_EQ(*draw.card->cricketer, Cricketer(ZBData::zBCricketer[last]));
    }
}

TEST_F(DebugTools, TheCounterShowsTheMeanOfTheFramesRatesAndOnlyInDebugMode)
{
    EXPECT_FALSE(canvas->Add(FrameRateLabel()).IsActive());

    ZBUtil::SetDebugMode(true);
    ui::Label& label = canvas->Add(FrameRateLabel());
    Util_FPSCounter& counter = *label.Get<Util_FPSCounter>();
    // This frame sets the text to 1 / 0.04 = 25, which stays while the next 25 frames gather.
    // Those last 13 * 0.01 + 12 * 0.03 = 0.49 seconds, and the average leaves out the first frame.
    counter.CountFrame(0.04f);
    for (int frame = 0; frame < 25; ++frame)
        counter.CountFrame(frame % 2 == 0 ? 0.01f : 0.03f);
    EXPECT_EQ(label.GetText(), "25 <sub>FPS</sub>");
    EXPECT_NEAR(Util_FPSCounter::AverageFrameTime(), 0.49f / 25, 1e-5f);
    // Now 26 frames count, 13 at 100 a second and 13 at 33.33. The mean of their rates is 1733.33
    // / 26 = 66.67, while frames divided by time would give 26 / 0.52 = 50.
    counter.CountFrame(0.03f);
    EXPECT_EQ(label.GetText(), "67 <sub>FPS</sub>");
    EXPECT_EQ(Util_FPSCounter::FpsToFloatString(), "66.67 <sub>FPS</sub>");
    ZBUtil::SetDebugMode(false);
}

TEST_F(DebugTools, EveryLivingLogShowsTheNewestLineOnTop)
{
    UIGameplayDebugTest::Print("unheard");
    ui::Label& first = canvas->Add(theme::Caption("start"));
    ui::Label& second = canvas->Add(theme::Caption());
    const DebugPrints& prints = first.AddComponent<DebugPrints>(first);
    second.AddComponent<DebugPrints>(second);
    UIGameplayDebugTest::Print("A");
    UIGameplayDebugTest::Print("B");
    // Each line goes in front of the old text with a break after it, so the label that began empty
    // ends in a break.
    EXPECT_EQ(first.GetText(), "B\nA\nstart");
    EXPECT_EQ(second.GetText(), "B\nA\n");
    EXPECT_EQ(DebugPrints::Instance(), &prints);

    // A destroyed log must also give up its handler, or a later Print would reach a label that is
    // gone.
    canvas->DestroyChildren();
    EXPECT_EQ(DebugPrints::Instance(), nullptr);
    EXPECT_FALSE(UIGameplayDebugTest::OnDebugPrinted.HasHandlers());
}

TEST_F(DebugTools, TheBugReportButtonHidesItselfButWouldAddUpItsHolds)
{
    EXPECT_FALSE(canvas->Add(ui::Make<DebugButtonEngage>()).IsActive());

    // With OnEnable emptied the button stays active, so its response to holding can be tested.
    struct Shown : DebugButtonEngage {
        void OnEnable() override {}
    };
    Shown& button = canvas->Add(ui::Make<Shown>().Size(200).At(ui::anchor::center));
    // Held time adds up over separate presses, and the pause does not count: 3 seconds are too
    // few, but 3 + 2.1 = 5.1 are enough.
    robot.Hold(button.CanvasPosition(), 3);
    robot.Wait(10);
    EXPECT_FALSE(button.keyboard);
    robot.Hold(button.CanvasPosition(), 2.1f);
    ASSERT_TRUE(button.keyboard);
    EXPECT_EQ(button.keyboard->GetText(), "send bug report: ");
}

TEST_F(DebugTools, SlidersApplyNothingUntilTheyMove)
{
    canvas->Add(ui::Column(DifficultyControl(), TimeControl()).Width(800).At(ui::anchor::center));
    // Runs a frame with the controls untouched, since setting up a slider must not count as moving
    // it.
    robot.Step();
    EXPECT_EQ(ZBUtil::overrideDifficulty, ZBUtil::noDifficultyOverride);

    ASSERT_TRUE(robot.Tap("#difficulty/#slider"));
    EXPECT_FLOAT_EQ(ZBUtil::overrideDifficulty, 0.5f);
    ASSERT_TRUE(robot.Tap("#btnClear"));
    EXPECT_EQ(ZBUtil::overrideDifficulty, ZBUtil::noDifficultyOverride);
    ASSERT_TRUE(robot.Drag("#gameSpeed/#slider", "1900,540"));
    EXPECT_FLOAT_EQ(TimeManager::UserMultiplier(), 2);
}

TEST_F(DebugTools, TheKeyDrawsALuminarAlsoFromARosterThatWasThereBefore)
{
    // Loads the roster within one step, so that DebugLoadPlayers starts when it is already there.
    AddNodeWith<DebugKitTester>();
    robot.Step();
    ASSERT_TRUE(MasterCricketerList::IsLoaded());

    auto& players = AddNodeWith<DebugLoadPlayers>();
    const auto pressE = [&] { return LoggedBy([&] { robot.Type("e"); }); };
    players.mustBeBowler = true;
    // Takes the nationality from a Luminar bowler who exists, so that the key press has someone to
    // find.
    const int bowler = MasterCricketerList::GetRandomCricketerByCriteria(
        {.cardType = &ZBData::playerCardType.Luminar(), .mustBeBowler = true});
    players.nationality = MasterCricketerList::GetCricketer(bowler)->GetInfo(CricketerInfoType::Nationality);
    EXPECT_THAT(pressE(), ElementsAre(MatchesRegex(".+ luminar False True False " + players.nationality)));
    players.mustBeBatter = true;
    EXPECT_THAT(pressE(), IsEmpty());

    // Every enabling adds a listener of its own.
    players.SetEnabled(false);
    players.SetEnabled(true);
    EXPECT_EQ(std::ranges::count(LoggedBy(MasterCricketerList::RepopulateCricketers), "Loaded all cricketers"), 2);
}

TEST_F(DebugTools, StadiumsCycleAndBadPositionsChangeNothing)
{
    auto& stadiums = AddNodeWith<Debug_StadiumEnvironment>();
    stadiums.CycleIndex();
    stadiums.SetIndex();
    for (int index = 0; index < 3; ++index)
        stadiums.environments.emplace_back(Scenes::Root().CreateChild())->SetActive(index == 0);
    const auto shown = [&] {
        std::string marks;
        for (const auto& environment : stadiums.environments)
            marks += environment->IsActive() ? 'x' : '-';
        return marks;
    };
    // Only 2 is a valid position here; 3 and -1 must leave the third stadium showing.
    for (const int index : {2, 3, -1}) {
        stadiums.SetIndex(index);
        EXPECT_EQ(shown(), "--x");
    }
    stadiums.CycleIndex();
    EXPECT_EQ(shown(), "x--");
}

TEST_F(DebugTools, TheSpinDiesAwayAndFollowsADrag)
{
    const Node& node = AddNodeWith<Debug_StadiumEnvironment>().GetNode();
    const auto angleAtRest = [&] {
        robot.Wait(4);
        return EulerAngles(node.Rotation()).y;
    };
    EXPECT_NEAR(angleAtRest(), 33, 0.1f);
    robot.Drag({500, 500}, {1500, 500});
    EXPECT_NEAR(angleAtRest(), 45, 1);
    robot.Drag({1500, 500}, {500, 500});
    EXPECT_NEAR(angleAtRest(), 33, 0.1f);
}

TEST_F(DebugTools, AThrowsSpeedGrowsWithItsLengthAndItLandsWherePredicted)
{
    auto& throwing = AddNodeWith<Debug_Throwing>();
    const Vec3 start{0, 1, 0};
    throwing.GetNode().SetPosition(start);
    for (Handle<Node>* part :
         {&throwing.target, &throwing.ball, &throwing.groundPlane, &throwing.predictQuad, &throwing.shadowQuad})
        *part = Scenes::Root().CreateChild();
    robot.Step();

    for (const auto& [distance, speed] : {std::pair{4.0f, 10.0f}, {20, 13.8f}, {50, 25.2f}}) {
        throwing.Reset();
        throwing.target->SetPosition(start + distance * worldRight);
        throwing.Throw();
        const Vec3& velocity = throwing.gameBall->velocity;
        EXPECT_NEAR(glm::length(velocity), speed, 1e-4f);
        // Equal parts along x and y mean a launch at 45 degrees.
        EXPECT_FLOAT_EQ(velocity.x, velocity.y);

        // The prediction is read one step after the throw. It is compared with the shadow once the
        // ball has dropped below 0.2, so it must hold for the whole flight.
        robot.Step();
        const float predicted = throwing.predictQuad->Position().x;
        ASSERT_TRUE(robot.Until([&] { return throwing.ball->Position().y < 0.2f; }));
        EXPECT_NEAR(throwing.shadowQuad->Position().x, predicted, 0.5f);
    }
}

} // namespace
} // namespace luminars
