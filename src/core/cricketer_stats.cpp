/*
 * Adds up a batting career match by match and derives the average and strike rate from the totals.
 */
#include "core/cricketer_stats.h"

#include <fmt/core.h>

namespace luminars {

void CricketerStats::AddMatch(int score, int ballsFaced, bool isOut)
{
    ++matches;
    runs += score;
    balls += ballsFaced;
    if (isOut)
        ++wicketsLost;
    // A score of 120 adds a century only, not also a half-century.
    if (score >= 100)
        ++centuries;
    else if (score >= 50)
        ++halfCenturies;
    // An equal score keeps the earlier record.
    if (score > highScoreRuns) {
        highScoreRuns = score;
        highScoreBalls = ballsFaced;
        highScoreNotOut = !isOut;
    }
}

std::string CricketerStats::GetHighScore() const
{
    return fmt::format("{}{}({})", highScoreRuns, highScoreNotOut ? "*" : "", highScoreBalls);
}

float CricketerStats::GetAverage() const
{
    // If never out, 90 runs average 90.
    return static_cast<float>(runs) / std::max(wicketsLost, 1);
}

float CricketerStats::GetStrikeRate() const
{
    return runs * 100.0f / std::max(balls, 1);
}

} // namespace luminars
