/*
 * Tracks the player's way through the series: which are started, completed and unlocked, and which
 * one to offer next. A started series has a record in currentSeriesProgress, while seriesComplete
 * and unlockedList hold only ids, so the three can differ for the same series. Match results enter
 * through SetSeriesMatchComplete, which also moves the last-played index. Only StartSeries saves
 * here; after the other changes saving is left to the caller.
 */
#include "core/zb_progress_data.h"

#include "core/zb_main_data.h"
#include "data/sheet_series.h"
#include "meta/find_pointer.h"
#include "services/zb_analytics.h"

#include <algorithm>

namespace luminars {

// A series that has already been started gives back its existing record, with no second event and
// no save, so repeated calls do no harm.
std::shared_ptr<ZBSeriesProgress> ZBProgressData::StartSeries(const ZBSeries& series)
{
    if (auto record = GetSeriesProgress(series))
        return record;
    currentSeriesProgress.push_back(std::make_shared<ZBSeriesProgress>(series));
    ZBAnalytics::TrackEvent("SeriesStart", {{"series", series.id}});
    ZBMainData::SaveFile();
    return currentSeriesProgress.back();
}

std::shared_ptr<ZBSeriesProgress> ZBProgressData::GetSeriesProgress(const ZBSeries& series) const
{
    return GetSeriesProgress(series.id);
}

std::shared_ptr<ZBSeriesProgress> ZBProgressData::GetSeriesProgress(std::string_view seriesID) const
{
    return FindPointer(currentSeriesProgress, [&](const ZBSeriesProgress& record) { return record.id == seriesID; });
}

std::shared_ptr<ZBSeriesProgress> ZBProgressData::GetSeriesFromMatch(const ZBMatch& match) const
{
    return FindPointer(currentSeriesProgress,
                       [&](const ZBSeriesProgress& record) { return record.FindMatchDataByMatch(match) != nullptr; });
}

// Answers whether the match moved the series on. Completion is tested only in that case, so
// replaying a match of a finished series does not complete it again.
bool ZBProgressData::SetSeriesMatchComplete(ZBSeriesProgress& record, const ZBMatch& match)
{
    const bool didMoveOn = record.SetMatchComplete(match);
    const bool didFinish = didMoveOn && record.IsSeriesComplete();
    if (didFinish)
        CompleteSeries(*record.GetSeries());

    // After a finish the index moves to the series with the lowest star percentage, otherwise it
    // stays on this one. The lookup returns a pointer from the list itself, so comparing pointers
    // finds its position; with no series left the index falls back to 0.
    const auto last = didFinish ? GetCurrentSeries() : GetSeriesProgress(record.id);
    const auto position = std::ranges::find(currentSeriesProgress, last);
    lastPlayedSeries = last ? static_cast<int>(position - currentSeriesProgress.begin()) : 0;
    isLastPlayedSeries = !didFinish;
    return didMoveOn;
}

void ZBProgressData::CompleteSeries(const ZBSeries& series)
{
    if (HasCompletedSeries(series))
        return;
    seriesComplete.push_back(series.id);
    ZBAnalytics::TrackEvent("SeriesComplete", {{"series", series.id}});
}

bool ZBProgressData::HasCompletedSeries(const ZBSeries& series) const
{
    return Contains(seriesComplete, series.id);
}

bool ZBProgressData::WaitingToClaimSeriesPrize() const
{
    return std::ranges::any_of(currentSeriesProgress, [](const auto& record) {
        return !record->IsPrizeClaimed() && record->IsSeriesComplete();
    });
}

void ZBProgressData::DeleteSeriesProgress()
{
    currentSeriesProgress.clear();
    seriesComplete.clear();
}

int ZBProgressData::GetStarsFromSeries(const ZBSeries& series) const
{
    const auto record = GetSeriesProgress(series);
    return record ? record->GetStarsEarned() : 0;
}

int ZBProgressData::GetTotalStarsEarned() const
{
    int stars = 0;
    for (const auto& record : currentSeriesProgress)
        stars += record->GetStarsEarned();
    return stars;
}

// Filters a copy, because records whose series is no longer known must stay in the saved list. On
// a tie the earlier record wins: with 40, 10 and 10 percent the second is chosen. Null when no
// known series has been started.
std::shared_ptr<ZBSeriesProgress> ZBProgressData::GetCurrentSeries() const
{
    auto known = currentSeriesProgress;
    std::erase_if(known, [](const auto& record) { return !record->GetSeries(); });
    const auto lowest = std::ranges::min_element(known, {}, &ZBSeriesProgress::CompletionPercentStars);
    return lowest != known.end() ? *lowest : nullptr;
}

// The index is stored apart from the list and can outlive its entry, for instance after
// DeleteSeriesProgress, so it is checked before use.
std::shared_ptr<ZBSeriesProgress> ZBProgressData::GetLastPlayedSeries() const
{
    const bool isKnown =
        HasIndex(currentSeriesProgress, lastPlayedSeries) && currentSeriesProgress[lastPlayedSeries]->GetSeries();
    return isKnown ? currentSeriesProgress[lastPlayedSeries] : nullptr;
}

std::shared_ptr<ZBSeriesProgress> ZBProgressData::GetCurrentOrLatestSeries() const
{
    const auto last = GetLastPlayedSeries();
    return last ? last : GetCurrentSeries();
}

// Takes the first series in sheet order that needs more stars than given. With requirements of 0,
// 10 and 25, 10 stars lead to the one at 25. Once every requirement is met the last series is
// returned, so the sheet must not be empty.
const ZBSeries& ZBProgressData::GetNextSeriesToUnlock(int stars)
{
    for (const ZBSeries& series : ZBData::series) {
        if (series.reqStarsSpecial > stars)
            return series;
    }
    return ZBData::series.All().back();
}

// A series already started stays open whatever its requirement says. Otherwise the required series
// needs a record with no match left to play; seriesComplete is not consulted.
bool ZBProgressData::HasCompletedSeriesRequirement(const ZBSeries& series) const
{
    if (series.reqSeriesComplete.empty() || HasStartedSeries(series))
        return true;
    const auto required = GetSeriesProgress(series.reqSeriesComplete);
    return required && !required->GetNextMatch();
}

bool ZBProgressData::IsPreviousSeriesInProgress(const ZBSeries& series) const
{
    return !HasCompletedSeriesRequirement(series) && GetSeriesProgress(series.reqSeriesComplete);
}

bool ZBProgressData::CanPlaySeries(const ZBSeries& series, int playerLevel, int stars) const
{
    return HasCompletedSeriesRequirement(series) && CanPlaySeriesLevel(series, playerLevel) &&
           CanPlaySeriesStars(series, stars);
}

bool ZBProgressData::CanPlaySeriesLevel(const ZBSeries& series, int playerLevel)
{
    return playerLevel >= series.reqLevel;
}

bool ZBProgressData::CanPlaySeriesStars(const ZBSeries& series, int stars)
{
    return stars >= series.reqStarsSpecial;
}

bool ZBProgressData::CanShowSeriesInMap(const ZBSeries& series, int playerLevel) const
{
    return playerLevel >= series.showAtLevel && HasCompletedSeriesRequirement(series);
}

// The next series is the first in the given list that names this one as its requirement. The end
// of a chain has none and answers false.
bool ZBProgressData::HasCompletedNextSeries(const ZBSeries& series,
                                            const std::vector<const ZBSeries*>& seriesList) const
{
    const auto next = std::ranges::find(seriesList, series.id, &ZBSeries::reqSeriesComplete);
    return next != seriesList.end() && HasCompletedSeries(**next);
}

// Only the stars are compared here, so a series can be reported while the player's level is still
// too low to play it.
bool ZBProgressData::IsSeriesWaitingForUnlock() const
{
    const int stars = GetTotalStarsEarned();
    return std::ranges::any_of(ZBData::series, [&](const ZBSeries& series) {
        return CanPlaySeriesStars(series, stars) && !HasUnlockedSeries(series);
    });
}

bool ZBProgressData::HasUnlockedSeries(const ZBSeries& series) const
{
    return Contains(unlockedList, series.id);
}

bool ZBProgressData::UnlockSeries(const ZBSeries& series)
{
    if (HasUnlockedSeries(series))
        return false;
    unlockedList.push_back(series.id);
    return true;
}

} // namespace luminars
