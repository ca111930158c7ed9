/*
 * Plays tournaments from entry to champion and checks the stages, fixtures, results and records
 * they leave behind. Enter creates a tournament for the first team of a cup, Advance moves it on,
 * and Play books the player's own matches through Progress() while the other fixtures are
 * simulated. CheckFixtures then goes through the stages and compares each fixture with its stored
 * summary. The remaining tests take single steps by hand to pin down ties, repeated results,
 * fixture order and team strength.
 */
#include "content/default_content.h"
#include "data/sheet_international_tournaments.h"
#include "data/sheet_team.h"
#include "meta/meta_fixture.h"
#include "meta/tournament_logic.h"
#include "meta/zb_special_event.h"
#include "support/tournament_runner.h"

namespace luminars {
namespace {

using testing::ElementsAre;
using Winner = TournamentMatchWinner;

class TournamentTest : public MetaFixture {
protected:
    // Bounds the loop in Advance, so a tournament that cannot finish fails the test and does not
    // hang it.
    static constexpr int moveLimit = 1000;

    // The first teams of a built-in field, who meet once.
    static ZBTournamentData Cup(int teamCount, int groupCount, int advancing, const std::string& id = "cup")
    {
        // Works on a copy, so cutting down the teams leaves the built-in cup whole. The id matters
        // too: entering a cup whose id is in progress gives back the running tournament.
        ZBTournamentData cup = ZBData::internationalTournaments.WorldCup15();
        cup.id = id;
        cup.teams.resize(teamCount);
        cup.groupCount = groupCount;
        cup.groupWinnerCount = advancing;
        cup.groupMatchesAgainstEachTeam = 1;
        return cup;
    }

    // The player takes the first team of the cup, so the list must not be empty.
    static std::shared_ptr<TournamentProgressData> Enter(const ZBTournamentData& cup)
    {
        return TournamentLogic::CreateNewTournament(cup, ZBData::team.Get(cup.teams[0]).Copy(), 5,
                                                    ZBMatchData::Difficulty::Medium);
    }

    // Books it the way the menus do after a match.
    static void Play(const TournamentProgressData& tournament, const TournamentMatchData& fixture, bool wins)
    {
        // The tournament is const here, and the result reaches it through Progress(), which has to
        // find the right one from the match and its definition.
        const auto definition = tournament.CreateMatchData(fixture);
        const auto match = DownloadMatchData::GetMatchFromSheet(*definition);
        PlayOut(*match, wins);
        Progress().CompleteTournamentMatch(fixture, *match, *definition);
    }

    // Answers how many fixtures the player played.
    static int Advance(TournamentProgressData& tournament, bool wins, int moves = moveLimit)
    {
        int played = 0;
        for (int move = 0; move < moves && !tournament.IsTournamentComplete(); ++move) {
            // The callback runs for fixtures the player takes part in, so one move may add to the
            // count or leave it as it was.
            AdvanceTournament(tournament, [&](TournamentMatchData& fixture) {
                Play(tournament, fixture, wins);
                ++played;
            });
        }
        return played;
    }

    // Checks that every fixture was decided between its own two teams, and answers how many were the player's.
    static int CheckFixtures(const TournamentProgressData& tournament)
    {
        int mine = 0;
        for (const auto& stage : tournament.GetAllGroupsSoFar()) {
            for (const auto& group : stage) {
                EXPECT_EQ(group->matchDatas.size(), group->matches.size());
                for (const auto& fixture : group->matches) {
                    mine += tournament.IsMyMatch(*fixture);
                    const ZBMatchResult* found = group->FindSummary(*fixture);
                    // An empty summary stands in for a missing one, so the expectations below fail
                    // and no null pointer is read.
                    const ZBMatchResult summary = found ? *found : ZBMatchResult();
                    // A summary names the winner as teamA, whichever side of the fixture that team
                    // was on.
                    EXPECT_EQ(summary.teamA, fixture->GetWinner().teamId);
                    EXPECT_TRUE(fixture->InvolvesTeam(summary.teamB) && summary.teamA != summary.teamB);
                    EXPECT_NE(summary.playerOfMatchName, "");
                    EXPECT_NE(summary.teamBPlayer, "");
                }
            }
        }
        return mine;
    }

