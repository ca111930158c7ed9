#pragma once

#include "engine/base/event.h"
#include "engine/base/fields.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace luminars {

struct ZBSpecialEvent;

// The player's record of one event.
struct ZBSpecialEventProgress {
    std::string eventId;
    // Counted over all tiers.
    int nextMatchIndex = 0;
    // The number of tiers claimed; -1 also means none.
    int lastRewardEarned = -1;
    // The rank last shown, from 1.
    int lastRankRecorded = -1;
    int score = 0;
    // The leaderboard is split by the league that each player started in.
    int trophyLeagueWhenStarted = -1;

    FIELDS(ZBSpecialEventProgress, eventId, nextMatchIndex, lastRewardEarned, lastRankRecorded, score,
           trophyLeagueWhenStarted)
};

// The events on offer, the one selected, and the player's records of them.
class ZBSpecialEventProgressData {
public:
    using EventPtr = std::shared_ptr<const ZBSpecialEvent>;

    // The events on offer have been read again: whatever shows them looks again.
    static inline Event<> OnLoaded;

    std::vector<std::shared_ptr<ZBSpecialEventProgress>> eventsProgresses;
    // The event whose record was opened last.
    std::string lastEventId;
    // The side last taken to an event's match, by roster id in the order picked. The next match offers it again.
    std::vector<int> lastSidePicked;
    // Every event of the last load, in the backend's order.
    std::vector<EventPtr> downloadedData;
    // Those that were running or about to at the last load, the earliest first.
    std::vector<EventPtr> eventsCurrently;

    // Rebuilds both lists, and removes the player's tournaments of events that are over.
    void LoadEvent();
    const std::vector<EventPtr>& GetCurrentEvents() const { return eventsCurrently; }
    int GetEventCount() const { return static_cast<int>(eventsCurrently.size()); }
    // The first downloaded event that is neither over nor running.
    EventPtr GetNextFutureEvent() const;
    // The event that a tournament belongs to, even one that is over. Null for a built-in tournament.
    EventPtr FindTournamentEvent(std::string_view tournamentId) const;

    // The selection is kept by id, so it survives a new load. An event or index that is not listed selects none.
    void SelectEvent(const ZBSpecialEvent& evt);
    void SelectEvent(int index);
    // The selected event's position in `eventsCurrently`, or -1.
    int CurrentEventIndex() const;
    // Null when none is selected, or it is no longer listed.
    EventPtr GetCurrentEvent() const;
    // By position among all downloaded events.
    EventPtr GetCurrentEvent(int index) const;

    // The selected event's record, also when the event has ended since. Null when it has none.
    std::shared_ptr<ZBSpecialEventProgress> GetEventProgress() const { return FindProgress(selectedEventId); }
    std::shared_ptr<ZBSpecialEventProgress> FindProgress(std::string_view eventId) const;
    // The first tier that is unfinished or unclaimed, else the last. -1 for an event without tiers.
    static int GetCurrentTier(const ZBSpecialEventProgress& progress, const ZBSpecialEvent& evt);

    void AfterLoad() { std::erase(eventsProgresses, nullptr); }

private:
    int IndexOf(std::string_view eventId) const;

    std::string selectedEventId;

    FIELDS(ZBSpecialEventProgressData, eventsProgresses, lastEventId, selectedEventId, lastSidePicked)
};

} // namespace luminars
