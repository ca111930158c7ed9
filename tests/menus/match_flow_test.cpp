/*
 * Checks what happens to the save when a match is started, finished, left or resumed, and that
 * rewards, losses and loans count once. Begin and End stand in for the match scene by writing the
 * tracker's record and saving, so that a following Start sees what a killed game would leave.
 * FinishedMatchFlow is the step that pays out, and calling it again must pay nothing.
 */
#include "data/sheet_series.h"
#include "engine/scene/scenes.h"
#include "match/download_match_data.h"
#include "match/zb_match.h"
#include "meta/zb_pack.h"
#include "services/zb_server_settings.h"
#include "support/menus_fixture.h"

namespace luminars {
namespace {

using enum ScreenType;
using Genre = ZBMatchTracker::ZBMatchGenre;

class MatchFlowTest : public MenusFixture {
protected:
    // The live record of the match in hand. The save has its own copy in Progress(), which changes
    // only when this one is assigned to it.
    static auto& Record() { return ZBMatchTracker::currentMatchTrackerData; }

    // As the match scene leaves it, without being played.
    static void Begin(Genre genre, const ZBMatchData& definition)
    {
        // Clears the previous match first, so a test can begin several in a row. The match is
        // built from the record's own copy of the definition, and the record goes into the
        // progress before the save, which therefore holds a match with no result.
        Record().Clear();
        ZBMatchTracker::SetCurrentGenre(genre);
        Record().matchData = DownloadMatchData::MakeCopyOfMatchData(definition);
        Record().match = DownloadMatchData::GetMatchFromSheet(*Record().matchData);
        Progress().currentMatchTrackerData = Record();
        ZBMainData::SaveFile();
    }

    static void End(bool isWon)
    {
        // The result has to be in place before MatchComplete books it, and the save comes last so
        // that a restart finds the match already booked.
        Record().match->matchResult = isWon ? ZBMatch::Result::BattingTeamWon : ZBMatch::Result::BowlingTeamWon;
        ZBMatchTracker::MatchComplete(Record().match);
        ZBMainData::SaveFile();
    }

