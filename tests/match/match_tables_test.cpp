/*
 * Checks the match tables as data and then by playing them. The first two tests pin positions,
 * keys, series lengths and star texts; the last plays one match for each row and keeps its own
 * tally of runs, wickets and balls to hold against what the match reports. The rows are shared by
 * those who hold them, so a test changes a copy.
 */
#include "data/sheet_match.h"
#include "data/sheet_series.h"
#include "data/sheet_series_tier.h"
#include "data/sheet_star_requirements.h"
#include "match_fixture.h"

#include <set>

namespace luminars {
namespace {

using MatchTables = MatchFixture;

TEST_F(MatchTables, FamiliesStandAtTheirPositionsUnderKeysOfTheirOwn)
{
    // The positions below reach up to 204, so a shorter table has to end the test here.
    ASSERT_EQ(ZBData::match.Length(), 205);
    EXPECT_EQ(ZBData::seriesTier.Length(), 6);
    EXPECT_EQ(ZBData::starRequirements.Length(), 22);

    // The landmarks are zero-based positions at the edges of groups, such as 30 and 31, where
    // trophy matches give way to tutorials. A row added or lost in between moves the later ones.
    const std::map<int, std::string> landmarks = {{5, "Tournament_50"}, {30, "TrophyMatch_24"}, {31, "Tutorial_01"},
                                                  {67, "S040101"},      {119, "S050213"},       {151, "S060407"},
                                                  {175, "S070407"},     {203, "Quickmatch_27"}, {204, "Partnership1"}};
    for (const auto& [position, id] : landmarks)
        EXPECT_EQ(ZBData::match[position].id, id);
    for (const auto& row : ZBData::match)
        EXPECT_EQ(ZBData::match.Find(row.id), &row) << row.id;
    EXPECT_EQ(ZBData::match.TrophyMatch(25).rewardPack, "TrophyMatch24");
    // A number past the end of a family falls back to its last row.
    EXPECT_EQ(ZBData::match.Quickmatch(30).id, "Quickmatch_27");
}

TEST_F(MatchTables, EverySeriesHasItsMatchesWithThreeReadableStars)
{
    std::vector<int> lengths;
    for (const auto& series : ZBData::series) {
        const auto matches = DownloadMatchData::GetSeriesFromSheet(series);
        lengths.push_back(Count(matches));
        for (const ZBMatchData* match : matches) {
            // The table's own row, which every holder shares.
            ASSERT_EQ(match, ZBData::match.Find(match->id));
            // This count comes before the loop because the loop reads places 0 to 2.
            ASSERT_EQ(Count(match->reqStar), 3) << match->id;
            for (int star = 0; star < 3; ++star)
                EXPECT_NE(match->GetStarRequirements(star), "") << match->id;
        }
    }
    // The lengths follow the order of the series table, so two series that change places also
    // fail.
    EXPECT_THAT(lengths, testing::ElementsAre(3, 2, 10, 12, 8, 12, 10, 10, 8, 13, 8, 5, 6, 6, 7, 5, 6, 6, 7));
    EXPECT_EQ(ZBData::match.Get("S030208").GetStarRequirements(2), "Score 2 centuries in an inning");
}

TEST_F(MatchTables, EveryDefinitionPlaysToAResultThatMatchesItsBalls)
{
    // The capture starts before the first match and is read after the last, so an error logged for
    // one row fails the test.
    LogCapture log;
    // The fixed seed gives the same balls each time, which the checks at the end on the spread of
    // outcomes depend on.
    RandomGenerator dice(7);
    std::set<bool> outcomes;
    std::set<int> starCounts;
    for (const auto& row : ZBData::match) {
        SCOPED_TRACE(row.id);
        const auto definition = DownloadMatchData::MakeCopyOfMatchData(row);
        // An event's tier supplies the target. Co-op play does not exist, so that row can only be played as a chase.
        if (definition->target == 0)
            definition->target = 2 * definition->balls;
        definition->matchType = Type::aITargetChase;

        const auto match = DownloadMatchData::GetMatchFromSheet(*definition);
        ASSERT_TRUE(match);
        ASSERT_EQ(Count(match->BattingTeam().batters), 11);
        ASSERT_EQ(Count(match->BowlingTeam().bowlers), 11);
        for (const ZBBowler& bowler : match->BowlingTeam().bowlers)
            ASSERT_TRUE(bowler.GetCricketer());
        // A rating of 0 in the table names no strength, so there is nothing to compare.
        if (row.opponentOverall != 0) {
            EXPECT_EQ(match->GetOpponentTeam()->GetOvr(), row.opponentOverall);
        }

        int runs = 0, wickets = 0, balls = 0;
        // Settle also brings on the next bowler and batter, so it runs once before each ball and
        // once more at the end.
        while (Settle(*match)) {
            // By the test's own tally the match must still be open here, which catches a match
            // that runs on past its target, its wickets or its balls.
            ASSERT_TRUE(runs < match->Target() && wickets < 10 && balls < row.balls);
            const int ball = RandomBall(dice);
            Record(*match, ball);
            runs += std::max(ball, 0);
            wickets += ball < 0;
            ++balls;
        }

        // The runs decide by themselves: a target reached with the last ball is still a win.
        const bool didWin = runs >= match->Target();
        EXPECT_TRUE(didWin || wickets == 10 || balls == row.balls);
        EXPECT_EQ(match->DidPlayerWinMatch(), didWin);
        EXPECT_EQ(match->BattingTeam().GetScoreWicketsText(), fmt::format("{}-{}", runs, wickets));

        const auto stars = match->CheckCompletedStars(row);
        for (int star = 0; star < Count(row.reqStar); ++star) {
            const auto [kind, filter] = *row.GetStarObjective(star);
            const int amount = std::stoi(filter);
            // Just these three kinds can be worked out from the tally. With 60 balls in the row
            // and 52 used, for example, a demand for 8 balls to spare is met and one for 9 is not.
            const std::map<std::string, bool> met = {
                {"winMatch", true}, {"balls", row.balls - balls >= amount}, {"wickets", 10 - wickets >= amount}};
            // After a loss each star must be missing, whatever its kind. After a win the kinds
            // outside the map are passed over.
            if (met.contains(kind->id) || !didWin) {
                // On a loss didWin cuts the expression short, so at is not called for a kind the
                // map lacks, which would throw.
                EXPECT_EQ(Contains(stars, star), didWin && met.at(kind->id)) << row.reqStar[star];
            }
        }
        outcomes.insert(didWin);
        starCounts.insert(Count(stars));
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
    // Wins, losses and each number of stars from 0 to 3 must have come up, or the checks above
    // covered less than they seem to.
    EXPECT_THAT(outcomes, testing::ElementsAre(false, true));
    EXPECT_THAT(starCounts, testing::ElementsAre(0, 1, 2, 3));
}

} // namespace
} // namespace luminars
