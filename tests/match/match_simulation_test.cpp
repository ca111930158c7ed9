/*
 * Checks matches that the game plays by itself, and the simulated opponent of a head-to-head.
 * Results are either drawn from odds set by the ratings or built up from real balls, so the tests
 * compare frequencies over many runs as well as exact rules. Opponent answers arrive through a
 * callback, at times only after the Scheduler is stepped, and the fixture collects them in the
 * order they come.
 */
#include "engine/base/text.h"
#include "match/zb_autoplay_game_control.h"
#include "match/zb_pvp_result.h"
#include "match_fixture.h"
#include "platform/platform.h"
#include "services/mp_center.h"
#include "services/zb_server_settings.h"

#include <set>

namespace luminars {
namespace {

class MatchSimulation : public MatchFixture {
protected:
    void SetUp() override
    {
        MatchFixture::SetUp();
        platform::Install({.achievements = {{.id = "fifty"}, {.id = "runs", .steps = 1000}}});
    }

    static int Achieved(const std::string& id)
    {
        const auto all = platform::Get().gameServices.Achievements();
        // The search result is used directly, so the id must be one of the two installed in SetUp.
        return std::ranges::find(all, id, [](const auto& achievement) { return achievement.definition.id; })->progress;
    }

    // The player has faced one ball more than the opponent.
    static std::shared_ptr<ZBMatch> WaitingForOpponent()
    {
        const auto match = Begin(Definition(0, 12, Type::pvpHighestScore));
        Play(*match, {1});
        return match;
    }

    void Ask(const ZBMatch& match)
    {
        // The callback holds this fixture and may run during the call or on a later Scheduler
        // step, so a test steps time before it counts the answers.
        MPCenter::SendPvpShotResult(match, [this](const ZBPvPResult& answer) { answers.push_back(answer); });
    }

