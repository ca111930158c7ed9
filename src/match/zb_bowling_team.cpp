/*
 * Runs the fielding side of an innings: bowlers are sorted by rating, each ball is charged to the
 * current one, and the turn passes along the front of the list. PlayBall reports the end of an
 * over but leaves the change to the caller, who must call ChangeBowler.
 */
#include "match/zb_bowling_team.h"

#include "core/cricketer.h"
#include "core/zb_util.h"
#include "engine/base/log.h"
#include "match/saved_count.h"

#include <algorithm>

namespace luminars {

namespace {

constexpr int bowlersUsed = 5;

} // namespace

ZBBowlingTeam::ZBBowlingTeam(const std::vector<std::shared_ptr<CricketerModified>>& cricketers)
    : bowlers(cricketers.begin(), cricketers.end())
{
    OrderBowlers();
}

void ZBBowlingTeam::OrderBowlers()
{
    // Equal ratings keep the order they came in, and a cricketer the roster lacks is rated 0.
    std::ranges::stable_sort(bowlers, std::greater(), [](const ZBBowler& bowler) {
        const Cricketer* cricketer = bowler.GetCricketer();
        return cricketer ? cricketer->GetBowlingOvr() : 0;
    });
}

bool ZBBowlingTeam::PlayBall(int runsScored)
{
    ++ballsBowled;
    GetCurrentBowler().BallBowled();
    GetCurrentBowler().RunsGiven(runsScored);
    return IsEndOfOver();
}

void ZBBowlingTeam::ChangeBowler()
{
    if (bowlers.empty() || ballsAtLastChange == ballsBowled)
        return;
    ballsAtLastChange = ballsBowled;
    // With 11 bowlers the turn goes from index 4 back to 0; with only 3 it wraps after index 2.
    currentBowler = (currentBowler + 1) % std::min(Count(bowlers), bowlersUsed);
}

std::string ZBBowlingTeam::GetOversText() const
{
    return ZBUtil::ConvertOvers(ballsBowled);
}

// A bowler of 99 or more is too good to be made to keep; when the whole side is, the first keeps.
const Cricketer* ZBBowlingTeam::GetKeeper() const
{
    constexpr int tooGoodToKeep = 99;
    const Cricketer* first = nullptr;
    const Cricketer* weakest = nullptr;
    for (const ZBBowler& bowler : bowlers) {
        const Cricketer* cricketer = bowler.GetCricketer();
        if (!cricketer)
            continue;
        if (cricketer->IsKeeper())
            return cricketer;
        if (!first)
            first = cricketer;
        const int rating = cricketer->GetBowlingOvr();
        // A real keeper ends the search at once, so this choice counts only for a side without
        // one.
        if (rating < tooGoodToKeep && (!weakest || rating < weakest->GetBowlingOvr()))
            weakest = cricketer;
    }
    return weakest ? weakest : first;
}

const ZBBowler* ZBBowlingTeam::GetBestBowler() const
{
    // Runs are negated so that 3 for 20 ranks above 3 for 25.
    const auto merit = [](const ZBBowler& bowler) { return std::pair(bowler.wickets, -bowler.runsGiven); };
    return bowlers.empty() ? nullptr : &*std::ranges::max_element(bowlers, {}, merit);
}

void ZBBowlingTeam::AfterLoad()
{
    // This can shorten the list, so the current bowler's index is checked only afterwards.
    std::erase_if(bowlers, [](const ZBBowler& bowler) { return !bowler.cricketerModified; });
    RepairCounts(ballsBowled);
    if (!bowlers.empty() && !HasIndex(bowlers, currentBowler)) {
        Log::Error("The saved match has no valid bowler; the first one takes over");
        currentBowler = 0;
    }
}

} // namespace luminars
