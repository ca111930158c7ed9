/*
 * Runs the row of slots in which won packs wait. AddPackToSlots queues a pack, StartUnlockingSlot
 * starts its clock, ValidatePacks marks it ready once the time is up, and CompletePackUnlock
 * removes the slot and hands over the pack. No timer runs here, so a slot becomes ready only when
 * a validation is called. The three notification ids are shared by the whole row, which works
 * because a slot can start only while all the slots are queued.
 */
#include "meta/zb_pack_slot_progress_data.h"

#include "core/countdown.h"
#include "core/zb_main_data.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/maths.h"
#include "meta/find_pointer.h"
#include "meta/zb_pack.h"
#include "services/zb_analytics.h"
#include "services/zb_backend.h"
#include "services/zb_server_settings.h"

#include <algorithm>

namespace luminars {

namespace {

using State = ZBPackSlotData::UnlockState;

constexpr int hoursToFirstReminder = 3;
constexpr int daysToSecondReminder = 1;

} // namespace

TimeSpan ZBPackSlotProgressData::DurationAfterAd() const
{
    // The wait that a video leaves, not the time that it takes off.
    return TimeSpan::FromMinutes(ZBServerSettings::GetIntOne(ZBServerSettings::AD_PACK_MINUTES_REDUCER));
}

bool ZBPackSlotProgressData::HasSlotAvailable() const
{
    return Count(packsToOpen) < SlotCount;
}

bool ZBPackSlotProgressData::CanUseFeature() const
{
    return ZBServerSettings::GetBool(ZBServerSettings::WINPACKS_ACTIVE);
}

bool ZBPackSlotProgressData::AddPackToSlots(const ZBPack& pack)
{
    if (!HasSlotAvailable())
        return false;
    // The slot keeps just the pack's id, so later calls look the pack up again.
    packsToOpen.push_back(std::make_shared<ZBPackSlotData>(ZBPackSlotData{.packID = pack.id}));
    ZBMainData::SaveFile();
    return true;
}

bool ZBPackSlotProgressData::CanStartUnlockingSlot() const
{
    // A slot that is ready but not yet opened also blocks the next one. An empty row passes.
    return std::ranges::all_of(packsToOpen, [](const auto& slot) { return slot->state == State::Queued; });
}

void ZBPackSlotProgressData::StartUnlockingSlot(int slotIndex)
{
    if (!HasIndex(packsToOpen, slotIndex) || !CanStartUnlockingSlot())
        return;
    ZBPackSlotData& slot = *packsToOpen[slotIndex];
    // It could never be opened, and would hold up the other slots.
    if (!slot.GetPack()) {
        Log::Error("The pack {} in slot {} is unknown", slot.packID, slotIndex);
        return;
    }

    slot.state = State::Unlocking;
    // Must be set before the notifications and the countdown below, which are both reckoned from
    // it.
    slot.timeUnlockStart = ZBBackend::CalculateServerTimeCached();
    ScheduleNotifications(slot);
    const std::string timeLeft = FormatCountdown(slot.TimeLeftForPackUnlock(DurationAfterAd()));
    ZBAnalytics::TrackEvent("StartPackUnlock", {{"pack", slot.packID}, {"timeLeft", timeLeft}});
    ZBMainData::SaveFile();
}

DateTime ZBPackSlotProgressData::GetTimeToUnlock(const ZBPackSlotData& slot) const
{
    // Ignores `hasReducedTime` on purpose: a video moves the start back, so the full duration
    // still gives the right end.
    return slot.timeUnlockStart + slot.GetUnlockDuration();
}

void ZBPackSlotProgressData::ValidatePack(ZBPackSlotData& slot) const
{
    // An unknown pack has a duration of zero and would count as ready at once, hence the check for
    // the pack.
    if (slot.state == State::Unlocking && slot.GetPack() &&
        GetTimeToUnlock(slot) <= ZBBackend::CalculateServerTimeCached()) {
        // Changed before the event is raised, so listeners find the slot ready, and a later
        // validation does not raise it again.
        slot.state = State::UnlockedAndReady;
        ZBMainData::SaveFile();
        OnPackReady.Raise();
    }
}

void ZBPackSlotProgressData::ValidatePacks() const
{
    for (const auto& slot : packsToOpen)
        ValidatePack(*slot);
}

bool ZBPackSlotProgressData::CanWatchVideo(const ZBPackSlotData& slot) const
{
    // Allows one video for each unlock.
    return slot.state == State::Unlocking && !slot.hasReducedTime;
}

void ZBPackSlotProgressData::WatchVideoReduceTime(ZBPackSlotData& slot)
{
    if (!CanWatchVideo(slot))
        return;
    const TimeSpan afterAd = DurationAfterAd();
    // This and the time left depend on the start and on `hasReducedTime`, so both are read before
    // either is changed.
    const bool willOpen = slot.WillAdOpenPack(afterAd);
    const TimeSpan left = slot.TimeLeftForPackUnlock(afterAd);
    // Moves the start back so that the pack is ready now, or after `afterAd`. Take a wait of 240
    // minutes and an `afterAd` of 60. After 100 minutes the video opens the pack, and the start
    // moves back by the 140 left. After 80 minutes it does not: the start moves back by 160 - 60 =
    // 100, which leaves 60.
    slot.timeUnlockStart = slot.timeUnlockStart - (willOpen ? left : left - afterAd);
    slot.hasReducedTime = true;
    // The end has moved, so the notifications set at the start of the unlock would come too late.
    ScheduleNotifications(slot);
    ZBAnalytics::TrackEvent("VideoAd", {{"pack", slot.packID}});
}

// Accepts a slot in any state, so the caller decides whether the pack may be opened. An unknown
// pack gives null and its slot stays.
const ZBPack* ZBPackSlotProgressData::CompletePackUnlock(int index)
{
    if (!HasIndex(packsToOpen, index))
        return nullptr;
    const ZBPack* pack = packsToOpen[index]->GetPack();
    if (!pack) {
        Log::Error("The pack {} in slot {} is unknown", packsToOpen[index]->packID, index);
        return nullptr;
    }

    // The notifications of a queued slot would be another slot's.
    if (packsToOpen[index]->state != State::Queued)
        ClearNotifications();
    // Later slots move down by one, so an index that a caller kept from before no longer fits.
    packsToOpen.erase(packsToOpen.begin() + index);
    ZBMainData::SaveFile();
    return pack;
}

std::shared_ptr<ZBPackSlotData> ZBPackSlotProgressData::GetCurrentlyUnlockingPack() const
{
    return FindSlot(State::Unlocking);
}

std::shared_ptr<ZBPackSlotData> ZBPackSlotProgressData::GetFirstQueuedPack() const
{
    return FindSlot(State::Queued);
}

std::shared_ptr<ZBPackSlotData> ZBPackSlotProgressData::HasPackReadyToOpen() const
{
    return FindSlot(State::UnlockedAndReady);
}

std::shared_ptr<ZBPackSlotData> ZBPackSlotProgressData::FindSlot(State state) const
{
    // StartUnlockingSlot lets at most one slot leave the queue, so the state is enough to find the
    // unlocking or the ready one.
    return FindPointer(packsToOpen, [state](const ZBPackSlotData& slot) { return slot.state == state; });
}

void ZBPackSlotProgressData::ScheduleNotifications(const ZBPackSlotData& slot)
{
    // Comes first, because the ids stored below overwrite the old ones, and the old notifications
    // could then no longer be cancelled.
    ClearNotifications();
    ZBNotifications& notifications = ZBMainData::file->userData.notifications;
    // The device shows them by its own clock.
    const TimeSpan wait = GetTimeToUnlock(slot) - ZBBackend::CalculateServerTimeCached();
    // Adds the wait, not the server's end time, to the device's clock. If the device runs 5
    // minutes behind, a pack due at 12:30 server time is announced at 12:25 on the device.
    const DateTime ready = Clock::UtcNow() + wait;

    // A pack that a video has just opened needs no such notice, but the reminders below are still
    // set, counted from the moment it is ready.
    if (wait > TimeSpan{}) {
        notifyUnlocked = notifications.ScheduleLocalNotification(ZBNotifications::NOTIFY_ID_PACKREADY,
                                                                 "Claim your free Team Pack now!", ready);
    }
    if (ZBServerSettings::GetBool(ZBServerSettings::NOTIFICATIONS_PACKREMINDER)) {
        notifyUnlockedDelayed = notifications.ScheduleLocalNotification(ZBNotifications::NOTIFY_ID_PACKWAITING,
                                                                        "Don't forget to claim your free Pack!",
                                                                        ready.AddHours(hoursToFirstReminder));
    }
    if (ZBServerSettings::GetBool(ZBServerSettings::NOTIFICATIONS_PACKREMINDERDAY)) {
        notifyUnlockedDelayed2 = notifications.ScheduleLocalNotification(
            ZBNotifications::NOTIFY_ID_PACKWAITING2, "Don't lose your free pack!", ready.AddDays(daysToSecondReminder));
    }
}

void ZBPackSlotProgressData::ClearNotifications()
{
    // `std::exchange` empties each field as it hands over the old id, so no cancelled id is kept.
    for (std::string* id : {&notifyUnlocked, &notifyUnlockedDelayed, &notifyUnlockedDelayed2})
        ZBMainData::file->userData.notifications.ClearNotification(std::exchange(*id, {}));
}

} // namespace luminars