    static std::vector<ZBTournamentData> TournamentsOnOffer()
    {
        std::vector<ZBTournamentData> cups;
        std::ranges::copy_if(ZBData::internationalTournaments, std::back_inserter(cups), &ZBTournamentData::visible);
        const size_t builtIn = cups.size();
        // Events are read as of startTime, the moment the fixture begins, and those that are not
        // tournaments are passed over.
        const std::string events = content::DefaultContent().GetTitleData(startTime).at("eventData");
        for (const ZBSpecialEvent& evt : ZBQuickmatchEventDataDownload::Parse(events).events) {
            if (evt.IsTournament())
                cups.push_back(evt.tournamentData);
        }
        EXPECT_EQ(builtIn, 5u);
        // At least one event must add a tournament, or the loop over the offer would cover the
        // built-in cups alone.
        EXPECT_GT(cups.size(), builtIn);
        return cups;
    }
};

TEST_F(TournamentTest, EveryTournamentOnOfferRunsToAChampionAcrossARestart)
{
    const LogCapture log;
    for (const ZBTournamentData& cup : TournamentsOnOffer()) {
        // The lost run comes first, while no team has won this cup, and the count of 0 at the end
        // relies on that.
        for (const bool wins : {false, true}) {
            SCOPED_TRACE(cup.id + (wins ? " won" : " lost"));
            EXPECT_TRUE(Progress().CanAccessTournament(cup));
            // Two moves leave the tournament partly played, so the restart has real progress to
            // carry over.
            int played = Advance(*Enter(cup), wins, 2);
            const std::string before = ToJson(*TournamentLogic::LoadTournament(cup));
            SaveAndRestart();

            const auto tournament = TournamentLogic::LoadTournament(cup);
            ASSERT_EQ(ToJson(*tournament), before);
            played += Advance(*tournament, wins);
            ASSERT_TRUE(tournament->IsTournamentComplete());
            EXPECT_EQ(tournament->DidPlayerWinTournament(), wins);
            // Matches from before and after the restart together must equal the player's fixtures
            // on record, so none was lost or played twice.
            EXPECT_EQ(played, CheckFixtures(*tournament));

            EXPECT_TRUE(Progress().FinishTournament(*tournament));
            // A tournament can be finished once, so its reward cannot be collected again.
            EXPECT_FALSE(Progress().FinishTournament(*tournament));
            EXPECT_EQ(Progress().GetTeamsWonTournamentWith(cup).size(), wins ? 1u : 0u);
        }
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(TournamentTest, AnyShapeOfTournamentReachesAFinal)
{
    // 14 teams in 2 groups with 4 going through make 8, who meet in 4 groups of two, then 2, then
    // 1, and a last single group closes the list. An odd number rounds up, so 5 teams need 3
    // groups. Values out of range are fitted to the field: 0 groups become 1, 5 groups for 2 teams
    // become 2, and 9 going through from 3 teams means 3.
    const std::tuple<int, int, int, std::vector<size_t>> cases[] = {
        // Teams, groups, advancing from each, and the groups of each stage.
        {14, 2, 4, {2, 4, 2, 1, 1}}, {8, 2, 3, {2, 3, 2, 1, 1}}, {5, 1, 5, {1, 3, 2, 1, 1}},
        {3, 1, 9, {1, 2, 1, 1}},     {3, 0, 0, {1, 1}},          {2, 5, 1, {2, 1, 1}},
    };
    for (const auto& [teams, groups, advancing, expected] : cases) {
        const auto tournament = Enter(Cup(teams, groups, advancing));
        const int played = Advance(*tournament, true);
        std::vector<size_t> stages;
        for (const auto& stage : tournament->GetAllGroupsSoFar())
            stages.push_back(stage.size());
        EXPECT_EQ(stages, expected);
        EXPECT_TRUE(tournament->DidPlayerWinTournament());
        EXPECT_EQ(played, CheckFixtures(*tournament));
        // The cases share the id "cup", so a tournament left in place would be handed back by the
        // next Enter.
        Progress().RemoveTournament(*tournament);
    }
}

TEST_F(TournamentTest, UnknownTeamsAreLeftOut)
{
    ZBTournamentData cup = Cup(3, 1, 2);
    cup.teams.push_back("Team_Gone");
    EXPECT_EQ(Enter(cup)->groups[0]->teams.size(), 3u);
    // A player without a team gets no tournament.
    EXPECT_FALSE(TournamentLogic::CreateNewTournament(ZBData::internationalTournaments.Get("WorldT2"), nullptr, 2, {}));
}

TEST_F(TournamentTest, RepeatedMeetingsGoToBothEndsOfTheFixtureList)
{
    TournamentGroupData group{.id = "G"};
    group.PopulateMatchesAndTeams({TournamentTeamData("A"), TournamentTeamData("B"), TournamentTeamData("C")}, 2, 1);
    std::vector<std::string> fixtures;
    for (const auto& fixture : group.matches)
        fixtures.push_back(fixture->id + fixture->teamA.teamId + fixture->teamB.teamId);
    // Fixtures are numbered in the order they are made. Starting from G_0AB, odd numbers go to the
    // front and even ones to the back, which keeps the two meetings of a pair apart except for the
    // first pair.
    EXPECT_THAT(fixtures, ElementsAre("G_5BC", "G_3AC", "G_1AB", "G_0AB", "G_2AC", "G_4BC"));
}

TEST_F(TournamentTest, AResultGoesOnceToItsOwnTournament)
{
    // Both cups have the same two teams, so a result that was matched by its teams alone could
    // land in the wrong one.
    const auto other = Enter(Cup(2, 1, 2, "other"));
    ZBTournamentData cup = Cup(2, 1, 2);
    const auto tournament = Enter(cup);
    EXPECT_EQ(Enter(cup), tournament);

    const auto fixture = tournament->GetNextMatch();
    Play(*tournament, *fixture, true);
    // Booking the fixture again with the opposite result must change neither the winner nor the
    // points, which stay at one win.
    Play(*tournament, *fixture, false);
    EXPECT_EQ(other->GetNextMatch()->result, Winner::Undecided);
    EXPECT_TRUE(fixture->GetWinner().IsTeam(*tournament->playerTeam));
    EXPECT_EQ(tournament->GetMyPrevMatchData(), tournament->GetMatchData(*fixture));
    EXPECT_EQ(tournament->GetTeamStats(*tournament->GetMyGroup(), fixture->GetWinner()).points, cup.pointsPerWin);
}

TEST_F(TournamentTest, AfterATiedKnockoutTheReportedWinnerAdvances)
{
    // Two groups of one team have no matches, so the first step leads straight to the final.
    const auto tournament = Enter(Cup(2, 2, 1));
    tournament->GroupProgressToNext();
    const auto final = tournament->GetNextMatch();
    const auto match = tournament->PrepareMatch(*final);
    match->matchResult = ZBMatch::Result::Tie;
    tournament->CompleteMatch(*final, *match);
    EXPECT_EQ(final->result, Winner::Tie);
    // The summary names its winner as teamA, so here the final's teamB is reported as the one that
    // won the tie. The champion has to be that same team.
    EXPECT_EQ(tournament->GetThePreviousMatch()->teamA, final->teamB.teamId);

    tournament->GroupProgressToNext();
    EXPECT_EQ(tournament->GetWinner()->teamId, final->GetWinner().teamId);
}

TEST_F(TournamentTest, AFixtureOfOtherTeamsIsDecidedByTheirStrength)
{
    // The player's side is as strong as the favourite, and must not stand in for the outsider.
    const auto tournament = Enter(Cup(14, 1, 1));
    int upsets = 0;
    for (int repeat = 0; repeat < 50; ++repeat) {
        const auto fixture = std::make_shared<TournamentMatchData>(
            TournamentMatchData{"x", TournamentTeamData("Team_WC15_Australia"), TournamentTeamData("Team_WC15_UAE")});
        // Swapping the sides in every second round keeps the place in the fixture from deciding
        // the outcome.
        if (repeat % 2 == 1)
            std::swap(fixture->teamA, fixture->teamB);
        // Makes the fixture part of the tournament before it is simulated, in place of the group's
        // real ones.
        tournament->groups[0]->matches = {fixture};
        tournament->SimulateCompletedMatch(*fixture);
        upsets += fixture->GetWinner().IsTeam("Team_WC15_UAE");
    }
    // Chance still has a part, so up to 4 upsets in 50 are accepted.
    EXPECT_LE(upsets, 4);
}

} // namespace
} // namespace luminars