    std::vector<ZBPvPResult> answers;
};

TEST_F(MatchSimulation, RatingsSetTheOdds)
{
    // The leads come in pairs around the steps: -6 and -5, -2 and -1, 1 and 2, 5 and 6. Two equal
    // sides still give the player 0.85.
    const std::pair<int, float> chances[] = {{-6, 0.02f}, {-5, 0.10f}, {-2, 0.10f}, {-1, 0.75f}, {0, 0.85f},
                                             {1, 0.85f},  {2, 0.90f},  {5, 0.90f},  {6, 0.98f}};
    for (const auto& [lead, chance] : chances)
        EXPECT_EQ(ZBAutoplayGameControl::GetWinChance(80 + lead, 80), chance) << lead;

    // The gap alone does not settle the difficulty. Being three ahead gives 0.5 at 75 but 0.25 at
    // 85, and being one behind gives 1 at 70 but 0.875 at 80. Large gaps end at 0 or 1.
    const std::tuple<int, int, float> difficulties[] = {{75, 75, 0.75f}, {75, 72, 0.5f},   {70, 71, 1}, {95, 99, 1},
                                                        {85, 82, 0.25f}, {80, 81, 0.875f}, {60, 50, 0}};
    for (const auto& [mine, theirs, difficulty] : difficulties)
        EXPECT_FLOAT_EQ(MPCenter::CalculateDifficulty(mine, theirs), difficulty) << mine << " v " << theirs;
}

TEST_F(MatchSimulation, TheFarStrongerSideNearlyAlwaysWins)
{
    ZBMatchData defending = Definition(100, 60);
    defending.isPlayerBatting = false;
    // The same odds must hold whether the player chases, defends or plays head to head, since each
    // takes its own way to a result.
    for (ZBMatchData definition : {Definition(100, 60), defending, Definition(0, 60, Type::pvpHighestScore)}) {
        for (const int opponent : {40, 99}) {
            definition.opponentOverall = opponent;
            int wins = 0;
            for (int played = 0; played < 100; ++played) {
                const auto match = Begin(definition);
                ASSERT_TRUE(ZBAutoplayGameControl::SimulateMatch(*match).IsMatchOver());
                wins += match->DidPlayerWinMatch();
            }
            // The expected counts are the outermost chances, 0.98 and 0.02, over 100 matches. The
            // tolerance of 5 allows for the luck of the draw.
            EXPECT_NEAR(wins, opponent == 40 ? 98 : 2, 5);
        }
    }
}

// The results screen shows both totals beside the verdict and its margin.
TEST_F(MatchSimulation, ASimulatedChasesTotalsAgreeWithItsResult)
{
    ZBMatchData defending = Definition(40, 30);
    defending.isPlayerBatting = false;
    std::set<Result> seen;
    for (ZBMatchData definition : {Definition(40, 30), defending}) {
        for (const int opponent : {40, 99}) {
            definition.opponentOverall = opponent;
            for (int played = 0; played < 20; ++played) {
                const auto match = Begin(definition);
                ZBAutoplayGameControl::SimulateMatch(*match);
                const int set = match->innings[0].battingTeam.GetScore();
                const int chased = match->BattingTeam().GetScore();
                seen.insert(match->matchResult);
                // The target is one more than the first side's score, so the score shown for that
                // side must fit it.
                ASSERT_EQ(set, match->Target() - 1);
                if (match->matchResult == Result::BattingTeamWon) {
                    ASSERT_GE(chased, match->Target());
                } else {
                    // Strictly fewer runs are required, because a chase that ends level would
                    // leave no margin to announce.
                    ASSERT_LT(chased, set);
                    ASSERT_THAT(match->GetCurrentMatchResultText(),
                                testing::EndsWith("won by " + Counted(set - chased, "runs")));
                }
            }
        }
    }
    // Both results have to turn up, or one of the two branches above was not tested.
    EXPECT_EQ(Count(seen), 2);
}

TEST_F(MatchSimulation, OnlyThePlayersOwnRunsEarnAchievements)
{
    // A match that is simulated without being completed adds nothing, and neither do the
    // opponent's 180 runs below.
    ZBAutoplayGameControl::SimulateMatch(*Chase(300, 120));
    const auto headToHead = Begin(Definition(0, 60, Type::pvpHighestScore));
    for (int ball = 0; ball < 30; ++ball)
        headToHead->PlayOpponentBall(6, ZBMatch::BallResult::Runs);
    EXPECT_EQ(Achieved("runs"), 0);
    EXPECT_EQ(Achieved("fifty"), 0);

    // A score set by hand is not counted as runs made. The four takes it to 48, still short of
    // fifty, and the two makes it 50, so just 4 + 2 = 6 runs are counted.
    headToHead->BattingTeam().batters[0].SetScore(44);
    Play(*headToHead, {4});
    EXPECT_EQ(Achieved("fifty"), 0);
    Play(*headToHead, {2});
    EXPECT_EQ(Achieved("fifty"), 1);
    EXPECT_EQ(Achieved("runs"), 6);
}

TEST_F(MatchSimulation, AnAutoPlayedMatchIsCompletedAndSaved)
{
    const auto match = Chase(100, 60);
    // The tracker is given the match before it is completed, and its record is what the restart
    // reads back below.
    ZBMatchTracker::SetCurrentGenre(match);
    ZBAutoplayGameControl::CompleteMatch(match);
    const ZBBatter& best = *match->BattingTeam().GetBestBatter();
    EXPECT_THAT(best.GetScore(), testing::AllOf(testing::Ge(51), testing::Le(95)));
    EXPECT_EQ(best.myCricketerData->stats.runs, best.GetScore());
    // A winning chase's partner makes up what the best batter left of the target.
    EXPECT_EQ(Achieved("runs"), match->BattingTeam().GetScore());

    Restart();
    EXPECT_EQ(User().matchesPlayed, 1);
    // The local pointer keeps the original alive through the restart, so the saved result can be
    // compared with it.
    EXPECT_EQ(Progress().currentMatchTrackerData.match->matchResult, match->matchResult);
}

TEST_F(MatchSimulation, TheOpponentAnswersOnceAfterAPauseUnlessLevel)
{
    auto match = WaitingForOpponent();
    Ask(*match);
    // Dropping the match before the answer is due shows that the request does not need it to stay
    // alive.
    match.reset();
    Scheduler::StepFor(0.6f);
    EXPECT_EQ(Count(answers), 0);
    Scheduler::StepFor(10);
    ASSERT_EQ(Count(answers), 1);
    ASSERT_EQ(Count(answers[0].balls), 1);

    match = WaitingForOpponent();
    // Playing the answered ball puts both sides on one ball. The next request is then answered at
    // once, without a step of the Scheduler, and with nothing in it.
    match->PlayOpponentBall(answers[0].runs[0], answers[0].balls[0]);
    Ask(*match);
    ASSERT_EQ(Count(answers), 2);
    EXPECT_TRUE(answers[1].balls.empty() && !answers[1].disconnected);
}

TEST_F(MatchSimulation, AFailedRequestDisconnectsTheOpponent)
{
    ZBServerSettings::Override("pvp_mck", "false");
    platform::Get().backend->SetReachable(false);
    Ask(*WaitingForOpponent());
    Scheduler::StepFor(10);
    ASSERT_EQ(Count(answers), 1);
    // An empty answer also means that the sides are level, so the disconnected flag is what tells
    // the two apart.
    EXPECT_TRUE(answers[0].balls.empty() && answers[0].disconnected);
}

TEST_F(MatchSimulation, TheOpponentGoesEasyOnANewPlayer)
{
    const auto match = WaitingForOpponent();
    // Equal ratings leave newness as the one thing that differs between the two rounds. At 0.9 the
    // opponent hits fewer sixes and loses more wickets than at 1.0.
    match->GetOpponentTeam()->SetOverallOverride(match->GetMyTeam()->GetOvr());
    constexpr int draws = 4000;
    for (const auto& [newness, sixes, wickets] : {std::tuple(0.9f, 0.1275, 0.054), {1.0f, 0.4775, 0.029}}) {
        User().newness = newness;
        answers.clear();
        // Asking does not change the match, so the one position can be put to the opponent 4000
        // times. The shares then wander by less than 0.01 or so, well inside the tolerance for
        // sixes.
        for (int draw = 0; draw < draws; ++draw)
            Ask(*match);
        // The shares are divided by the number of requests, so the pending answers have to be in
        // before they are counted.
        Scheduler::StepFor(5);
        const auto share = [&](int runs) {
            return std::ranges::count(answers, std::vector{runs}, &ZBPvPResult::runs) / double(draws);
        };
        EXPECT_NEAR(share(6), sixes, 0.025);
        EXPECT_NEAR(share(0), wickets, 0.01);
    }
}

} // namespace
} // namespace luminars
