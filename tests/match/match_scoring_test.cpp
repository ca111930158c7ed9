/*
 * Checks the scoring rules by playing short scripted matches and comparing scores, result texts,
 * objectives and experience with totals worked out by hand. Most tests build a chase, a defence or
 * a head-to-head, run a list of balls through Play, and read the match afterwards. Where a test
 * needs the moment between a ball and what follows it, it calls the match's own steps or Record
 * instead. The order of the balls matters throughout, because odd runs and the end of an over
 * decide who faces next.
 */
#include "data/sheet_star_requirements.h"
#include "match_fixture.h"
#include "services/zb_server_settings.h"

namespace luminars {
namespace {

using testing::ElementsAre;

class MatchScoring : public MatchFixture {
protected:
    // The filter is the text after the semicolon in a star requirement, such as an amount or a
    // nationality. Without one, the result is the bare count or a yes or no as 1 or 0.
    static int Value(const ZBMatch& match, const char* objective, const std::string& filter = "")
    {
        return match.GetCompletion(ZBData::starRequirements.Get(objective), filter);
    }

    // The target is 0 because the opponent's own balls, played through PlayOpponentBall, set the
    // score to beat.
    static std::shared_ptr<ZBMatch> HeadToHead(int balls) { return Begin(Definition(0, balls, Type::pvpHighestScore)); }

