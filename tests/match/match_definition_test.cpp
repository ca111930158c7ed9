/*
 * Checks how a ZBMatchData definition becomes a playable match, and what is refused or left out on
 * the way. Most tests build a definition, change a few fields and begin a match from it, then
 * compare teams, target, rewards or stars with what the definition asked for. Definitions outlive
 * the matches begun from them, and some results, such as rewards and a made-up opponent, are kept
 * once worked out, so the order of calls matters. Bad input is expected to log an error and give
 * an empty result or drop the entry, which LogCapture counts.
 */
#include "core/cricketer_criteria.h"
#include "data/sheet_match.h"
#include "data/sheet_team.h"
#include "match/randomise_singleplayer_matches.h"
#include "match_fixture.h"
#include "meta/zb_gacha.h"
#include "meta/zb_pack.h"
#include "meta/zb_series.h"

#include <set>

namespace luminars {
namespace {

using testing::ElementsAre;
using Difficulty = ZBMatchData::Difficulty;
using MatchDefinition = MatchFixture;

std::vector<std::string> Amounts(const std::vector<ZBReward>& rewards)
{
    std::vector<std::string> amounts;
    for (const ZBReward& reward : rewards)
        amounts.push_back(fmt::format("{} {}", reward.value, reward.rewardSubtype));
    return amounts;
}

TEST_F(MatchDefinition, DifficultyScalesTheMatchAndLeavesTheDefinitionAlone)
{
    // Each row holds the difficulty, then the target, the opponent's overall and the use of
    // confidence expected from a defined target of 37.
    const std::tuple<Difficulty, int, int, bool> cases[] = {{Difficulty::Easy, 37, 70, false},
                                                            {Difficulty::Medium, 52, 72, false},
                                                            {Difficulty::Hard, 67, 78, true},
                                                            {Difficulty::Harder, 93, 78, true}};
    ZBMatchData definition = Definition(37, 30);
    User().matchesWonCount = 1;
    for (const auto& [difficulty, target, overall, usesConfidence] : cases) {
        // The same definition serves every round, so scaling must not write back to it: if Medium
        // left its 52 behind, Hard would start from 52 instead of 37 and miss 67.
        definition.difficulty = difficulty;
        const auto match = Begin(definition);
        EXPECT_EQ(match->Target(), target);
        EXPECT_EQ(match->GetOpponentTeam()->GetOvr(), overall);
        EXPECT_EQ(match->useConfidence, usesConfidence);
        // The side batting first has made one run less than the target, so 52 to win means a score
        // of 51.
        EXPECT_EQ(match->innings[0].battingTeam.GetScore(), target - 1);
    }
    // The definition is still at Harder here; with no match won yet, confidence stays off all the
    // same.
    User().matchesWonCount = 0;
    EXPECT_FALSE(Begin(definition)->useConfidence);

    const auto first = Begin(ZBData::match.Tutorial_01());
    EXPECT_EQ(first->Target(), 30);
    EXPECT_EQ(first->GetMyTeam()->id, "Team_WC15_India");

    Progress().trophiesProgress.points = 5'000'000;
    EXPECT_TRUE(Begin(definition));
}

TEST_F(MatchDefinition, AMadeUpOpponentIsKeptButNotCopied)
{
    const ZBMatchData& row = ZBData::match.TrophyMatch(5);
    const auto team = row.GetOpponentTeam();
    EXPECT_EQ(Begin(row)->GetOpponentTeam(), team);
    EXPECT_EQ(row.GetMatchTitle(), team->GetName());
    EXPECT_THAT(team->kitID, testing::HasSubstr("TrophyLeague"));
    EXPECT_THAT(team->logoTexture, testing::HasSubstr("TrophyLeague"));
    for (const CricketerPtr& card : team->cricketerModifieds)
        EXPECT_THAT(card->upgrades.GetImprovementValue(ZBData::cricketerUpgrades.Stamina()), testing::AnyOf(3, 4));
    // Compares the players, not just the team pointers, so the copy must have drawn a different
    // side of its own.
    EXPECT_NE(DownloadMatchData::MakeCopyOfMatchData(row)->GetOpponentTeam()->players, team->players);
}

TEST_F(MatchDefinition, AnUnknownOpponentIsACopyOfATableTeam)
{
    for (const char* id : {"", "Nobody", ZBMatchData::uncollectedOpponent}) {
        ZBMatchData definition = Definition(10, 6);
        definition.opponentTeamID = id;
        definition.requiredTeams = "NoSuchCollection";
        const auto team = Begin(definition)->GetOpponentTeam();
        EXPECT_EQ(team->GetOvr(), 70);
        // The 70 was set on a copy: the table's team with the same id still has no override.
        EXPECT_EQ(ZBData::team.Get(team->id).overallOverride, 0);
    }
}

TEST_F(MatchDefinition, CollectedTeamsAreOpponentsOnlyWhenFewOthersAreLeft)
{
    ZBMatchData definition{.requiredTeams = "None," + ZBData::team.Get("Team_WC15_India").collection};
    const auto drawn = [&] {
        std::set<std::string> ids;
        // Draws are random, so 300 are made to leave hardly any chance of missing a team that can
        // come up.
        for (int draw = 0; draw < 300; ++draw)
            ids.insert(definition.GetOpponentTeamNotMe()->id);
        return ids;
    };
    const auto all = drawn();
    auto left = all;
    // Takes one id out of left and gives the player a shard of that team, so left keeps holding
    // exactly the uncollected teams.
    const auto collectOne = [&] { Progress().teamShardProgress.CollectShard({left.extract(left.begin()).value(), 1}); };
    // Three uncollected teams are still enough to draw from alone; with two left, the collected
    // ones come back.
    while (Count(left) > 3)
        collectOne();
    EXPECT_EQ(drawn(), left);
    collectOne();
    EXPECT_EQ(drawn(), all);
}

TEST_F(MatchDefinition, WhatCannotBePlayedIsRefusedWithAnError)
{
    LogCapture log;
    for (const Type type : {Type::coopPartnership, Type::pvpHighestScore, Type::slogFest, Type::fullMatch})
        EXPECT_FALSE(DownloadMatchData::SetupMatch(Definition(10, 6, type)));
    EXPECT_FALSE(Begin(ZBData::match.Get("Partnership1")));
    const auto loner = ZBTeam::Create("One", "Man", {Squad().cricketersList[0]->id}, {Squad().cricketersList[0]});
    EXPECT_FALSE(DownloadMatchData::SetupMatch(Definition(10, 6), loner));

    const auto match = Chase(10, 6);
    match->GetPlayerParticipant()->team = loner;
    EXPECT_FALSE(match->SetupInningTeams());
    // The refused setup must leave the sides as they were, with the full eleven still in place.
    EXPECT_EQ(Count(match->BattingTeam().batters), 11);
    // One error for each refusal: four match types, Partnership1, the one-man team and the failed
    // SetupInningTeams.
    EXPECT_EQ(Count(log.errors), 7);
}

TEST_F(MatchDefinition, SmallSidesCanPlay)
{
    const auto& cards = Squad().cricketersList;
    const auto pair = ZBTeam::Create("Two", "", {cards[0]->id, cards[1]->id}, {cards[0], cards[1]});
    const auto match = DownloadMatchData::SetupMatch(Definition(10, 6), {}, {}, ZBMatchParticipant{"", "", pair});
    // The target of 10 gives a score of 9, and a side of two can lose only one wicket before it is
    // all out.
    EXPECT_EQ(match->innings[0].battingTeam.GetScoreWicketsText(), "9-1");

    match->GetPlayerParticipant()->team = pair->Copy();
    ASSERT_TRUE(match->SetupInningTeams());
    // One wicket ends the chase as well, since the player's side is also a pair.
    Play(*match, {bowled});
    EXPECT_EQ(match->matchResult, Result::BowlingTeamWon);
}

TEST_F(MatchDefinition, RewardsFollowTheResultAndThePackPaysEachOnce)
{
    const ZBMatchData definition{
        .rewardXP = 5, .rewardCash = 100, .rewardGold = 2, .rewardCashLose = 10, .rewardBattlepassXPForWin = 7};
    // The first result asked for fixes the list; a copy starts without it.
    EXPECT_THAT(Amounts(definition.GetRewards(false)), ElementsAre("5 MetaXP", "10 CR", "2 GD"));
    EXPECT_THAT(Amounts(definition.GetRewards(true)), ElementsAre("5 MetaXP", "10 CR", "2 GD"));
    EXPECT_THAT(Amounts(DownloadMatchData::MakeCopyOfMatchData(definition)->GetRewards(true)),
                ElementsAre("5 MetaXP", "100 CR", "2 GD"));

    // Only the backend has the template.
    EXPECT_EQ(definition.GetMatchRewardPack(true), nullptr);
    ZBBackend::AddPack({.id = "template-matchrewardpack"});
    const auto open = [&](bool didWin) { return Amounts(ZBGacha::OpenGacha(*definition.GetMatchRewardPack(didWin))); };
    EXPECT_THAT(open(false), testing::UnorderedElementsAre("5 MetaXP", "10 CR", "2 GD"));
    // The pack follows the result asked for each time, unlike the list fixed above, and a win adds
    // the battle pass XP, which GetRewards leaves out.
    EXPECT_THAT(open(true), testing::UnorderedElementsAre("5 MetaXP", "100 CR", "2 GD", "7 QuestXP"));
}

TEST_F(MatchDefinition, RequirementsAndStarsThatCannotBeReadAreLeftOut)
{
    ZBMatchData definition = Definition(4, 6);
    definition.reqBowlers = 5;
    // Read as pairs of nation and number: "many" is no number, 0 asks for nobody and "england" has
    // nothing after it, so none of them gives a criterion.
    definition.reqNationalityMultiple = {"india", "many", "nepal", "0", "england"};
    definition.reqSpecificCricketers = {Squad().cricketersList[0]->id, Squad().cricketersList[1]->id};
    definition.reqStar = {"balls", "flying;1", "balls;5"};

    LogCapture log;
    const auto criteria = definition.GetCriteria();
    EXPECT_EQ(Count(log.errors), 2);
    ASSERT_EQ(Count(criteria), 2);
    EXPECT_EQ(criteria[1].GetRequirementAsIntArray(), definition.reqSpecificCricketers);
    EXPECT_TRUE(definition.IsCriteriaMet(Squad().cricketersList));
    // The criteria were already read above, yet this late change counts, so they are worked out
    // afresh.
    definition.reqCricketersCardType = {"legendary", "1"};
    EXPECT_FALSE(definition.IsCriteriaMet(Squad().cricketersList));

    const auto match = Begin(definition);
    Play(*match, {4});
    // The first of six balls reaches the target of 4, which completes "balls;5" at index 2. The
    // two entries before it cannot be read and are never awarded, but they keep their places, so
    // the index does not shift.
    EXPECT_THAT(match->CheckCompletedStars(definition), ElementsAre(2));
    // Covers both ends outside the list, -1 and 3, and the two unreadable entries.
    for (const int star : {-1, 0, 1, 3})
        EXPECT_EQ(definition.GetStarRequirements(star), "");
}

TEST_F(MatchDefinition, ASeriesIsReadFromJsonWithoutItsBadEntries)
{
    LogCapture log;
    const auto series = DownloadMatchData::ReadSeriesFromJSON(R"({"name": "Tour", "ID": "T1", "reqRepLevel": 3,
        "matches": [
            {"id": "bad", "matchType": "beachCricket"},
            {"id": "good", "title": "Opener", "target": 40, "balls": 24, "matchType": "slogFest", "rewardCash": 9,
             "rewards": [{"rewardType": "yacht"}, {"rewardType": "currency", "rewardValue": 3, "rewardSubtype": "GD"}]}
        ]})");
    ASSERT_TRUE(series);
    EXPECT_EQ(std::tie(series->seriesTitle, series->id, series->reqLevel), std::tuple("Tour", "T1", 3));
    ASSERT_EQ(Count(series->matchesData), 1);
    const ZBMatchData& match = series->matchesData[0];
    EXPECT_EQ(std::tie(match.matchTitle, match.target, match.matchType), std::tuple("Opener", 40, Type::slogFest));
    // A list of rewards in the JSON replaces rewardCash, so the 9 does not appear, and the unknown
    // "yacht" is dropped without losing its match.
    EXPECT_THAT(Amounts(match.GetRewards(true)), ElementsAre("3 GD"));
    EXPECT_EQ(Count(log.errors), 2);

