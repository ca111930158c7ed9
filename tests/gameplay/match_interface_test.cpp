/*
 * Drives match scenes with a robot that taps, waits and steps frames, then checks what the canvas
 * shows and what state the match is left in. The usual path is to open a match, clear its opening
 * popups, queue a request with Popup, let some time pass and look for nodes by name or text. A
 * counting action given with a request shows how often its panel completed. Some tests raise the
 * batter's events, edit the match data or use a debug call instead of playing to a situation.
 */
#include "core/zb_util.h"
#include "drive/inspect/survey.h"
#include "engine/gfx/mesh_renderer.h"
#include "gameplay/time_manager.h"
#include "gameplay/tutorial/zb_game_tutorial.h"
#include "gameplay/ui/runs_panels.h"
#include "gameplay/ui/ui_gameplay_batting_hexagon.h"
#include "gameplay/ui/ui_stamina_confidence_bar.h"
#include "gameplay/ui/zb_ui_panel_end_over.h"
#include "gameplay/zb_game_batter.h"
#include "gameplay/zb_game_bowler.h"
#include "services/zb_server_settings.h"
#include "support/log_capture.h"
#include "support/match_scene_fixture.h"

namespace luminars {
namespace {

using drive::Skill;
using Stage = ZBGameTutorial::eTutorialStage;

class MatchInterface : public MatchSceneFixture {
protected:
    static ZBUIControl& UI() { return *Control().uiControl; }
    // An empty result means that no panel is chosen or that the chosen one is not active yet, so
    // it does not prove the queue empty.
    static std::string Shown() { return UI().Panel() && UI().Panel()->IsActive() ? UI().Panel()->name : ""; }
    static bool Sees(const std::string& target) { return drive::Robot::Sees(target); }
    // Joins a node and the text sought in it into one target: "#txtRuns" and "150" become
    // #txtRuns/"150".
    static bool Reads(const std::string& label, const std::string& words) { return Sees(label + "/\"" + words + "\""); }

    // Leaves the match ready for its first ball, with nothing in the queue.
    void OpenAtTheCrease(const TestMatch& match = {})
    {
        Open(match);
        // The condition does the work as it is polled: it taps a panel that accepts taps, until
        // the state leaves Waiting.
        ASSERT_TRUE(robot.Until([&] {
            if (UI().Panel() && UI().Panel()->AcceptsTap())
                robot.Tap(UI().Panel()->button->CanvasPosition());
            return Control().CurrentState() != State::Waiting;
        }));
        // What is still queued must go, or a test's own request would wait its turn behind it.
        UI().DismissAll();
        robot.Wait(0.5f);
    }

    void ShowEndOfOver()
    {
        UI().Popup(popup::EndOver{"", &Control()});
        robot.Wait(1.5f);
    }

    Action Counting()
    {
        return [this] { ++actions; };
    }

