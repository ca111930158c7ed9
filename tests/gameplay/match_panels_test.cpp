/*
 * Puts the match's panels on screens of three shapes and lets the layout audit look for faults in
 * each. A test brings up a panel, by a popup request or by tapping its way there, and Look waits
 * for it to settle and expects the audit to find nothing. Show also notes the name of each panel,
 * so that the first test can compare the notes with the control's templates at its end. The later
 * tests fill the panels with the longest names and watch for tags that run into the timing meter.
 */
#include "core/master_cricketer_list.h"
#include "core/zb_util.h"
#include "data/sheet_series.h"
#include "drive/inspect/audit.h"
#include "drive/inspect/survey.h"
#include "engine/host/screen.h"
#include "gameplay/tutorial/zb_ui_tutorial_panel.h"
#include "gameplay/ui/ui_batting_timing_meter.h"
#include "gameplay/ui/ui_debug_panel.h"
#include "gameplay/ui/ui_stamina_confidence_bar.h"
#include "match/download_match_data.h"
#include "meta/zb_series.h"
#include "meta/zb_series_progress.h"
#include "support/match_scene_fixture.h"
#include "support/services_start_up.h"

#include <gmock/gmock.h>
#include <set>

namespace luminars {
namespace {

using testing::IsEmpty;

class MatchPanels : public MatchSceneFixture, public testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override
    {
        MatchSceneFixture::SetUp();
        Screen::SetSize(GetParam());
    }

    // The size is not tied to the scene, so it is put back for the tests that run afterwards.
    void TearDown() override { Screen::SetSize(Screen::defaultSize); }

    static ZBUIControl& UI() { return *Control().uiControl; }

    void Look(const std::string& what)
    {
        // The audit sees one moment only, so the panel needs this time to finish appearing. A
        // shorter wait could judge it half way in.
        robot.Wait(1.3f);
        EXPECT_THAT(drive::Audit(), IsEmpty()) << what;
    }

    void Show(const PopupRequest& request)
    {
        // A panel that is still up would hold the new request in the queue, and the audit would
        // judge the old one.
        UI().DismissAll();
        UI().Popup(request);
        Look(PanelName(request));
        shown.insert(PanelName(request));
    }

    void TapAndLook(const char* target, const std::string& what)
    {
        // A failed ASSERT leaves only this helper. The calling test goes on, so its later looks
        // may fail as well.
        ASSERT_TRUE(robot.Tap(target)) << target;
        Look(what);
    }