    // The first loan player in the squad. There must be one, since the found position is
    // dereferenced unchecked.
    static CricketerPtr Loanee() { return *std::ranges::find_if(Squad().cricketersList, &CricketerModified::loaner); }
};

TEST_F(MatchFlowTest, RestartsNeitherBookNorPayAMatchAgain)
{
    Start();
    ZBMatchData first = *Progress().StartSeries(ZBData::series[0])->GetNextMatch();
    first.rewardCash = 70;
    Begin(Genre::StarChallenges, first);
    End(true);
    // Read after the win is booked but before the results flow has paid, so the 70 is still to
    // come.
    const int cash = User().Get(CurrencyType::CR);

    // Two restarts on the results screen: booking the win again would raise the count to 2 or 3
    // and move the series on further.
    Start("new-club", Menu_Results);
    Start("new-club", Menu_Results);
    EXPECT_EQ(User().matchesWonCount, 1);
    EXPECT_EQ(Progress().GetSeriesProgress(ZBData::series[0])->nextMatchIndex, 1);

    EXPECT_TRUE(Menus().FinishedMatchFlow());
    // By now the cash is paid. The flow runs once more after a restart, and the balance must still
    // be up by a single 70.
    Start("new-club", Menu_Results);
    Menus().FinishedMatchFlow();
    EXPECT_EQ(User().Get(CurrencyType::CR), cash + first.rewardCash);
}

TEST_F(MatchFlowTest, OnlyTheFirstWinOfASeriesMatchEarnsItsPack)
{
    Start();
    ZBServerSettings::Override("rp_active", "false");
    const auto series = Progress().StartSeries(ZBData::series[0]);
    // Steps ahead to the first match in the series that has a pack. The null test ends the loop if
    // none has, and the assertion after it reports that.
    while (series->GetNextMatch() && !series->GetNextMatch()->GetRewardPack())
        ++series->nextMatchIndex;
    ASSERT_NE(series->GetNextMatch(), nullptr);
    ZBMatchData match = *series->GetNextMatch();
    ASSERT_TRUE(match.GetRewardPack()->IsInstantReward());
    // So that the only pack is the series match's own.
    match.rewardCash = match.rewardCashLose = match.rewardGold = match.rewardXP = match.rewardBattlepassXPForWin = 0;

    // A loss earns nothing and does not use up the pack, so the first win still gets it. After
    // that neither a loss nor another win brings it back.
    for (const auto& [isWon, earnsPack] : {std::pair{false, false}, {true, true}, {false, false}, {true, false}}) {
        Begin(Genre::StarChallenges, match);
        End(isWon);
        Menus().AfterMatchQueueRewards();
        EXPECT_TRUE(Menus().FinishedMatchFlow());
        robot.Wait(1);
        EXPECT_EQ(IsOn(Menu_PackOpening), earnsPack);
        EXPECT_FALSE(User().HasPendingMatchRewards());
        // A second call finds nothing left to show or pay. Going to the main menu then closes any
        // open pack before the next round.
        EXPECT_FALSE(Menus().FinishedMatchFlow());
        Menus().GoToMainMenu();
    }
}

TEST_F(MatchFlowTest, ALeagueMatchThatWasLeftIsForfeited)
{
    Start("rich-club");
    const int losses = Progress().trophiesProgress.losses;
    // Begun and never ended, so the save holds an open league match. The first start counts it as
    // a loss, and the second must not count it again.
    Begin(Genre::Trophy, *Progress().trophiesProgress.GetCurrentMatch());
    Start("rich-club", Menu_Results);
    Start("rich-club", Menu_Results);
    EXPECT_EQ(Progress().trophiesProgress.losses, losses + 1);
}

TEST_F(MatchFlowTest, AStartTakesOneLoanMatchAndAResumeTakesNone)
{
    Start();
    const int loans = Loanee()->loansLeft;
    const ZBMatchData& first = *Progress().StartSeries(ZBData::series[0])->GetNextMatch();
    ZBMatchTracker::SetCurrentGenre(Genre::StarChallenges);
    // Called twice for the same match, as a repeated press would do, yet only one loan match may
    // go.
    Menus().PlayMatch(first, true, true);
    Menus().PlayMatch(first, true, true);
    EXPECT_EQ(Loanee()->loansLeft, loans - 1);

    // Saves the match as under way, so that the next start passes the intro and goes on into the
    // match scene. Resuming must leave the loan count alone and bring back the genre.
    Progress().currentMatchTrackerData = Record();
    ZBMainData::SaveFile();
    Start("new-club", Menu_Intro);
    ASSERT_TRUE(robot.Until([] { return Scenes::ActiveName() == "match"; }));
    EXPECT_EQ(Loanee()->loansLeft, loans - 1);
    EXPECT_EQ(Record().genre, Genre::StarChallenges);
}

TEST_F(MatchFlowTest, ALeagueMatchNamesTheLastCricketerWhoCannotPlay)
{
    Start();
    // Loan players go first, because removing them shifts the list and the indices below must
    // refer to the squad that remains.
    std::erase_if(Squad().cricketersList, [](const CricketerPtr& card) { return card->loaner; });
    // Two players are out of contract, so the question has to choose between them: it names the
    // one at index 7, not the one at 2.
    Squad().cricketersList[2]->contractMatchesLeft = Squad().cricketersList[7]->contractMatchesLeft = 0;
    ZBServerSettings::Override("lbdiff2", "99");
    Progress().trophiesProgress.points = 5000;
    Menus().PlayTrophyMatch(*Progress().trophiesProgress.GetCurrentMatch());
    robot.Wait(0.5f);
    EXPECT_TRUE(IsOn(Menu_PopupQuestion_Player));
    EXPECT_TRUE(drive::Robot::Sees("\"Add contracts to " + Squad().cricketersList[7]->FullName() + "\""));
}

} // namespace
} // namespace luminars
