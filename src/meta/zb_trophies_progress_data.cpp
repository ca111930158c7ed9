/*
 * Turns match results into trophies, and trophies into a level, a league and a pack. The level is
 * not stored but counted from the points on each call, so whatever depends on it moves as soon as
 * the points do. CompleteMatch books a result and flags a promotion, and ClaimCompleteReward later
 * clears the flag and pays.
 */
#include "meta/zb_trophies_progress_data.h"

#include "core/game_flow.h"
#include "core/zb_main_data.h"
#include "data/sheet_leveling.h"
#include "data/sheet_match.h"
#include "data/sheet_pack.h"
#include "data/sheet_trophies.h"
#include "match/zb_match.h"
#include "services/zb_achievements.h"
#include "services/zb_backend.h"

namespace luminars {

namespace {

constexpr int pointsPerUpgradePoint = 100;
constexpr int winsForWinRate = 5;
// A promotion above this level earns an achievement.
constexpr int achievementLevel = 3;

constexpr float firstOpponentOverall = 60;
constexpr float opponentGrowth = 0.25f;
constexpr int largestOpponentHandicap = 7;

float Multiplier(const ZBDataTypes::Trophies& league, ZBMatchData::Difficulty difficulty)
{
    switch (difficulty) {
    case ZBMatchData::Difficulty::Easy:
        return league.easyMultiplier;
    case ZBMatchData::Difficulty::Medium:
        return league.mediumMultiplier;
    case ZBMatchData::Difficulty::Hard:
        return league.hardMultiplier;
    case ZBMatchData::Difficulty::Harder:
        return league.harderMultiplier;
    }
    // A value outside the four cases leaves the trophies unscaled.
    return 1;
}

} // namespace

int ZBTrophiesProgressData::Level() const
{
    // The thresholds do not rise all the way, so this cannot be a binary search.
    int level = 0;
    // Stops at the first threshold not reached. With thresholds of 100, 300 and 200, 250 points
    // give level 1, although they exceed the third.
    while (level < ZBData::leveling.LastLevel() && points >= GetXP(level))
        ++level;
    return level;
}

int ZBTrophiesProgressData::GetXP(int level)
{
    return ZBData::leveling.Clamped(level).upgradePoints * pointsPerUpgradePoint;
}

int ZBTrophiesProgressData::PointsLast() const
{
    const int level = Level();
    // A level begins where the one before it ended, and level 0 begins at 0.
    return level > 0 ? GetXP(level - 1) : 0;
}

int ZBTrophiesProgressData::GetLevel(int trophies)
{
    int level = 0;
    // The length is tested first, so the index stays inside the table.
    while (level < ZBData::trophies.Length() && trophies >= ZBData::trophies[level].trophiesToComplete)
        ++level;
    return level;
}

const ZBMatchData* ZBTrophiesProgressData::GetCurrentMatch() const
{
    return &ZBData::match.TrophyMatch(Level());
}

int ZBTrophiesProgressData::CalculateGoodOverallOpponent(int level)
{
    float overall = firstOpponentOverall;
    // Growth slows with each step: levels up to 1 stay at 60, level 2 gives 60 * 1.25 = 75 and
    // level 3 gives 75 * 1.125 = 84.375, before the random handicap.
    for (int step = 1; step < level; ++step)
        overall *= 1 + opponentGrowth / step;
    return ToInt(overall + Random::Range(-largestOpponentHandicap, 0));
}

float ZBTrophiesProgressData::GetWinRate() const
{
    // Without losses the divisor is 1, so 6 wins and no loss give 6.
    return wins < winsForWinRate ? 0 : static_cast<float>(wins) / std::max(1, losses);
}

float ZBTrophiesProgressData::GetRequiredWinRate() const
{
    return ZBData::trophies.Clamped(Level()).winRate;
}

int ZBTrophiesProgressData::TrophiesWonLossDifficulty(bool didWin, ZBMatchData::Difficulty difficulty) const
{
    const auto& league = ZBData::trophies.Clamped(Level());
    // The sign comes from the league's row: a loseTrophies of -10 with a multiplier of 1.5 gives
    // -15.
    return ToInt(Multiplier(league, difficulty) * (didWin ? league.winTrophies : league.loseTrophies));
}

void ZBTrophiesProgressData::CompleteMatch(const ZBMatchTracker::ZBMatchTrackerData& tracker)
{
    if (!tracker.match)
        return;
    lastMatchComplete = tracker.match;
    // Read before the points change, since PointsNext would afterwards answer for the new level.
    const int threshold = PointsNext();
    const int before = points;

    const bool didWin = tracker.match->DidPlayerWinMatch();
    const auto difficulty = tracker.matchData ? tracker.matchData->difficulty : tracker.match->difficulty;
    // Points stop at 0, and the recorded change is the real one: 5 points and a loss of 8 leave 0
    // and a change of -5.
    points = std::max(0, SaturatingAdd(before, TrophiesWonLossDifficulty(didWin, difficulty)));
    lastPointsChange = points - before;
    ++(didWin ? wins : losses);
    ZBBackend::SubmitTrophyCount(points, wins + losses, wins, ZBMainData::file->mySquad.GetOvr());

    // A player who drops out of a level and climbs back finds it in the history, so it is not
    // flagged again.
    if (points >= threshold && !Contains(progressHistory, Level())) {
        progressHistory.push_back(Level());
        isProgressComplete = true;
    }
}

const ZBPack* ZBTrophiesProgressData::GetRewardPack() const
{
    return ZBData::pack.Find(ZBData::trophies.Clamped(Level()).rewardPack);
}

void ZBTrophiesProgressData::ClaimCompleteReward()
{
    if (!isProgressComplete)
        return;
    const ZBPack* pack = GetRewardPack();
    // Settled first, so that the save which grants the pack also records the claim.
    isProgressComplete = false;

    if (Level() > achievementLevel)
        ZBAchievements::TriggerAchievement(ZBAchievements::Ids().trophyLeague);
    if (pack)
        GameFlow::Current().AwardPack(*pack);
}

} // namespace luminars