    EXPECT_FALSE(DownloadMatchData::ReadSeriesFromJSON("[1, 2"));
    EXPECT_FALSE(DownloadMatchData::DownloadFromResources("MatchData/Series/none"));
}

TEST_F(MatchDefinition, RandomMatchesAreMadeOnceInARunAndSaved)
{
    Scope scope;
    int announced = 0;
    RandomiseSingleplayerMatches::OnMatchesLoaded.Subscribe(scope, [&](const auto& list) { announced += Count(list); });
    RandomiseSingleplayerMatches::Setup();
    RandomiseSingleplayerMatches::Setup();
    // The sizes of all announced lists are added up, so a second Setup that made matches again
    // would give 6.
    EXPECT_EQ(announced, 3);

    Restart();
    ASSERT_EQ(Count(Progress().randomisedMatches), 3);
    for (const auto& match : Progress().randomisedMatches) {
        EXPECT_TRUE(match->reqBatters >= 2 && match->reqBatters <= 5);
        EXPECT_TRUE(match->target >= 15 * match->reqBatters && match->target <= 29 * match->reqBatters);
        // Between 70 and 90 percent of the target, in whole numbers: a target of 45 allows 31 to
        // 40 balls.
        EXPECT_TRUE(match->balls >= match->target * 7 / 10 && match->balls <= match->target * 9 / 10);
        EXPECT_TRUE(Begin(*match));
    }
}

} // namespace
} // namespace luminars
