#include "data/sheet_series.h"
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

    void Tap(std::string_view target)
    {
        EXPECT_EQ(robot.Tap(target).error, "");
        robot.Step(2);
    }
};

TEST_F(SeriesScreens, PlayNeverStartsAMatchOfTheSeriesShownBefore)
{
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
    for (int press = 0; press < 4; ++press)
        robot.PressKey(Key::Escape);
    EXPECT_TRUE(Robot::Sees("#view_TierList"));
    EXPECT_FALSE(Robot::Sees("#btnBack"));
}

TEST_F(SeriesScreens, ASeriesOnTheMapIsStartedOnlyByPlay)
{
    Menus().menuSystem->GoToMenu(Menu_SeriesMap);
    robot.Wait(1.5f);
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
    Menus().PopupMatchDetails({}, {}, 0, [&starts] { ++starts; });
    EXPECT_EQ(starts, 1);
    Tap("#Menu_PopupMatchDetails/#btnBack");
    EXPECT_TRUE(IsOn(Menu_MainHubScreen));
    EXPECT_EQ(starts, 1);
}

TEST_F(SeriesScreens, PlayNowFollowsTheServersSwitches)
{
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
