/*
 * Clamps the counters of a save, walking the user data, both squad lists and the progress data. A
 * counter goes to one of three helpers by how it can move: RepairTotals for career sums,
 * RepairSigned for those that may be negative and RepairCounts for the rest.
 */
#include "core/save_repair.h"

#include "core/save_file.h"
#include "match/saved_count.h"
#include "meta/zb_battlepass_progress.h"

namespace luminars {
namespace {

// For what adds up over a whole career, and so may pass the limit of a count.
template <class... Totals>
void RepairTotals(Totals&... totals)
{
    // Two totals at this limit still fit an int when added: 2,000,000,000 against 2,147,483,647. A
    // negative total becomes 0.
    constexpr int largestTotal = 1'000'000'000;
    ((totals = Clamp(totals, 0, largestTotal)), ...);
}

// For what sound play can leave below zero.
template <class... Counters>
void RepairSigned(Counters&... counters)
{
    ((counters = Clamp(counters, -maxSavedCount, maxSavedCount)), ...);
}

void Repair(CricketerModified& card)
{
    CricketerStats& stats = card.stats;
    RepairCounts(stats.matches, stats.wicketsLost, stats.halfCenturies, stats.centuries);
    RepairTotals(stats.runs, stats.balls, card.xp, card.upgradePoints, card.upgradeConfidencePoints);
    RepairCounts(card.contractMatchesLeft, card.oldShittyUpgradeLevel, card.upgradeConfidenceLevel);
    // These two keep a negative value, so they must not join the plain counts above.
    RepairSigned(card.loansLeft, card.upgrades.improvementsAvailable);
    for (UpgradeStruct& upgrade : card.upgrades.upgrades)
        RepairCounts(upgrade.val);
}

void Repair(const CricketerList& cards)
{
    // The list is const but its cards are not: it holds pointers, and the repair changes what they
    // point to. A null entry is not allowed, as the pointers are followed unchecked.
    for (const CricketerPtr& card : cards)
        Repair(*card);
}

void Repair(ZBProgressData& progress)
{
    ZBTrophiesProgressData& league = progress.trophiesProgress;
    RepairCounts(league.wins, league.losses, progress.runsPackProgressData.packLevel);
    RepairTotals(league.points, league.lastVisualPoints, progress.runsPackProgressData.xp);
    RepairSigned(league.lastPointsChange, progress.currentMatchTrackerData.matchIndex);
    RepairCounts(progress.dailyRewards.save.level, progress.dailyRewards.save.levelPremium);
    for (const auto& series : progress.currentSeriesProgress)
        RepairCounts(series->nextMatchIndex);
    for (const auto& shard : progress.teamShardProgress.shardsCollected) {
        RepairTotals(shard->count);
        RepairCounts(shard->upgradeLevel);
    }
    for (const auto& season : progress.battlepass.progresses)
        RepairCounts(season->matc);
    // An event's match index may be negative, unlike the index of a series above.
    for (const auto& record : progress.specialEventProgressData.eventsProgresses)
        RepairSigned(record->nextMatchIndex, record->lastRewardEarned, record->lastRankRecorded);
}

} // namespace

// Counters are named one by one, so a counter added to the save is repaired only once it is listed
// here or in a Repair overload.
void RepairCounters(SaveFile& save)
{
    RepairCounts(save.userData.matchesPlayed, save.userData.matchesWonCount, save.mySquad.maxCricketers);
    Repair(save.mySquad.cricketersList);
    Repair(save.mySquad.cricketersBenchList);
    Repair(save.progressData);
}

} // namespace luminars
