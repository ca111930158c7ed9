#pragma once

#include "engine/base/event.h"
#include "meta/zb_pack_slot_data.h"

#include <memory>
#include <vector>

namespace luminars {

// The slots in which packs wait to be unlocked, one at a time.
class ZBPackSlotProgressData {
public:
    // A slot's time has run out, and its pack is ready to open.
    static inline Event<> OnPackReady;

    int SlotCount = 4;
    // In order of arrival; the position is the slot's index.
    std::vector<std::shared_ptr<ZBPackSlotData>> packsToOpen;

    // What a video leaves of the wait.
    TimeSpan DurationAfterAd() const;

    bool HasSlotAvailable() const;
    bool CanUseFeature() const;
    bool CanAddPackToSlots() const { return CanUseFeature() && HasSlotAvailable(); }
    // Saves. False when every slot is taken.
    bool AddPackToSlots(const ZBPack& pack);

    // A ready pack must be opened before the next can start.
    bool CanStartUnlockingSlot() const;
    // Saves.
    void StartUnlockingSlot(int slotIndex);
    DateTime GetTimeToUnlock(const ZBPackSlotData& slot) const;
    // Marks the slot ready once its time has passed.
    void ValidatePack(ZBPackSlotData& slot) const;
    // The same for every slot, as the clock runs.
    void ValidatePacks() const;
    // A slot takes one video, and only while it is unlocking.
    bool CanWatchVideo(const ZBPackSlotData& slot) const;
    void WatchVideoReduceTime(ZBPackSlotData& slot);
    // Empties the slot, saves and answers the pack to open. Without such a slot or pack nothing changes.
    const ZBPack* CompletePackUnlock(int index);

    // The first slot in each state, or null.
    std::shared_ptr<ZBPackSlotData> GetCurrentlyUnlockingPack() const;
    std::shared_ptr<ZBPackSlotData> GetFirstQueuedPack() const;
    std::shared_ptr<ZBPackSlotData> HasPackReadyToOpen() const;
    bool HasPackUnlocking() const { return GetCurrentlyUnlockingPack() != nullptr; }
    bool HasPackQueuedToUnlock() const { return GetFirstQueuedPack() != nullptr; }

    void AfterLoad() { std::erase(packsToOpen, nullptr); }

private:
    std::shared_ptr<ZBPackSlotData> FindSlot(ZBPackSlotData::UnlockState state) const;
    void ScheduleNotifications(const ZBPackSlotData& slot);
    void ClearNotifications();

    // Saved, so that they can still be moved or cancelled after a restart.
    std::string notifyUnlocked;
    std::string notifyUnlockedDelayed;
    std::string notifyUnlockedDelayed2;

    FIELDS(ZBPackSlotProgressData, SlotCount, packsToOpen, notifyUnlocked, notifyUnlockedDelayed,
           notifyUnlockedDelayed2)
};

} // namespace luminars
