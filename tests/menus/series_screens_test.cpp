/*
 * Plays through the screens that lead to a match: the list of series with its tiers, the map, the
 * details popup and play now. Progress is written straight into the save data, a screen is opened
 * on it, and the robot's taps are checked against what is seen, which match was started and how
 * far the tutorial has come. The tutorial tests switch "ftue" on for themselves.
 */
#include "data/sheet_series.h"
#include "drive/inspect/survey.h"
#include "match/zb_match.h"
#include "services/zb_server_settings.h"
#include "support/menus_fixture.h"

namespace luminars {
namespace {

using enum ScreenType;
using drive::Robot;

class SeriesScreens : public MenusFixture {
protected:
    void SetUp() override { Start(); }

    // Compares the error text and not just success, so a failed tap reports its reason. The two
    // steps let the tap take effect before the next check.
    void Tap(std::string_view target)
    {
        EXPECT_EQ(robot.Tap(target).error, "");
        robot.Step(2);
    }
};

TEST_F(SeriesScreens, PlayNeverStartsAMatchOfTheSeriesShownBefore)
{
    // The first series is opened and left so that its record could linger. After the second is
    // opened, play must start the first match of series 1.
    Menus().GoToChallenges(Progress().StartSeries(ZBData::series[0]));
    robot.Wait(1);
    Menus().GoBack();
    Menus().GoToChallenges(Progress().StartSeries(ZBData::series[1]));
    robot.Wait(1);
    robot.PressKey(Key::Escape);
    Tap("#playMatchButton");
    EXPECT_EQ(ZBMatchTracker::currentMatchTrackerData.match->id, ZBData::series[1].GetMatches()[0]->id);
}

TEST_F(SeriesScreens, PagingStopsAtTheFirstAndTheLastTier)
{
    Menus().GoToChallenges();
    robot.Wait(1);
    Tap("#btnPrevTier");
    EXPECT_TRUE(Robot::Sees("\"Bronze\""));
    EXPECT_TRUE(Robot::Sees("\"Beginner I\""));
    // The presses are not checked one by one. What counts is that paging rests on the last tier,
    // which has no series to list.
    for (int page = 0; page < 7; ++page)
        Tap("#btnNextTier");
    EXPECT_TRUE(Robot::Sees("\"Gold II\""));
    EXPECT_TRUE(Robot::Sees("#noSeries"));
}

// The tutorial series ends its group, and its mark is no tier to page on from.
TEST_F(SeriesScreens, NextFromTheWholeListIsTheFirstTier)
{
    Progress().StartSeries(ZBData::series[0]);
    Menus().GoToChallenges();
    robot.Wait(1);
    EXPECT_TRUE(Robot::Sees("#txtTierName/\"All series\""));
    Tap("#btnNextTier");
    EXPECT_TRUE(Robot::Sees("#txtTierName/\"Bronze\""));
    Tap("#btnNextTier");
    EXPECT_TRUE(Robot::Sees("#txtTierName/\"Silver I\""));
}

TEST_F(SeriesScreens, ATutorialMatchKeepsThePlayerOnTheScreen)
{
    ZBServerSettings::Override("ftue", "true");
    Progress().tutorialProgress = TutorialProgress::PlayThirdMatch;
    Menus().GoToChallenges(Progress().StartSeries(ZBData::series[0]));
    robot.Wait(1);
    // One press could only prove that the nearest step back is blocked, so the key is pressed
    // several times.
    for (int press = 0; press < 4; ++press)
        robot.PressKey(Key::Escape);
    EXPECT_TRUE(Robot::Sees("#view_TierList"));
    EXPECT_FALSE(Robot::Sees("#btnBack"));
}

// A coach's prompt that the player has seen through, or a tutorial match that was started, is on disk at once: a kill
// brings neither back.
TEST_F(SeriesScreens, ATutorialStepFinishedHereSurvivesAKill)
{
    using Step = TutorialProgress;
    // One tutorial step with the progress it needs, the prompt to wait for and the control that
    // finishes it. Where a match is to be started, the play button serves as both.
    struct Case {
        Step step;
        int matchesWon; // of the tutorial series
        bool isPrizeClaimed;
        const char* prompt;
        const char* tap;
    };
    const char* play = "#selectedMatchDetails/#btnPlay";
    const Case cases[] = {
        {Step::AfterSeriesRewardGoBack, 0, false, "\"Let's go to the next series!\"", "#buttonToDisplay"},
        {Step::AfterSecondSeriesGoToSeasons, 3, true, "\"SEASONS are ready to play!\"", "#buttonToDisplay"},
        {Step::GetSeriesReward, 3, false, "\"We got a prize!\"", "#FTUE_ClaimPrize/#button"},
        {Step::PlayNextMatch, 0, false, play, play},
        {Step::PlayThirdMatch, 1, false, play, play},
        {Step::PlayFinalMatch, 2, false, play, play},
    };
    // The cases share one save file. Each sets the step and clears the series progress, because
    // Start brings back what the case before has saved.
    for (const auto& [step, matchesWon, isPrizeClaimed, prompt, tap] : cases) {
        SCOPED_TRACE(EnumName(step));
        Start();
        ZBServerSettings::Override("ftue", "true");
        Progress().tutorialProgress = step;
        Progress().trophiesProgress.wins = 1; // seasons can be played
        Progress().currentSeriesProgress.clear();
        Progress().seriesComplete.clear();
        const ZBSeries& series = ZBData::series.S0101();
        const SeriesProgressPtr record = Progress().StartSeries(series);
        // With matchesWon at 3 the loop fills the whole tutorial series, which is then marked
        // complete. With 0 it does not run and the series is merely started.
        while (record->nextMatchIndex < matchesWon)
            record->starsEarned[record->nextMatchIndex++] = {0, 1, 2};
        if (record->IsSeriesComplete())
            Progress().CompleteSeries(series);
        record->did = isPrizeClaimed;
        // Puts the old step on disk. The last check can then pass only if the game itself saves
        // after the tap.
        ZBMainData::SaveFile();
        // With the prize claimed, the prompt is looked for on the list of series; otherwise it
        // belongs to the series itself.
        if (isPrizeClaimed)
            Menus().GoToChallenges();
        else
            Menus().GoToChallenges(record);
        ASSERT_TRUE(robot.Until([&] { return Robot::Sees(prompt); }, 5)) << drive::Dump();
        robot.Wait(0.5f);
        Tap(tap);
        // Steps are compared by their order in the enum, so a tap may move the tutorial on by more
        // than one.
        ASSERT_GT(Progress().tutorialProgress, step);
        // Starts again without saving first, as after a kill: a step held only in memory would be
        // lost here.
        Start();
        EXPECT_GT(Progress().tutorialProgress, step);
    }
}

TEST_F(SeriesScreens, ASeriesOnTheMapIsStartedOnlyByPlay)
{
    Menus().menuSystem->GoToMenu(Menu_SeriesMap);
    robot.Wait(1.5f);
    // Selecting a node only shows the details. The record of the series is made by the play
    // button.
    Tap("#nodes[0]");
    robot.Wait(1);
    EXPECT_FALSE(Progress().HasStartedSeries(ZBData::series[0]));
    Tap("#selectedMatchDetails/#btnPlay");
    EXPECT_TRUE(Progress().HasStartedSeries(ZBData::series[0]));
    EXPECT_EQ(ZBMatchTracker::currentMatchTrackerData.genre, ZBMatchTracker::ZBMatchGenre::StarChallenges);
}

TEST_F(SeriesScreens, TheDetailsPopupStartsItsMatchAsItOpens)
{
    int starts = 0;
    // The callback runs while the popup opens, before anything is tapped. Leaving the popup must
    // not run it a second time.
    Menus().PopupMatchDetails({}, {}, 0, [&starts] { ++starts; });
    EXPECT_EQ(starts, 1);
    Tap("#Menu_PopupMatchDetails/#btnBack");
    EXPECT_TRUE(IsOn(Menu_MainHubScreen));
    EXPECT_EQ(starts, 1);
}

TEST_F(SeriesScreens, PlayNowFollowsTheServersSwitches)
{
    // Both switches change between the rounds. With pn_e2 off and pn_t2 on, exhibition and
    // tournaments are both closed and the trophy room is open, so tournaments go with pn_e2. Teams
    // stay open in both rounds.
    for (const bool hasExhibition : {true, false}) {
        ZBServerSettings::Override("pn_e2", hasExhibition ? "true" : "false");
        ZBServerSettings::Override("pn_t2", hasExhibition ? "false" : "true");
        Menus().GoToPlayNow();
        robot.Wait(1);
        EXPECT_EQ(Robot::Sees("#btnExhibition/#disabled"), !hasExhibition);
        EXPECT_EQ(Robot::Sees("#btnTournaments/#disabled"), !hasExhibition);
        EXPECT_FALSE(Robot::Sees("#btnTeams/#disabled"));
        EXPECT_EQ(Robot::Sees("#btnTrophyRoom/#disabled"), hasExhibition);
        Menus().GoBack();
    }
}

} // namespace
} // namespace luminars
