/*
 * Keeps the player's record for a special event, found by event id and made on first use. GetEvent
 * and HasntStartedQuickmatches both go through StartLoadQuickmatchData, so even a plain query can
 * create a record and save the file. CompleteEventMatch and ClaimReward change the record without
 * saving.
 */
#include "core/zb_progress_data.h"

#include "core/zb_main_data.h"
#include "meta/zb_special_event.h"

namespace luminars {

std::shared_ptr<ZBSpecialEventProgress> ZBProgressData::StartLoadQuickmatchData(const std::string& eventId)
{
    auto record = specialEventProgressData.FindProgress(eventId);
    bool isChanged = !record;
    if (!record) {
        record = std::make_shared<ZBSpecialEventProgress>(ZBSpecialEventProgress{.eventId = eventId});
        specialEventProgressData.eventsProgresses.push_back(record);
    }
    if (record->trophyLeagueWhenStarted < 0) {
        record->trophyLeagueWhenStarted = trophiesProgress.Level();
        isChanged = true;
    }
    // The exchange has to run even when isChanged is already true, which |= ensures and || would
    // not.
    isChanged |= std::exchange(specialEventProgressData.lastEventId, eventId) != eventId;
    if (isChanged)
        ZBMainData::SaveFile();
    return record;
}

std::shared_ptr<ZBSpecialEventProgress> ZBProgressData::GetEvent(const std::string& eventId)
{
    return StartLoadQuickmatchData(eventId);
}

bool ZBProgressData::HasntStartedQuickmatches()
{
    const auto evt = specialEventProgressData.GetCurrentEvent();
    return evt && StartLoadQuickmatchData(evt->id)->nextMatchIndex == 0;
}

void ZBProgressData::CompleteEventMatch(ZBSpecialEventProgress* record,
                                        const ZBMatchTracker::ZBMatchTrackerData& tracker)
{
    if (record)
        record->nextMatchIndex = std::max(record->nextMatchIndex, tracker.matchIndex + 1);
}

bool ZBProgressData::CanClaimReward(const ZBSpecialEventProgress* record, int tier, bool isTierComplete)
{
    return record && isTierComplete && tier >= std::max(0, record->lastRewardEarned);
}

// Stores the tier after the claimed one: claiming tier 2 stores 3, and tiers 0 to 2 are then
// refused. The caller must have checked that the tier is complete.
bool ZBProgressData::ClaimReward(ZBSpecialEventProgress* record, int tier)
{
    if (!CanClaimReward(record, tier, true))
        return false;
    record->lastRewardEarned = tier + 1;
    return true;
}

} // namespace luminars
