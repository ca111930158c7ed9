/*
 * Runs the batting side of an innings: it passes each ball to the striker, swaps ends, records
 * dismissals and brings in the next batter. The pair at the crease is held as indexes into the
 * batting order, next to a copy taken when the ball was bowled. StartBallPlacement must therefore
 * come before PlayBall, and BatterOut before NextBatter. Wickets and score are not stored but
 * counted from the batters each time.
 */
#include "match/zb_batting_team.h"

#include "core/zb_util.h"
#include "engine/base/log.h"
#include "engine/base/maths.h"
#include "match/saved_count.h"

#include <algorithm>

namespace luminars {

ZBBattingTeam::ZBBattingTeam(const std::vector<std::shared_ptr<CricketerModified>>& cricketers, int matchBalls,
                             int runsPerWicket)
    : runsPerWicket(runsPerWicket)
{
    for (const auto& record : cricketers)
        batters.emplace_back(record, matchBalls);
    Log::Info("batting team ; {} : {}", batters.size(), runsPerWicket);
}

bool ZBBattingTeam::PlayBall(int runsScored)
{
    const bool isBoundary = runsScored == 4 || runsScored == 6;
    // For 4, 6, 4, 1 the current run goes 1, 2, 3, 0, which leaves a best of 3 and a total of 2,
    // as the first boundary follows none.
    currentBoundariesInRow = isBoundary ? currentBoundariesInRow + 1 : 0;
    bestBoundariesInRow = std::max(bestBoundariesInRow, currentBoundariesInRow);
    if (currentBoundariesInRow >= 2)
        ++totalBoundariesInRow;

    const bool didCross = GetStrikeBatter().PlayBall(runsScored);
    if (didCross)
        RotateStrike();
    return didCross;
}

void ZBBattingTeam::RotateStrike()
{
    std::swap(onStrike[0], onStrike[1]);
}

void ZBBattingTeam::BatterOut(int which, ZBBatter::HowOut howOut, int whoOuted, int whoHelped)
{
    // PlayBall may already have swapped the ends, so the pair from the start of the ball decides
    // who is meant.
    lastBatterOut = lastBallOnStrike[which == 0 ? 0 : 1];
    batters[lastBatterOut].Out(howOut, whoOuted, whoHelped);
}

bool ZBBattingTeam::EitherBatterOut() const
{
    return GetStrikeBatter().IsOut() || GetRunner().IsOut();
}

ZBBatter* ZBBattingTeam::NextBatter()
{
    // The AllOut test also keeps `next` inside the list: with 11 batters and 10 wickets it would
    // be 11.
    if (!EitherBatterOut() || AllOut())
        return nullptr;
    // Batters come in by order, so the first wicket brings in index 2, after the opening pair 0
    // and 1.
    const int next = GetWickets() + 1;
    onStrike[GetStrikeBatter().IsOut() ? 0 : 1] = next;
    return &batters[next];
}

int ZBBattingTeam::GetWickets() const
{
    return static_cast<int>(std::ranges::count_if(batters, &ZBBatter::IsOut));
}

int ZBBattingTeam::GetWicketsLeft() const
{
    // One is taken off because the last batter cannot bat alone: 11 batters with 3 out leave 7
    // wickets.
    return Count(batters) - 1 - GetWickets();
}

int ZBBattingTeam::GetScore() const
{
    // Summed in doubles, so that scores served out of all proportion give the nearest int rather than overflow.
    double score = static_cast<double>(runsPerWicket) * GetWickets();
    for (const ZBBatter& batter : batters)
        score += batter.GetScore();
    return ToInt(score);
}

std::string ZBBattingTeam::GetScoreWicketsText() const
{
    return ZBUtil::CreateScoreFromData(GetScore(), GetWickets());
}

int ZBBattingTeam::Total(int ZBBatter::*counter) const
{
    int total = 0;
    for (const ZBBatter& batter : batters)
        total += batter.*counter;
    return total;
}

const ZBBatter* ZBBattingTeam::GetHighestBatter() const
{
    return batters.empty() ? nullptr : &*std::ranges::max_element(batters, {}, &ZBBatter::GetScore);
}

const ZBBatter* ZBBattingTeam::GetBestBatter() const
{
    // Balls are negated so that fewer rank higher: 50 off 30 beats 50 off 40. On a full tie the
    // earlier in the order wins.
    const auto merit = [](const ZBBatter& batter) { return std::pair(batter.GetScore(), -batter.ballsFaced); };
    return batters.empty() ? nullptr : &*std::ranges::max_element(batters, {}, merit);
}

std::string ZBBattingTeam::ToString() const
{
    if (Count(batters) < minBatters)
        return fmt::format("Batters: {}", batters.size());
    return GetStrikeBatter().ToString() + "*   " + GetRunner().ToString();
}

void ZBBattingTeam::AfterLoad()
{
    // Removing batters shifts the indexes of those behind them, so this comes before the positions
    // are checked.
    std::erase_if(batters, [](const ZBBatter& batter) { return !batter.myCricketerData; });
    RepairCounts(bestBoundariesInRow, totalBoundariesInRow, currentBoundariesInRow);
    runsPerWicket = Clamp(runsPerWicket, -maxSavedCount, maxSavedCount);
    if (Count(batters) < minBatters)
        return;

    const auto isPair = [&](const std::array<int, 2>& pair) {
        return HasIndex(batters, pair[0]) && HasIndex(batters, pair[1]) && pair[0] != pair[1];
    };
    if (!isPair(onStrike)) {
        Log::Error("The saved match has no valid pair at the crease; the first two who are not out go in");
        onStrike = {0, 1};
        // The loop needs no bound on `index`: while the side is not all out, at least two batters
        // are not out, so both ends are filled before the list runs out.
        for (int index = 0, end = 0; !AllOut() && end < 2; ++index) {
            if (!batters[index].IsOut())
                onStrike[end++] = index;
        }
    }
    if (!isPair(lastBallOnStrike))
        lastBallOnStrike = onStrike;
    lastBatterOut = Clamp(lastBatterOut, 0, Count(batters) - 1);
}

} // namespace luminars