    int actions = 0;
};

TEST_F(MatchInterface, PopupsShowInTurnAndRunTheirActionOnce)
{
    OpenAtTheCrease();
    UI().Popup(popup::Text{"First"}, Counting());
    // Adding ten keeps the actions apart in one count: 11 is one of each, while 2 or 12 would mean
    // that the first ran twice.
    UI().Popup(popup::Text{"Second"}, [&] { actions += 10; });
    robot.Wait(0.5f);
    EXPECT_TRUE(Sees("\"First\""));

    UI().ClickCurrentPopup();
    robot.Step();
    // The same panel has been chosen for the second request, but does not show it yet.
    ASSERT_TRUE(UI().Panel());
    // A click between the two popups must do nothing. If it counted, the total would be 2 or 11.
    UI().ClickCurrentPopup();
    EXPECT_EQ(actions, 1);

    robot.Wait(0.5f);
    EXPECT_TRUE(Sees("\"Second\""));
    robot.Tap(Vec2(300, 300));
    EXPECT_EQ(actions, 11);
    EXPECT_FALSE(UI().Panel());
}

TEST_F(MatchInterface, AutoPlayDoesNotRepeatAnActionOrCloseAnotherPopup)
{
    OpenAtTheCrease();
    ZBUtil::autoPlayWithAI = true;
    UI().Popup(popup::RunsSmall{"2", &Control()}, Counting());
    robot.Wait(1.1f);
    EXPECT_EQ(actions, 1);
    UI().Popup(popup::Text{"Later"}, Counting());
    // Half a second is too short for the new popup to close itself, so a change here would come
    // from the first one's timer.
    robot.Wait(0.5f);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(Shown(), "ZBUIPopupPanel");
    robot.Wait(1);
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(Shown(), "");
}

// Every class the match queues has a template; one without holds the queue, and is told once.
TEST_F(MatchInterface, APopupWithoutATemplateHoldsTheQueueAndIsLoggedOnce)
{
    OpenAtTheCrease();
    LogCapture log;
    UI().panelTemplates.erase("ZBUINewBatterPanel");
    UI().Popup(popup::NewBatter{}, Counting());
    UI().Popup(popup::Text{"Next"});
    robot.Step(30);
    EXPECT_EQ(actions, 0);
    // The request heads the queue for thirty frames, so a message on each attempt would show up as
    // more than one error.
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(Shown(), "");
}

TEST_F(MatchInterface, TheOpponentsBallEndsAWaitThatIsStillQueuedAndRestoresTime)
{
    OpenAtTheCrease();
    // The flight is 80 metres, since 48 squared plus 64 squared is 6400. Dividing by the panel's
    // factor cancels its own conversion.
    UI().Popup(popup::Sixer{{6, Vec3(48, 0, 64) / ZBUISixerPanel::convertToMetres, &Control()}});
    UI().Popup(popup::PvpLoading{"Waiting"});
    robot.Wait(0.8f);
    EXPECT_FLOAT_EQ(TimeManager::timeMultiplier, 0.2f);
    EXPECT_TRUE(Reads("#txtSixDistance", "80.0m"));

    // The wait is still behind the six in the queue. It must be ended there, or it would come up
    // once the six closes.
    UI().DismissPvpLoading();
    UI().CloseAllPopups();
    robot.Step(5);
    EXPECT_FALSE(UI().Panel());
    EXPECT_FLOAT_EQ(TimeManager::timeMultiplier, 1);
}

TEST_F(MatchInterface, APopupThatRunsOutDuringAPauseCompletesAfterIt)
{
    OpenAtTheCrease();
    UI().Popup(popup::Four{{4, {}, &Control()}}, Counting());
    ASSERT_TRUE(robot.Tap("#btnPause"));
    // Three seconds outlast the popup, but its action has to wait. It follows within two frames of
    // resuming, so the popup's time is not begun again.
    robot.Wait(3);
    EXPECT_EQ(actions, 0);
    ASSERT_TRUE(robot.Tap("#btnResume"));
    robot.Step(2);
    EXPECT_EQ(actions, 1);
    EXPECT_FLOAT_EQ(TimeManager::TimeMultiplier(), 1);
}

TEST_F(MatchInterface, QuittingBooksTheMatchAndOpensTheMenusOnce)
{
    int lobbies = 0;
    Scenes::Register({"lobby", [&](Node&) { ++lobbies; }});
    Open();
    ASSERT_TRUE(Bat(Skill::perfect, 1));

    ASSERT_TRUE(robot.Tap("#btnPause"));
    ASSERT_TRUE(robot.Tap("#btnQuit"));
    robot.Wait(6);
    EXPECT_EQ(lobbies, 1);
    EXPECT_EQ(Match().matchResult, ZBMatch::Result::BowlingTeamWon);
    EXPECT_TRUE(Match().isCompleted);
}

TEST_F(MatchInterface, ADrinkIsPaidForAndShowsWhatItRestored)
{
    OpenAtTheCrease();
    const int price = ZBBatter::GetEnergyDrinkCost();
    // Brings the balance to one less than two drinks. With a price of 10 that is 19: the first
    // drink leaves 9, too little for another.
    User().AddCurrency(CurrencyType::CR, 2 * price - 1 - User().Get(CurrencyType::CR));
    ZBBatter& striker = Match().BattingTeam().GetStrikeBatter();
    striker.stamina = 10;
    striker.staminaMultiplier = 0.5f;
    ShowEndOfOver();

    ASSERT_TRUE(robot.Tap("#btnReplenishBatter"));
    robot.Wait(0.3f);
    EXPECT_FLOAT_EQ(striker.stamina, 25);
    EXPECT_TRUE(Reads("#batterBar", "+15"));
    EXPECT_EQ(User().Get(CurrencyType::CR), price - 1);
    EXPECT_FALSE(robot.Tap("#btnReplenishBatter"));
}

TEST_F(MatchInterface, TheEndOfAnOverNeedsNoTransitionToCountDown)
{
    User().hasCompletedTutorialPvp = true;
    Open({.matchType = ZBMatchData::eMatchType::pvpHighestScore, .balls = 12});
    const popup::EndOver request{"", &Control()};
    // The panel loses its transition before it is shown, and its countdown must run to the end all
    // the same.
    dynamic_cast<ZBUIPanelEndOver&>(*UI().GetPanel(request)).transition->GetNode().Destroy();
    UI().DismissAll();
    UI().Popup(request, Counting());

    // The two waits end 0.2 seconds before and after the limit. With no Continue button, the panel
    // has to complete on time alone.
    robot.Wait(ZBUIPanelEndOver::headToHeadSeconds - 0.2f);
    EXPECT_TRUE(Sees("#batterInfo"));
    EXPECT_FALSE(Sees("#btnContinue"));
    EXPECT_EQ(actions, 0);
    robot.Wait(0.4f);
    EXPECT_EQ(actions, 1);
}

TEST_F(MatchInterface, TheTiredBadgeGoesWithTheTiredness)
{
    User().matchesPlayed = 20;
    OpenAtTheCrease({.useConfidence = true});
    ZBBattingTeam& batting = Match().BattingTeam();
    // Gives the striker a new stamina, hands him to the batter as for a fresh ball, and tells
    // whether the badge is up.
    const auto newBall = [&](float stamina) {
        batting.GetStrikeBatter().stamina = stamina;
        Control().gameBatter->NewBall(batting.GetStrikeBatter(), batting.GetRunner(),
                                      Match().BowlingTeam().GetCurrentBowler());
        robot.Wait(0.5f);
        return Sees("#strikerMarker/#tired");
    };
    EXPECT_TRUE(newBall(1));
    EXPECT_FALSE(newBall(60));
}

// The chip that counts a change stands beside the tag, clear of its name and score, whichever side the tag is on.
TEST_F(MatchInterface, TheChipOfAChangeStandsClearOfTheNameTag)
{
    User().matchesPlayed = 20;
    OpenAtTheCrease({.useConfidence = true});
    // Both markers have parts of the same names, so each sighted part is traced up through its
    // parents to the wanted marker. A part out of sight gives no value.
    const auto partOf = [](const std::string& marker, const std::string& part) -> std::optional<ui::Rect> {
        for (const drive::Sighting& sighting : drive::Survey()) {
            for (const Node* node = sighting.element; node; node = node->Parent()) {
                if (node->name == marker && sighting.element->name == part)
                    return sighting.rect;
            }
        }
        return std::nullopt;
    };
    for (const std::string marker : {"strikerMarker", "runnerMarker"}) {
        SCOPED_TRACE(marker);
        auto* tag = [&]() -> UIStaminaConfidenceBar* {
            for (const drive::Sighting& sighting : drive::Survey()) {
                if (sighting.element->name == marker)
                    return dynamic_cast<UIStaminaConfidenceBar*>(sighting.element);
            }
            return nullptr;
        }();
        ASSERT_NE(tag, nullptr);
        tag->PlayUpdatedStamina(3, 100);
        // Ten looks, six frames apart. The one labelled 0 comes after six frames, and the one
        // labelled 54 after sixty.
        for (int frame = 0; frame < 60; frame += 6) {
            robot.Step(6);
            const auto chip = partOf(marker, "change");
            ASSERT_TRUE(chip);
            EXPECT_FALSE(chip->Overlaps(tag->CanvasRect())) << "at frame " << frame;
            for (const char* part : {"txtName", "txtScore"})
                EXPECT_TRUE(partOf(marker, part)) << part;
        }
    }
}

TEST_F(MatchInterface, ABatterOutWithoutFacingHasAStrikeRateOfZero)
{
    OpenAtTheCrease();
    const Cricketer* bowler = Match().BowlingTeam().GetCurrentBowler().GetCricketer();
    // No runs off no balls is zero divided by zero, hence the NaN. The same man as bowler and
    // fielder makes the line read "c & b".
    UI().Popup(popup::BatterOut{
        .strikeRate = std::nanf(""), .howOut = ZBBatter::HowOut::Caught, .bowler = bowler, .fielder = bowler});
    robot.Wait(1);
    EXPECT_TRUE(Reads("#strikeRate", "Strike Rate 0.0"));
    EXPECT_TRUE(Reads("#howOut", "c & b " + bowler->PrefName()));
}

TEST_F(MatchInterface, AnOutBattersCountsReadInTheSingularAfterOne)
{
    OpenAtTheCrease();
    const std::pair<int, std::vector<const char*>> cases[] = {
        {1, {"1 Ball Faced", "1 Four", "1 Six"}},
        {2, {"2 Balls Faced", "2 Fours", "2 Sixes"}},
    };
    for (const auto& [count, texts] : cases) {
        UI().Popup(popup::BatterOut{.ballsFaced = count, .fours = count, .sixes = count});
        robot.Wait(1);
        EXPECT_TRUE(Reads("#ballsFaced", texts[0])) << count;
        EXPECT_TRUE(Reads("#fours", texts[1])) << count;
        EXPECT_TRUE(Reads("#sixes", texts[2])) << count;
        UI().DismissAll();
        robot.Wait(0.5f);
    }
}

TEST_F(MatchInterface, TheBowlButtonIsThereForEachDeliveryOfThePlayers)
{
    OpenAtTheCrease({.bowlInsteadOfBat = true});
    ASSERT_TRUE(robot.Tap("#btnBowl"));
    robot.Wait(1.2f);
    EXPECT_FALSE(Sees("#btnBowl"));
    EXPECT_TRUE(Bat(Skill::idle, 2));

    OpenAtTheCrease();
    EXPECT_FALSE(Sees("#btnBowl"));
}

TEST_F(MatchInterface, TheMeterNamesTheTiming)
{
    OpenAtTheCrease();
    // The pairs sit on the edges between words: 0.9 is GREAT while 0.8999 is GOOD, and a shot
    // multiplier of 0.5 passes while 0.49 overrules even a timing of 1. The sign of rawTiming
    // chooses between early and late.
    const std::pair<StructHitBall, const char*> shots[] = {
        {{.timing = 1, .wrongShotMultiplier = 1}, "PERFECT"},
        {{.timing = 0.9f, .wrongShotMultiplier = 0.5f}, "GREAT"},
        {{.timing = 0.8999f, .wrongShotMultiplier = 1}, "GOOD"},
        {{.timing = 0.5f, .wrongShotMultiplier = 1, .rawTiming = 2}, "EARLY"},
        {{.timing = 0.2f, .wrongShotMultiplier = 1, .rawTiming = -2}, "VERY LATE"},
        {{.timing = 1, .wrongShotMultiplier = 0.49f}, "WRONG SHOT"},
    };
    for (const auto& [hit, word] : shots) {
        ZBGameBatter::OnHitBall.Raise(hit);
        robot.Wait(0.5f);
        EXPECT_TRUE(Reads("#txtValue", word)) << word;
    }
    robot.Wait(2);
    EXPECT_FALSE(Sees("#txtValue"));
}

TEST_F(MatchInterface, TheRingOnTheBallGrowsWhenAShotNowWouldBePerfectAndStaysAfterTheShot)
{
    // The player bowls, so no delivery comes to report its own timing.
    OpenAtTheCrease({.bowlInsteadOfBat = true});
    const Node& ring = *UI().Find("indicatorImage");
    const auto report = [](float timing, bool isShown) {
        ZBGameBatter::OnFinishPoweringUp.Raise({.timing = timing, .timingRaw = 1, .showBallTiming = isShown});
    };

    report(1, false);
    robot.Step();
    EXPECT_FALSE(ring.IsActiveInHierarchy()) << "only while the assist is on";
    // The ring grows before the timing is full: 0.84 doubles it and 0.8 does not, so the threshold
    // lies between them. Going down the list also shows that it shrinks back.
    const std::pair<float, float> scales[] = {{0.84f, 2}, {0.8f, 1}, {0.2f, 1}};
    for (const auto& [timing, scale] : scales) {
        report(timing, true);
        EXPECT_TRUE(ring.IsActiveInHierarchy()) << timing;
        EXPECT_FLOAT_EQ(ring.LocalScale().x, scale) << timing;
    }

    ZBGameBatter::OnHitBall.Raise({.timing = 0.9f, .wrongShotMultiplier = 1});
    robot.Wait(0.9f);
    EXPECT_TRUE(ring.IsActiveInHierarchy()) << "a second after the shot";
    robot.Wait(0.2f);
    EXPECT_FALSE(ring.IsActiveInHierarchy());

    report(1, true);
    // No frame is stepped before the check, so the event itself must hide the ring, in spite of a
    // timing of 1.
    ZBGameBatter::OnHitBall.Raise({.timing = 1, .wrongShotMultiplier = 0.4f});
    EXPECT_FALSE(ring.IsActiveInHierarchy()) << "a wrong shot hides it at once";
}

TEST_F(MatchInterface, EachZoneHasTheColourOfAShotAimedAtIt)
{
    using Hexagon = UIGameplayBattingHexagon;
    Open();
    Control().Debug_ToggleHexagons();
    Node& hexagon = *Scenes::Root().GetInChildren<Hexagon>();
    for (int hand = 0; hand < 2; ++hand) {
        Control().Debug_SwitchBatterHand();
        ASSERT_TRUE(player.AwaitDelivery());
        robot.Step(2);
        for (const ShotPlaces zone : Hexagon::zones) {
            // Takes the road of a player's aim: the middle of the zone gives a direction, the
            // direction a shot, and the shot is then adjusted for the batter's hand.
            const ShotPlaces shot = ZBGameBatter::GetShotAdjustedForHand(
                ZBGameBatter::GetShotFromDirection(Hexagon::MiddleOf(zone)), Control().gameBatter->RightHanded());
            const bool isBest = ZBGameBatter::GetShotSuitability(*Control().gameBall, shot) == 1;
            const auto& fill = *hexagon.Find(EnumName(zone))->GetInChildren<gfx::MeshRenderer>();
            EXPECT_TRUE(fill.IsActiveInHierarchy());
            // This fails on both mistakes, a best zone without the colour and a lesser zone with
            // it.
            EXPECT_EQ(fill.material.color == Hexagon::good, isBest) << EnumName(zone);
        }
        ASSERT_TRUE(Bat(Skill::perfect, 1));
    }
}

TEST_F(MatchInterface, ALostMatchSkipsThePlayerOfTheMatch)
{
    OpenAtTheCrease();
    Control().Debug_Lose();
    robot.Step(5);
    // Too soon.
    robot.Tap(Vec2(300, 600));
    robot.Wait(1);
    EXPECT_TRUE(Reads("#txtWinLoss", "DEFEAT"));
    EXPECT_TRUE(Sees("#pageResult"));
    // The first tap goes from the result straight to the scorecard. The second must leave it up,
    // as no page follows.
    for (int tap = 0; tap < 2; ++tap) {
        robot.Tap(Vec2(300, 600));
        robot.Wait(1);
        EXPECT_TRUE(Sees("#pageScorecard"));
    }
}

TEST_F(MatchInterface, AGuidedBallWaitsForAShotIntoATaughtZone)
{
    Open({.testTutorial = true});
    const ZBGameTutorial& tutorial = *Control().tutorial;
    // Angles are mirrored between the hands. A right-hander gets -1, so the swing below goes to
    // 100 degrees, a side that the lesson does not accept.
    const int offSide = Control().gameBatter->RightHanded() ? -1 : 1;
    ASSERT_TRUE(player.AwaitDelivery());

    player.Swing(-100 * offSide, false);
    robot.Wait(3);
    EXPECT_EQ(Shown(), "ZBUITutorialPanel_FirstBall");
    EXPECT_EQ(Control().CurrentState(), State::BallDelivery);

    // The hand shows a shot that counts.
    robot.Tap(dynamic_cast<ui::Element&>(*UI().Panel()->Find("pointer")).CanvasPosition());
    robot.Wait(0.5f);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(tutorial.CurrentStage(), Stage::SecondBall);
}

TEST_F(MatchInterface, ALiftThatPlaysNoShotLeavesTheLessonUp)
{
    Open({.testTutorial = true});
    ASSERT_TRUE(player.AwaitDelivery());
    robot.Wait(3);
    ZBGameBatter& batter = *Control().gameBatter;

    // The finger starts in a taught zone and slides off into the sky.
    batter.PressShotButton(batter.transform->Position() + Vec3(-4, 0, 0));
    // A second press without a lift moves the aim, as a drag does. This point is 40 up and 200
    // away, so the lift has no shot to play.
    batter.PressShotButton(Vec3(0, 40, 200));
    batter.LiftShotButton({});
    robot.Step(5);
    EXPECT_EQ(Shown(), "ZBUITutorialPanel_FirstBall");
}

TEST_F(MatchInterface, ASixReadsHowFarItFlewHoweverFar)
{
    OpenAtTheCrease();
    UI().Popup(popup::Sixer{{6, Vec3(0, 0, 485) / ZBUISixerPanel::convertToMetres, &Control()}});
    robot.Wait(0.8f);
    EXPECT_TRUE(Reads("#txtSixDistance", "485.0m"));
}

TEST_F(MatchInterface, TheMatchDetailsSayTheTargetInWordsBesideTheNumbers)
{
    OpenAtTheCrease();
    UI().Popup(popup::MatchDetails{"150 RUNS FROM\n120 BALLS", nullptr, nullptr, 150, 120});
    robot.Wait(3);
    EXPECT_TRUE(Reads("#ZBUIGamePopup_MatchDetails/#text", "150 RUNS FROM\n120 BALLS"));
    EXPECT_TRUE(Reads("#txtRuns", "150"));
    EXPECT_TRUE(Reads("#txtBalls", "120"));
}

// The last ball of a chase, as a resumed match may be: every word beside a count of one reads in the singular.
TEST_F(MatchInterface, ACountOfOneReadsInTheSingular)
{
    // The target is one more than the opponent made.
    Open({.target = 1, .balls = 1});
    // The opening popups are gone through one at a time, since OpenAtTheCrease would dismiss the
    // details before they were read.
    ASSERT_TRUE(robot.Until([&] { return Shown() == "ZBUIIntroMatchOpponentPanel"; }));
    robot.Wait(1);
    ASSERT_TRUE(robot.Tap("#ZBUIIntroMatchOpponentPanel/#button"));
    ASSERT_TRUE(robot.Until([&] { return Shown() == "ZBUIGamePopup_MatchDetails"; }));
    robot.Wait(3);
    EXPECT_TRUE(Reads("#ZBUIGamePopup_MatchDetails/#text", "2 RUNS FROM\n1 BALL"));
    EXPECT_TRUE(Reads("#ZBUIGamePopup_MatchDetails/#txtRunsUnit", "Runs"));
    EXPECT_TRUE(Reads("#ZBUIGamePopup_MatchDetails/#txtBallsUnit", "Ball"));

    UI().DismissAll();
    // The counts are swapped: 2 runs and 1 ball before, 1 run and 2 balls now, so each unit is
    // seen in both forms.
    UI().Popup(popup::MatchDetails{"", nullptr, nullptr, 1, 2});
    robot.Wait(3);
    EXPECT_TRUE(Reads("#ZBUIGamePopup_MatchDetails/#txtRunsUnit", "Run"));
    EXPECT_TRUE(Reads("#ZBUIGamePopup_MatchDetails/#txtBallsUnit", "Balls"));

    UI().DismissAll();
    Match().GetInning().runsLeft = 1;
    robot.Wait(0.5f);
    ASSERT_TRUE(robot.Tap("#btnPause"));
    robot.Wait(1);
    EXPECT_TRUE(Reads("#pauseMatchDetailsBasic", "Run needed"));
    EXPECT_TRUE(Reads("#pauseMatchDetailsBasic", "Ball left"));
    ASSERT_TRUE(robot.Tap("#btnResume"));

    // The player of a match won with the ball.
    Open({.target = 20, .balls = 12, .bowlInsteadOfBat = true});
    robot.Step(5);
    ZBBowler& bowler = Match().BowlingTeam().GetCurrentBowler();
    bowler.wickets = bowler.runsGiven = 1;
    Control().Debug_Win();
    robot.Wait(2);
    robot.Tap(Vec2(300, 600));
    robot.Wait(1);
    ASSERT_TRUE(Sees("#pageManOfMatch"));
    EXPECT_TRUE(Reads("#manOfMatchBowler", "Wicket"));
    EXPECT_TRUE(Reads("#manOfMatchBowler", "Run"));
}

// The last man out is still the striker, since nobody comes in after him.
TEST_F(MatchInterface, TheScorecardMarksNobodyOutAsStillIn)
{
    OpenAtTheCrease();
    ZBMatch& match = Match();
    // Each turn takes the striker's wicket. CheckNextBatter comes last, as it sends in the man who
    // is out next. The limit of 20 stops the loop if the side is not all out by then.
    for (int ball = 0; ball < 20 && !match.BattingTeam().AllOut(); ++ball) {
        Inning& inning = match.GetInning();
        match.StartBallPlacement();
        match.PlayBall(inning, 0, ZBMatch::BallResult::Wicket);
        match.Bowled(inning, match.BowlingTeam().GetCurrentBowler().GetCricketer());
        match.CheckNextBatter();
    }
    const ZBBattingTeam& batting = match.BattingTeam();
    ASSERT_TRUE(batting.GetStrikeBatter().IsOut());
    Control().Debug_Lose();
    robot.Wait(2);
    robot.Tap(Vec2(300, 600));
    robot.Wait(1);
    ASSERT_TRUE(Sees("#pageScorecard"));
    for (int row = 0; row < Count(batting.batters); ++row) {
        const std::string marker = fmt::format("#pageScorecard/#players[{}]/#imgNotOut", row);
        // The mark must follow each batter's own state and not who holds the strike, so its
        // absence is checked too.
        EXPECT_EQ(Sees(marker), !batting.batters[row].IsOut()) << row;
    }
}

TEST_F(MatchInterface, AShotAtTheInstantOfTheFreezeLeavesNoLessonBehind)
{
    OpenAtTheCrease({.testTutorial = true});
    // The freeze asks for the lesson and the shot follows with no frame between, so the request
    // has to be taken back before the queue shows it.
    ASSERT_TRUE(Control().tutorial->SlowdownTimeToHitBall(true));
    Control().tutorial->AfterShotPlayed(*Control().gameBatter);
    robot.Step(5);
    EXPECT_FALSE(UI().Panel());
}

TEST_F(MatchInterface, ANewPlayerIsSparedTheHardestDeliveries)
{
    OpenAtTheCrease();
    const auto bowled = [&] {
        return Control().tutorial->OverrideBowlerPlacement(ZBGameBowler::GetBall(BallPitchPoint::SpinYorkerOff)).id;
    };
    User().matchesPlayed = 3;
    EXPECT_EQ(bowled(), BallPitchPoint::SpinHalfway);
    // Four matches played is the limit: with three the ball becomes SpinHalfway, with four it
    // comes back unchanged.
    User().matchesPlayed = 4;
    EXPECT_EQ(bowled(), BallPitchPoint::SpinYorkerOff);
}

} // namespace
} // namespace luminars