    std::set<std::string> shown;
};

TEST_P(MatchPanels, EveryPanelFitsTheScreen)
{
    ZBUtil::SetDebugMode(true);
    User().matchesPlayed = 20;
    Open({.target = 150, .balls = 60, .useConfidence = true});
    ASSERT_TRUE(Bat(drive::Skill::good, 5));
    ASSERT_TRUE(robot.Until([&] { return UI().Panel() && UI().Panel()->name == "ZBUIWaitPanel"; }));

    ZBGameControl* control = &Control();
    const auto match = control->match;
    const ZBBatter& batter = match->BattingTeam().GetStrikeBatter();
    const ZBBowler& bowler = match->BowlingTeam().GetCurrentBowler();
    const Cricketer* fielder = match->BowlingTeam().GetKeeper();
    // The figures of the batter who is out agree with each other: 11 fours and 10 sixes make 104,
    // and 104 runs from 61 balls are a strike rate of 170.5.
    const std::vector<PopupRequest> requests{
        popup::Wait{},
        popup::Text{"Switched to Bowler"},
        popup::IntroMatchOpponent{match},
        popup::IntroMatchPvP{match, "Get the highest score in 12 balls"},
        popup::MatchDetails{"150 RUNS FROM\n120 BALLS", nullptr, nullptr, 150, 120},
        popup::Four{{4, {}, control}},
        popup::Sixer{{6, {0, 0, 71}, control}},
        popup::BatterOut{batter.GetCricketer(), 104, 61, 170.5f, ZBBatter::HowOut::Caught, bowler.GetCricketer(),
                         fielder, 11, 10},
        popup::NewBatter{batter.myCricketerData},
        popup::BattervBowler{batter.GetCricketer(), bowler.GetCricketer()},
        popup::PvpLoading{"Waiting for opponent... "},
        popup::PvpDisconnected{},
        popup::LoadingExitMatch{},
    };
    for (const PopupRequest& request : requests)
        Show(request);
    for (const auto step : ZBUITutorialPanel::Steps())
        Show(popup::Tutorial{step});

    // It would be gone by the time Show looked.
    UI().DismissAll();
    UI().Popup(popup::RunsSmall{"3", control});
    robot.Wait(0.6f);
    EXPECT_TRUE(robot.Sees("#ZBUIRunsSmallPanel"));
    EXPECT_THAT(drive::Audit(), IsEmpty());
    // Show was passed over for this panel, so its name is noted by hand.
    shown.insert(UI().Panel()->name);

    Show(popup::EndOver{match->GetCurrentSituationText(), control});
    Look("EndOverInfo");
    TapAndLook("\"Scores\"", "EndOverScores");
    TapAndLook("\"Teams\"", "EndOverTeams");

    UI().DismissAll();
    TapAndLook("#btnPause", "Pause");
    TapAndLook("#btnScorecard", "PauseScorecard");
    ASSERT_TRUE(robot.Tap("\"Win\""));
    Look("GameOverResult");
    shown.insert(UI().Panel()->name);
    TapAndLook("300,600", "GameOverManOfMatch");
    TapAndLook("300,600", "GameOverScorecard");

    // Checks that nothing was left out: a template added to the control fails here until a step
    // above brings its panel up and notes it.
    for (const auto& [name, panelTemplate] : UI().panelTemplates)
        EXPECT_TRUE(shown.contains(name)) << name;
}

TEST_P(MatchPanels, HeadToHeadAndBowlingFitTheScreen)
{
    User().hasCompletedTutorialPvp = true;
    Open({.matchType = ZBMatchData::eMatchType::pvpHighestScore, .balls = 12});
    ASSERT_TRUE(Bat(drive::Skill::good, 5));
    ASSERT_TRUE(robot.Until([&] { return Control().CurrentState() == State::StartNextBall; }));
    Look("HeadToHead");
    // The sixth ball after the first five completes the over, which brings up the panel that shows
    // the waiting time.
    ASSERT_TRUE(Bat(drive::Skill::good, 1));
    ASSERT_TRUE(robot.Until([&] { return robot.Sees("#txtWaitingTime"); }));
    Look("HeadToHeadEndOver");

    Open({.target = 20, .balls = 12, .bowlInsteadOfBat = true});
    // Taps through whatever comes before the player may place a ball, and audits the screen after
    // each tap.
    while (Control().CurrentState() != State::BallPlacing)
        TapAndLook("300,600", "Bowling");
    EXPECT_TRUE(robot.Sees("#btnBowl"));
}

TEST_P(MatchPanels, StarsAndQuestsFitThePausePanel)
{
    using Genre = ZBMatchTracker::ZBMatchGenre;
    ASSERT_TRUE(SignInAndWait() && LoadEverythingAndWait());
    TestMatch{}.Prepare();
    // The match prepared just above has to exist by now, because SetupMatch is given its team. The
    // series' match is copied first, so the setup works on the copy and not on the series' own
    // data.
    const auto series = ZBMainData::file->progressData.StartSeries(ZBData::series.All().front());
    const auto definition = DownloadMatchData::MakeCopyOfMatchData(*series->GetNextMatch());
    ZBMatchTracker::SetCurrentGenre(DownloadMatchData::SetupMatch(*definition, Match().GetMyTeam()));
    ZBMatchTracker::SetCurrentMatchData(definition);
    // This replaces the genre that SetupMatch returned, and must come before the scene opens so
    // that the details show the stars.
    ZBMatchTracker::SetCurrentGenre(Genre::StarChallenges);
    OpenTrackedMatch();
    robot.Wait(1);
    TapAndLook("300,600", "SeriesTarget");
    EXPECT_TRUE(robot.Sees("#ZBUIGamePopup_MatchDetails/#stars"));
    UI().debugPanel->Show();
    Look("PauseStars");
    EXPECT_TRUE(robot.Sees("#pauseMatchDetails"));
    EXPECT_FALSE(robot.Sees("#quests"));

    Open();
    // The genre is changed only after the scene has opened, and the pause panel must still choose
    // the quests from it.
    ZBMatchTracker::SetCurrentGenre(Genre::Trophy);
    UI().debugPanel->Show();
    Look("PauseQuests");
    EXPECT_TRUE(robot.Sees("#quests"));
    EXPECT_FALSE(robot.Sees("#pauseMatchDetails"));
}

// The longest names of the roster, in every place that tells how a batter was out.
TEST_P(MatchPanels, TheLongestNamesAreReadWhole)
{
    constexpr int longBatter = 839;
    constexpr int longFielder = 370;
    constexpr int longBowler = 545;
    Open({.target = 150, .balls = 60});
    ASSERT_TRUE(Bat(drive::Skill::good, 1));
    ASSERT_TRUE(robot.Until([&] { return UI().Panel() && UI().Panel()->name == "ZBUIWaitPanel"; }));
    UI().DismissAll();
    ZBMatch& match = Match();
    Inning& inning = match.GetInning();
    // Swapping the id gives the batter at the crease a long name. The wicket is then taken in the
    // match itself, so the scorecards read the names from there.
    inning.battingTeam.GetStrikeBatter().id = longBatter;
    match.StartBallPlacement();
    match.PlayBall(inning, 0, ZBMatch::BallResult::Wicket);
    match.CaughtOut(inning, MasterCricketerList::GetCricketer(longFielder),
                    MasterCricketerList::GetCricketer(longBowler));
    const ZBBatter& out = inning.battingTeam.LastBatterOut();
    // Makes sure that the long name really reached the batter's record before the panels are
    // judged.
    ASSERT_EQ(out.GetWhoHelpedOutMe(), MasterCricketerList::GetCricketer(longFielder)->PrefName());

    Show(popup::BatterOut{.batter = out.GetCricketer(),
                          .howOut = ZBBatter::HowOut::Caught,
                          .bowler = MasterCricketerList::GetCricketer(longBowler),
                          .fielder = MasterCricketerList::GetCricketer(longFielder)});
    UI().DismissAll();
    Show(popup::EndOver{"", &Control()});
    TapAndLook("\"Scores\"", "EndOverScores");
    UI().DismissAll();
    TapAndLook("#btnPause", "Pause");
    TapAndLook("#btnScorecard", "PauseScorecard");
    UI().debugPanel->Hide();
    Control().Debug_Lose();
    Look("GameOverResult");
    TapAndLook("300,600", "GameOverScorecard");
    EXPECT_TRUE(robot.Sees("#pageScorecard"));
}

// The longest display names, over the players and along the score bar.
TEST_P(MatchPanels, TheLongestNamesFitTheMarkersAndTheScoreBar)
{
    Open({.target = 150, .balls = 60});
    ASSERT_TRUE(Bat(drive::Skill::good, 1));
    ASSERT_TRUE(robot.Until([&] { return UI().Panel() && UI().Panel()->name == "ZBUIWaitPanel"; }));
    ZBMatch& match = Match();
    // The ids change between two balls. The ball played next gives the markers and the score bar
    // occasion to take up the new names.
    match.BattingTeam().GetStrikeBatter().id = 370;
    match.BattingTeam().GetRunner().id = 552;
    match.BowlingTeam().GetCurrentBowler().id = 545;
    ASSERT_TRUE(Bat(drive::Skill::good, 1));
    ASSERT_TRUE(robot.Until([&] { return UI().Panel() && UI().Panel()->name == "ZBUIWaitPanel"; }));
    Look("Markers");
    EXPECT_TRUE(robot.Sees("#strikerMarker"));
    EXPECT_TRUE(robot.Sees("#striker"));
}

// The striker's tag may rise to the top of the picture as the view follows him, where the timing meter and its word
// show as he plays: there it fades rather than lie under them.
TEST_P(MatchPanels, NoMarkerLiesUnderTheTimingMeter)
{
    Open({.target = 150, .balls = 60});
    std::vector<std::string> covered;
    // This robot's step moves the engine and then surveys the picture, so an overlap that lasts a
    // single frame while the match is played is caught too.
    drive::Robot watching{[&] {
        application.GetEngine().Step();
        std::vector<ui::Rect> meter, tags;
        for (const drive::Sighting& sighting : drive::Survey()) {
            ui::Element& element = *sighting.element;
            if (element.GetInParents<UIBattingTimingMeter>() && (element.name == "bar" || element.name == "txtValue"))
                meter.push_back(sighting.VisiblePart());
            if (element.name == "txtName" && element.GetInParents<UIStaminaConfidenceBar>())
                tags.push_back(sighting.VisiblePart());
        }
        for (const ui::Rect& tag : tags) {
            for (const ui::Rect& part : meter) {
                if (const ui::Rect shared = tag.Intersection(part); !shared.IsEmpty())
                    covered.push_back(
                        fmt::format("step {}: {:.0f}x{:.0f}", Clock::StepCount(), shared.size.x, shared.size.y));
            }
        }
    }};
    ASSERT_TRUE(drive::MatchRobot(watching, drive::Skill::perfect, 7).Play(6));
    // Failing only here lists each overlap with its step and size, instead of stopping at the
    // first.
    EXPECT_THAT(covered, IsEmpty());
}

// The shapes are 16:9, 4:3 and a wide one of about 21:9. The width alone names each case, and test
// names must differ, so a new shape needs a width not used yet.
INSTANTIATE_TEST_SUITE_P(Shapes, MatchPanels,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2560, 1080)),
                         [](const auto& size) { return std::to_string(size.param.x); });

} // namespace
} // namespace luminars
