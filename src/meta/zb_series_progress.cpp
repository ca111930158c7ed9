/*
 * Tracks how far the player has got in one series as a single index into its match list, plus the
 * stars won at each index. Matches are translated to positions by IndexOf, which searches the list
 * that GetMatches rebuilds from the series id at each call. SetMatchComplete moves the index
 * forward and collects stars, and the queries read those two fields. Since positions are saved,
 * reordering the matches of a series hands old progress to other matches.
 */
#include "meta/zb_series_progress.h"

#include "data/sheet_series.h"
#include "engine/base/log.h"
#include "match/zb_match.h"
#include "services/zb_achievements.h"

#include <algorithm>
#include <fmt/format.h>

namespace luminars {

namespace {

float Share(int part, int whole)
{
    // A series without matches gives 0 instead of a division by zero, and 2 of 8 gives 0.25. The
    // clamp covers a saved count larger than the present list.
    return whole > 0 ? Clamp01(static_cast<float>(part) / whole) : 0;
}

} // namespace

ZBSeriesProgress::ZBSeriesProgress(const ZBSeries& series) : id(series.id) {}

const ZBSeries* ZBSeriesProgress::GetSeries() const
{
    return ZBData::series.Find(id);
}

int ZBSeriesProgress::GetStarsEarned() const
{
    int count = 0;
    for (const auto& [matchIndex, stars] : starsEarned)
        count += Count(stars);
    return count;
}

std::vector<int> ZBSeriesProgress::GetStars(const ZBMatchData& match) const
{
    // A match of another series looks up -1, a key that SetMatchComplete does not store, and so
    // has no stars.
    const auto stars = starsEarned.find(IndexOf(match.id));
    return stars != starsEarned.end() ? stars->second : std::vector<int>();
}

float ZBSeriesProgress::CompletionPercent() const
{
    return Share(nextMatchIndex, Count(GetMatches()));
}

float ZBSeriesProgress::CompletionPercentStars() const
{
    return Share(GetStarsEarned(), ZBSeries::starsPerMatch * Count(GetMatches()));
}

std::string ZBSeriesProgress::SeriesCompletionString() const
{
    const int count = Count(GetMatches());
    // Keeps a saved index within the list: 9 of 8 reads "8/8".
    return fmt::format("{}/{}", Clamp(nextMatchIndex, 0, count), count);
}

bool ZBSeriesProgress::IsMatchComplete(const ZBMatchData& match) const
{
    // A match of another series stands or falls with the first.
    return std::max(0, IndexOf(match.id)) < nextMatchIndex;
}

const ZBMatchData* ZBSeriesProgress::GetNextMatch() const
{
    const auto matches = GetMatches();
    const int index = std::max(0, nextMatchIndex);
    // Past the last match the index is out of range, which is how a finished series shows.
    return HasIndex(matches, index) ? matches[index] : nullptr;
}

bool ZBSeriesProgress::IsSeriesComplete() const
{
    // An unknown series has no next match either, so the series itself must be found first.
    return GetSeries() && !GetNextMatch();
}

bool ZBSeriesProgress::CanPlayMatch(const ZBMatchData& match) const
{
    const ZBMatchData* next = GetNextMatch();
    // Won matches can be replayed, and the one after them is open.
    return IsMatchComplete(match) || (next && next->id == match.id);
}

const ZBMatchData* ZBSeriesProgress::FindMatchDataByMatch(const ZBMatch& match) const
{
    const int index = IndexOf(match.id);
    return index >= 0 ? GetMatches()[index] : nullptr;
}

bool ZBSeriesProgress::SetMatchComplete(const ZBMatch& match)
{
    Log::Info("Currently next match is set to {}", nextMatchIndex);
    const int index = IndexOf(match.id);
    // Both checks come before starsEarned[index], which creates a missing entry as it is read.
    if (index < 0 || !match.DidPlayerWinMatch())
        return false;

    std::vector<int>& stars = starsEarned[index];
    const std::vector<int> earned = match.CheckCompletedStars(*GetMatches()[index]);
    Log::Info("Match completed {} stars", earned.size());
    for (const int star : earned) {
        Log::Info("In this match you completed star #{}", star);
        // Stars add up over replays: with star 0 held, a win that meets 0 and 2 leaves 0 and 2.
        if (!Contains(stars, star)) {
            Log::Info("Added Star #{}", star);
            stars.push_back(star);
        }
    }
    Log::Info("This match now has {} stars", stars.size());

    // With the index at 4, winning match 4 moves it to 5 and answers true. Replaying match 1 keeps
    // it at 4 and answers false, so a replay does not lock later matches again.
    const int before = std::exchange(nextMatchIndex, std::max(nextMatchIndex, index + 1));
    Log::Info("Set next match to  {}", nextMatchIndex);
    return nextMatchIndex != before;
}

bool ZBSeriesProgress::ClaimPrize()
{
    // Sets the flag and tests its old value in one step, so a second call does not trigger the
    // achievement again.
    if (std::exchange(did, true))
        return false;
    ZBAchievements::TriggerAchievement(ZBAchievements::Ids().seriesPrize);
    return true;
}

std::vector<const ZBMatchData*> ZBSeriesProgress::GetMatches() const
{
    const ZBSeries* series = GetSeries();
    return series ? series->GetMatches() : std::vector<const ZBMatchData*>();
}

int ZBSeriesProgress::IndexOf(std::string_view matchId) const
{
    const auto matches = GetMatches();
    const auto match = std::ranges::find(matches, matchId, &ZBMatchData::id);
    return match != matches.end() ? static_cast<int>(match - matches.begin()) : -1;
}

} // namespace luminars