    static std::shared_ptr<ZBMatch> Defend(int target, int balls)
    {
        ZBMatchData definition = Definition(target, balls);
        // The computer's side now chases, so the balls given to Play are its batting and the
        // player's bowling.
        definition.isPlayerBatting = false;
        return Begin(definition);
    }
};

// Follows the strike by batter index, with the first entry of onStrike facing. The opening over
// goes 1 by batter 0, then 2 and 3 by batter 1, then 0, 0 and 1 by batter 0. That last single
// swaps the ends and the end of the over swaps them back, which gives 0, 1.
TEST_F(MatchScoring, TheStrikeRotatesAndAWicketNamesWhoFacedTheBall)
{
    const auto match = Chase(200, 60);
    const ZBBattingTeam& side = match->BattingTeam();
    Play(*match, {1, 2, 3, 0, 0, 1});
    EXPECT_THAT(side.onStrike, ElementsAre(0, 1));

    // Caught after crossing: the newcomer starts at the far end.
    const Cricketer* bowler = match->BowlingTeam().GetCurrentBowler().GetCricketer();
    const Cricketer* keeper = match->BowlingTeam().GetKeeper();
    match->StartBallPlacement();
    // The run counts although the ball takes a wicket. It moves batter 0 to the second place
    // before he is out, so batter 2 comes in there and batter 1 faces.
    EXPECT_TRUE(match->PlayBall(match->GetInning(), 1, ZBMatch::BallResult::Wicket));
    match->CaughtOut(match->GetInning(), keeper, bowler);
    EXPECT_EQ(&side.LastBatterOut(), &side.batters[0]);
    EXPECT_EQ(side.LastBatterOut().GetWhoOutedMe(), bowler->PrefName());
    EXPECT_EQ(side.LastBatterOut().GetWhoHelpedOutMe(), keeper->PrefName());
    EXPECT_EQ(match->CheckNextBatter(), &side.batters[2]);
    // The gap was filled by the call before, so asking again must not send in another batter.
    EXPECT_EQ(match->CheckNextBatter(), nullptr);
    EXPECT_THAT(side.onStrike, ElementsAre(1, 2));

    // The one out is whoever stands in the second place, here batter 2, and batter 3 replaces him.
    // No bowler is named for it, so the bowler's figures below stay at the one wicket from the
    // catch.
    Play(*match, {runnerRunOut});
    EXPECT_THAT(side.onStrike, ElementsAre(1, 3));
    EXPECT_EQ(side.LastBatterOut().GetWhoOutedMe(), "");
    // Batter 0 made 1 + 1 in the first over and 1 on the ball that got him out; batter 1 made 2 +
    // 3 and is still in. The total is 8 from 8 balls, hence 192 from 52.
    EXPECT_EQ(side.batters[0].GetStatString(), "3");
    EXPECT_EQ(side.batters[1].GetStatString(), "5*");
    EXPECT_EQ(match->BowlingTeam().GetCurrentBowler().GetStatString(), "1/1");
    EXPECT_EQ(match->GetCurrentSituationText(), "192 RUNS FROM 52 BALLS");
    // This reads a single ball counted back from the latest, not a sum. The balls were 1, 2, 3, 0,
    // 0, 1, 1, 0, so the sixth from the end is the 3. Going back nine passes the start of the
    // innings and gives 0.
    EXPECT_EQ(match->GetInning().GetRunsFromBallsPrev(6), 3);
    EXPECT_EQ(match->GetInning().GetRunsFromBallsPrev(9), 0);
}

TEST_F(MatchScoring, TheBestFiveBowlInTurn)
{
    const auto match = Chase(200, 60);
    Play(*match, std::vector(36, 0));
    // Play has already changed the bowler after the sixth over. A second change before a ball is
    // bowled must not skip anyone, so the next ball still belongs to the second bowler.
    match->BowlingTeam().ChangeBowler();
    Play(*match, {0});

    std::vector<int> balls, ratings;
    for (const ZBBowler& bowler : match->BowlingTeam().bowlers) {
        balls.push_back(bowler.ballsBowled);
        ratings.push_back(bowler.GetCricketer()->GetBowlingOvr());
    }
    // Six overs among five bowlers bring the first one back for the sixth, 12 balls in all, and
    // the extra ball makes the second bowler's 7. The other six in the side do not bowl.
    EXPECT_THAT(balls, ElementsAre(12, 7, 6, 6, 6, 0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(std::ranges::is_sorted(ratings, std::greater()));
}

TEST_F(MatchScoring, StaminaAndConfidenceMoveByTheLengthOfTheMatch)
{
    // The columns are the match length in balls, then the factors for starting confidence,
    // confidence gained and stamina. The lengths 35 and 36, and 305 and 306, are neighbours on
    // either side of a step, so a limit moved by one ball shows up.
    const std::tuple<int, float, float, float> cases[] = {{29, 1.0f, 2, 1},         {35, 0.7f, 2, 1},
                                                          {36, 0.7f, 1, 0.5f},      {66, 0.3f, 0.6f, 0.25f},
                                                          {305, 0.1f, 0.4f, 0.15f}, {306, 0.01f, 0.3f, 0.3f}};
    for (const auto& [balls, start, confidence, stamina] : cases) {
        SCOPED_TRACE(balls);
        ZBBatter batter(Squad().cricketersList[0], balls);
        const auto& level = batter.UpgradeLevel();
        EXPECT_FLOAT_EQ(batter.confidence, level.confidenceStart * start);
        // Starting from zero makes the new confidence equal to the gain itself.
        batter.confidence = 0;
        batter.IncreaseConfidenceGoodShot();
        EXPECT_FLOAT_EQ(batter.confidence, level.confidenceIncreaseFloat * confidence);

        // The returned loss is the unscaled one, while the stamina falls by that loss times the
        // factor. At 36 balls, for example, it falls by half of what is returned.
        EXPECT_FLOAT_EQ(batter.DecreaseStaminaSlog(), -level.staminaBadShot);
        EXPECT_FLOAT_EQ(batter.stamina, level.staminaMax - level.staminaBadShot * stamina);
        // The drink gives no more than is missing, and the factor applies after that limit: with
        // 10 missing and a factor of 0.5 it returns 5. The comparison has a tolerance because the
        // subtraction rounds.
        batter.stamina = level.staminaMax - 10.0f;
        EXPECT_NEAR(batter.ApplyEnergyDrink(), 10 * stamina, 0.001);

        // Changes far beyond the range must stop at its ends, 0 for stamina and 1 for the
        // confidence share.
        batter.DecreaseStaminaBowlerDamage(-1e6f);
        batter.ChangeConfidence(1e6f);
        EXPECT_EQ(batter.stamina, 0);
        EXPECT_EQ(batter.ConfidencePerc(), 1);
        // From empty, the limit is 30 or the full stamina, whichever is less, before the factor.
        EXPECT_FLOAT_EQ(batter.ApplyEnergyDrink(), std::min(30, level.staminaMax) * stamina);
    }
}

TEST_F(MatchScoring, AChaseEndsOnRunsBeforeBallsOrWickets)
{
    const auto won = Chase(12, 6);
    // The last 4 brings the total to 12 on the sixth and final ball, so the target and the end of
    // the balls arrive together and the target must win. Three of ten wickets are down, which
    // leaves the margin of 7. Batter 2 hit the first two fours, hence the best score of 8.
    Play(*won, {bowled, 4, 4, caught, bowled, 4});
    EXPECT_EQ(won->GetMatchResultText(), "VICTORY");
    EXPECT_EQ(won->GetCurrentMatchResultText(), won->GetMyTeam()->GetName() + " won by 7 wickets");
    EXPECT_EQ(std::get<const ZBBatter*>(won->GetPlayerOfTheMatch())->GetScore(), 8);

    const auto lost = Chase(5, 60);
    Play(*lost, std::vector(10, bowled));
    EXPECT_EQ(lost->CheckNextBatter(), nullptr);
    EXPECT_EQ(lost->GetMatchResultText(), "DEFEAT");
    // The target is one more than the opponent made, and the chase made nothing.
    EXPECT_EQ(lost->GetCurrentMatchResultText(), lost->GetOpponentTeam()->GetName() + " won by 4 runs");
    // The first over took six of the ten wickets and the second bowler the other four. Reading the
    // variant as a bowler also checks which kind of player was picked.
    EXPECT_EQ(std::get<const ZBBowler*>(lost->GetPlayerOfTheMatch())->wickets, 6);
    EXPECT_EQ(lost->GetLosingTeam(), lost->GetMyTeam());

    const auto defended = Defend(20, 2);
    // A target of 20 means the player made 19, and the chase stops at 12, so the margin is 7.
    Play(*defended, {6, 6});
    EXPECT_TRUE(defended->DidPlayerWinMatch());
    EXPECT_EQ(defended->GetWinningTeam(), defended->GetPlayerParticipant()->team);
    EXPECT_EQ(defended->GetCurrentMatchResultText(), defended->GetMyTeam()->GetName() + " won by 7 runs");

    // Level on runs: the target was not reached, but there is no margin to tell.
    const auto level = Chase(10, 2);
    // A target of 10 means the opponent made 9, the same as 6 + 3.
    Play(*level, {6, 3});
    EXPECT_EQ(level->GetCurrentMatchResultText(), level->GetOpponentTeam()->GetName() + " won");
}

// In the first match the opponent has 2 and the player 12, a lead of 10 that a single wicket wipes
// out. In the second the player ends on 12 - 100 = -88 against -100, yet loses for being all out,
// and the text gives no margin because the loser has more runs.
TEST_F(MatchScoring, AHeadToHeadCostsTenAWicketAndAllOutLoses)
{
    const auto tied = HeadToHead(3);
    for (const int runs : {1, 1, 0})
        tied->PlayOpponentBall(runs, ZBMatch::BallResult::Runs);
    Play(*tied, {6, 6});
    EXPECT_EQ(tied->GetCurrentSituationText(), "Leading by 10 runs");
    Play(*tied, {bowled});
    EXPECT_EQ(tied->GetCurrentMatchResultText(), "Game tied");
    EXPECT_FALSE(tied->DidPlayerWinMatch());

    const auto allOut = HeadToHead(30);
    for (int ball = 0; ball < 12; ++ball)
        allOut->PlayOpponentBall(0, ZBMatch::BallResult::Wicket);
    // The penalty stops at ten wickets, while the balls go on counting to twelve.
    EXPECT_EQ(allOut->innings[1].battingTeam.GetScore(), -100);
    EXPECT_EQ(Count(allOut->innings[1].ballsPlayed), 12);
    Play(*allOut, {6, 6});
    Play(*allOut, std::vector(10, bowled));
    EXPECT_EQ(allOut->matchResult, Result::Team2Won);
    EXPECT_EQ(allOut->GetCurrentMatchResultText(), allOut->GetOpponentTeam()->GetName() + " won");
}

TEST_F(MatchScoring, AForfeitIsFinalAndCannotUndoAResult)
{
    const auto slogFest = [] { return Begin(Definition(0, 2, Type::slogFest)); };
    // Each row holds the match, whether the opponent gives up, the expected result and its text.
    // In a chase or a defence the side that did not give up wins, so the same forfeit by the
    // player names the bowling team in one and the batting team in the other.
    const std::tuple<std::shared_ptr<ZBMatch>, bool, Result, const char*> cases[] = {
        {Chase(10, 6), false, Result::BowlingTeamWon, "DEFEAT"},
        {Chase(10, 6), true, Result::BattingTeamWon, "VICTORY"},
        {Defend(10, 6), false, Result::BattingTeamWon, "DEFEAT"},
        {HeadToHead(6), false, Result::Team1Forfeit, "DISCONNECTED"},
        {HeadToHead(6), true, Result::Team2Forfeit, "VICTORY"},
        {slogFest(), false, Result::SlogfestForfeit, "INNINGS OVER"},
    };
    for (const auto& [match, byOpponent, result, text] : cases) {
        match->ForfeitMatch(byOpponent);
        // The opposite forfeit straight after the first must change nothing.
        match->ForfeitMatch(!byOpponent);
        std::string called;
        EXPECT_TRUE(match->IsMatchOver([&] { called += "won"; }, [&] { called += "lost"; }));
        // Comparing the whole string also proves that one callback ran and that it ran once.
        EXPECT_EQ(called, byOpponent ? "won" : "lost");
        EXPECT_EQ(match->matchResult, result);
        EXPECT_EQ(match->GetMatchResultText(), text);
    }

    // The last ball is in the book, but the result has not been asked for yet.
    const auto match = slogFest();
    Play(*match, {6});
    // Record stops before Settle, so IsMatchOver has not yet seen the second ball when the forfeit
    // comes. The finished innings must still win over the forfeit.
    Record(*match, 4);
    match->ForfeitMatch(false);
    EXPECT_EQ(match->GetCurrentMatchResultText(), "You scored 10-0 in 2 balls, with 1 six and 1 four");
}

TEST_F(MatchScoring, EveryCountInItsTextsReadsRightWithOneAndTwo)
{
    const auto played = [](std::shared_ptr<ZBMatch> match, const std::vector<int>& balls) {
        Play(*match, balls);
        return match;
    };
    // The opponent bats first, over three balls.
    const auto headToHead = [&](int theirs, const std::vector<int>& mine) {
        // The opponent's three balls are all in before the player starts, so the match can be
        // decided on the player's third.
        auto match = HeadToHead(3);
        for (const int runs : {theirs, 0, 0})
            match->PlayOpponentBall(runs, ZBMatch::BallResult::Runs);
        return played(match, mine);
    };
    const auto slogFest = [&](const std::vector<int>& balls) {
        return played(Begin(Definition(0, 6, Type::slogFest)), balls);
    };
    const auto result = [](const std::shared_ptr<ZBMatch>& match) {
        // Without the winner's name, which differs from match to match.
        const std::string text = match->GetCurrentMatchResultText();
        // If the phrase is missing, find returns npos and adding 1 wraps it to 0. The whole text
        // is then compared, and the failure shows what was really said.
        return text.substr(text.find(" won by ") + 1);
    };
    // Nine wickets leave one in hand when the four reaches the target, and eight leave two.
    const auto outThenFour = [](int wickets) {
        std::vector<int> balls(wickets, bowled);
        balls.push_back(4);
        return balls;
    };
    // Each text appears with a count of one and of two, because the noun changes between them. In
    // Chase(3, 2), for instance, the opponent made 2 and the chase makes 1, which gives the
    // singular run.
    const std::pair<std::string, std::string> cases[] = {
        {result(played(Chase(4, 12), outThenFour(9))), "won by 1 wicket"},
        {result(played(Chase(4, 12), outThenFour(8))), "won by 2 wickets"},
        // The target is one more than the opponent made.
        {result(played(Chase(3, 2), {1, 0})), "won by 1 run"},
        {result(played(Chase(4, 2), {1, 0})), "won by 2 runs"},
        {result(played(Defend(3, 2), {1, 0})), "won by 1 run"},
        {result(played(Defend(4, 2), {1, 0})), "won by 2 runs"},
        {result(headToHead(2, {1, 1, 1})), "won by 1 run"},
        {result(headToHead(2, {2, 1, 1})), "won by 2 runs"},
        {played(Chase(2, 2), {1})->GetCurrentSituationText(), "1 RUN FROM 1 BALL"},
        {played(Chase(4, 4), {1, 1})->GetCurrentSituationText(), "2 RUNS FROM 2 BALLS"},
        {headToHead(1, {1, 1})->GetCurrentSituationText(), "Leading by 1 run"},
        {headToHead(1, {1, 2})->GetCurrentSituationText(), "Leading by 2 runs"},
        {headToHead(2, {1})->GetCurrentSituationText(), "Behind by 1 run"},
        {headToHead(3, {1})->GetCurrentSituationText(), "Behind by 2 runs"},
        {slogFest({6})->GetCurrentSituationText(), "You scored 6-0 in 1 ball, with 1 six and 0 fours"},
        {slogFest({4, 6})->GetCurrentSituationText(), "You scored 10-0 in 2 balls, with 1 six and 1 four"},
        {slogFest({6, 6, 4, 4})->GetCurrentSituationText(), "You scored 20-0 in 4 balls, with 2 sixes and 2 fours"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);

    ZBMatchData definition = Definition(10, 6);
    // A requirement is written as its kind and amount with a semicolon between, and is asked for
    // by its place in the list.
    definition.reqStar = {"wickets;1", "wickets;2", "balls;1"};
    EXPECT_EQ(definition.GetStarRequirements(0), "Win with 1 wicket");
    EXPECT_EQ(definition.GetStarRequirements(1), "Win with 2 wickets");
    EXPECT_EQ(definition.GetStarRequirements(2), "Win with 1 ball to spare");
}

// The innings starts part-way, with 90 and 50 already made, and nine balls supply the last 37
// runs. Batter 0 ends on 122, batter 2 on 5 and batter 5 on 50, which makes 177 with one wicket
// down and 21 balls left.
TEST_F(MatchScoring, ObjectivesMeasureThePlayersInnings)
{
    const auto match = Chase(177, 30);
    match->BattingTeam().batters[0].SetScore(90);
    match->BattingTeam().batters[5].SetScore(50);
    // SetScore changes the batters alone, so the 140 runs must also come off what the innings
    // still needs.
    match->GetInning().runsLeft -= 140;
    Play(*match, {4, 6, 4, 2, 6, 6, bowled, 5, 4});
    ASSERT_TRUE(match->DidPlayerWinMatch());

    const auto nationOf = [](const ZBBatter& batter) {
        return ToUpper(batter.GetCricketer()->GetInfo(CricketerInfoType::Nationality));
    };
    const std::string nation = nationOf(match->BattingTeam().batters[0]);
    // Other batters may share the opener's nation, so the expected sum is taken from the
    // scorecard.
    int nationRuns = 0;
    for (const ZBBatter& batter : match->BattingTeam().batters)
        nationRuns += nationOf(batter) == nation ? batter.GetScore() : 0;

    // Each amount is the largest that should still be met. The longest row of boundaries is 4, 6,
    // 4, as the 2 breaks it before the two sixes, and the century counts among the half-centuries
    // too.
    const std::pair<const char*, int> highestMet[] = {{"wickets", 9}, {"balls", 21},  {"ovr", Squad().GetOvr()},
                                                      {"sixes", 3},   {"fours", 3},   {"boundariesInRow", 3},
                                                      {"runs", 177},  {"century", 1}, {"halfCentury", 2}};
    for (const auto& [objective, amount] : highestMet) {
        // The exact amount passes, one more fails, and a filter that is not a number fails without
        // an error.
        EXPECT_EQ(Value(*match, objective, std::to_string(amount)), 1) << objective;
        EXPECT_EQ(Value(*match, objective, std::to_string(amount + 1)), 0) << objective;
        EXPECT_EQ(Value(*match, objective, "lots"), 0) << objective;
    }
    const std::pair<const char*, int> values[] = {
        {"win", 1},         {"winMatch", 1},  {"play", 1},      {"century", 1},    {"halfCenturyCume", 2},
        {"centuryCume", 1}, {"sixesCume", 3}, {"foursCume", 3}, {"runsCume", 177}, {"boundariesInRowCume", 3}};
    for (const auto& [objective, value] : values)
        EXPECT_EQ(Value(*match, objective), value) << objective;
    for (const auto& [objective, value] :
         {std::pair("halfCenturyNationality", 1), {"runsNationality", 1}, {"runsNationalityCume", nationRuns}}) {
        EXPECT_EQ(Value(*match, objective, nation), value) << objective;
        EXPECT_EQ(Value(*match, objective, "Atlantis"), 0) << objective;
    }
    // An objective whose id the match does not know counts as not met.
    EXPECT_EQ(match->GetCompletion({.id = "flying"}, "1"), 0);
}

TEST_F(MatchScoring, ALossAndTheComputersBattingMeetNoObjective)
{
    const auto lost = Chase(100, 60);
    Play(*lost, {6, 6});
    lost->ForfeitMatch(false);
    // Ten wickets and 58 balls are still in hand, so an amount of 1 fails here because of the loss
    // alone. The cumulative count of sixes survives it, but no star is given.
    for (const char* objective : {"wickets", "balls", "ovr"})
        EXPECT_EQ(Value(*lost, objective, "1"), 0) << objective;
    EXPECT_EQ(Value(*lost, "sixesCume"), 2);
    EXPECT_THAT(lost->CheckCompletedStars({.reqStar = {"sixes;1"}}), testing::IsEmpty());

    const auto defended = Defend(120, 2);
    // The sixes belong to the computer's batters. The star for sixes therefore stays unmet, while
    // the one for winning is earned.
    Play(*defended, {6, 6});
    for (const char* objective : {"sixesCume", "runsCume", "centuryCume"})
        EXPECT_EQ(Value(*defended, objective), 0) << objective;
    EXPECT_THAT(defended->CheckCompletedStars({.reqStar = {"sixes;1", "winMatch;0"}}), ElementsAre(1));
    ZBMatchTracker::MatchComplete(defended);
    EXPECT_EQ(Squad().cricketersList[0]->stats.matches, 1);
    // The player's first cricketer is credited with the match but not with runs the other side
    // made.
    EXPECT_EQ(Squad().cricketersList[0]->stats.runs, 0);
}

TEST_F(MatchScoring, BowlingTheChasersOutWinsWithTheBallsThatAreLeft)
{
    const auto defended = Defend(120, 20);
    // The tenth wicket falls on ball 10 of 20, so exactly 10 balls are left over.
    Play(*defended, std::vector(10, bowled));
    ASSERT_TRUE(defended->DidPlayerWinMatch());
    EXPECT_EQ(Value(*defended, "balls", "10"), 1);
    EXPECT_EQ(Value(*defended, "balls", "11"), 0);
    // The chasers' wickets in hand are not the player's.
    EXPECT_EQ(Value(*defended, "wickets", "0"), 0);
    EXPECT_THAT(defended->CheckCompletedStars({.reqStar = {"wickets;0", "balls;10"}}), ElementsAre(1));
}

TEST_F(MatchScoring, ExperienceFollowsWhatACricketerDid)
{
    const auto batted = Chase(100, 60);
    Play(*batted, {6, 4});
    const int opener = batted->BattingTeam().batters[0].id;
    EXPECT_EQ(batted->GetCricketerXP(opener), 0);

    ZBServerSettings::Override("acti", "2");
    ZBMatchTracker::earnedCurrency[CurrencyType::MatchXP] = 23;
    // The opener made 10 runs, and his whole sum of 16 is doubled to 32. The 3 in it is also what
    // an id outside the match gets below, there without the doubling.
    EXPECT_EQ(batted->GetCricketerXP(opener), 2 * (3 + 10 + 2 + 1));
    EXPECT_EQ(batted->GetCricketerXP(-5), 3);

    const auto defended = Defend(100, 60);
    Play(*defended, {0, bowled});
    EXPECT_EQ(defended->GetCricketerXP(defended->BowlingTeam().bowlers[0].id), 2 * (3 + 2 + 20));
}

} // namespace
} // namespace luminars
