/*
 * Holds the downloaded events, the part of them that is on offer, and the player's choice among
 * those. LoadEvent rebuilds both lists from the backend's text, and the two share the same event
 * objects. The choice is kept as an id and turned into an index on demand, so that it survives a
 * reload that changes the order.
 */
#include "meta/zb_special_event_progress_data.h"

#include "core/zb_main_data.h"
#include "engine/base/clock.h"
#include "engine/base/maths.h"
#include "meta/find_pointer.h"
#include "meta/zb_special_event.h"
#include "services/zb_backend.h"

#include <algorithm>

namespace luminars {

using EventPtr = ZBSpecialEventProgressData::EventPtr;

void ZBSpecialEventProgressData::LoadEvent()
{
    // Without downloaded text Parse gives no events, and both lists end up empty.
    auto download = ZBQuickmatchEventDataDownload::Parse(ZBBackend::GetQuickmatchData().value_or(""));
    downloadedData.clear();
    for (ZBSpecialEvent& evt : download.events)
        downloadedData.push_back(std::make_shared<ZBSpecialEvent>(std::move(evt)));

    eventsCurrently.clear();
    std::ranges::copy_if(downloadedData, std::back_inserter(eventsCurrently), &ZBSpecialEvent::IsCurrentOrFuture);
    // The earliest start comes first, and events that start together keep the backend's order.
    std::ranges::stable_sort(eventsCurrently, {}, &ZBSpecialEvent::GetStartTime);

    bool didRemove = false;
    for (const EventPtr& evt : downloadedData) {
        // A tournament that comes round again belongs to the event that is on offer now.
        const auto isRepeat = [&](const EventPtr& listed) { return listed->tournamentData == evt->tournamentData; };
        // The |= form runs the check for each tournament that is not on offer, even after one was
        // removed. A short-circuiting || would stop at the first.
        if (evt->IsTournament() && !std::ranges::any_of(eventsCurrently, isRepeat))
            didRemove |= ZBMainData::file->progressData.CheckHasTournamentExpired(*evt);
    }
    // A single save after the loop covers however many were removed.
    if (didRemove)
        ZBMainData::SaveFile();
    OnLoaded.Raise();
}

EventPtr ZBSpecialEventProgressData::GetNextFutureEvent() const
{
    return FindPointer(downloadedData, [](const ZBSpecialEvent& evt) {
        return evt.GetEndTime() >= Clock::UtcNow() && !evt.IsHappeningNow();
    });
}

EventPtr ZBSpecialEventProgressData::FindTournamentEvent(std::string_view tournamentId) const
{
    const auto hasIt = [&](const ZBSpecialEvent& evt) {
        return evt.IsTournament() && evt.tournamentData.id == tournamentId;
    };
    // Several events can carry the same tournament, so one on offer is preferred to one that is
    // over or still far off.
    const EventPtr listed = FindPointer(eventsCurrently, hasIt);
    return listed ? listed : FindPointer(downloadedData, hasIt);
}

void ZBSpecialEventProgressData::SelectEvent(const ZBSpecialEvent& evt)
{
    // An event that is not on offer gives -1, which clears the selection.
    SelectEvent(IndexOf(evt.id));
}

void ZBSpecialEventProgressData::SelectEvent(int index)
{
    const std::string id = HasIndex(eventsCurrently, index) ? eventsCurrently[index]->id : "";
    // Writes the save when the choice has changed, not when the same event is selected again.
    if (std::exchange(selectedEventId, id) != id)
        ZBMainData::SaveFile();
}

int ZBSpecialEventProgressData::CurrentEventIndex() const
{
    // Also -1 when the selected event has dropped out of the list.
    return selectedEventId.empty() ? -1 : IndexOf(selectedEventId);
}

EventPtr ZBSpecialEventProgressData::GetCurrentEvent() const
{
    const int index = CurrentEventIndex();
    return index >= 0 ? eventsCurrently[index] : nullptr;
}

EventPtr ZBSpecialEventProgressData::GetCurrentEvent(int index) const
{
    return HasIndex(downloadedData, index) ? downloadedData[index] : nullptr;
}

std::shared_ptr<ZBSpecialEventProgress> ZBSpecialEventProgressData::FindProgress(std::string_view eventId) const
{
    return FindPointer(eventsProgresses,
                       [&](const ZBSpecialEventProgress& record) { return record.eventId == eventId; });
}

int ZBSpecialEventProgressData::GetCurrentTier(const ZBSpecialEventProgress& progress, const ZBSpecialEvent& evt)
{
    const int tierCount = Count(evt.format.tiers);
    for (int tier = 0; tier < tierCount; ++tier) {
        // A finished tier stays current until its reward is earned. With tiers of 3 and 4 matches
        // and nextMatchIndex at 3, a lastRewardEarned of 0 gives tier 0. A lastRewardEarned of 1
        // gives tier 1, since 3 is below the running total of 7.
        if (progress.nextMatchIndex < evt.format.MatchCountThrough(tier) || tier >= progress.lastRewardEarned)
            return tier;
    }
    // Once the whole ladder is won and rewarded, the last tier stays current.
    return tierCount - 1;
}

int ZBSpecialEventProgressData::IndexOf(std::string_view eventId) const
{
    const auto evt = std::ranges::find(eventsCurrently, eventId, &ZBSpecialEvent::id);
    return evt != eventsCurrently.end() ? static_cast<int>(evt - eventsCurrently.begin()) : -1;
}

} // namespace luminars
