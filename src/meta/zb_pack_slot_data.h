#pragma once

#include "engine/base/date_time.h"
#include "engine/base/enums.h"
#include "engine/base/fields.h"

#include <string>

namespace luminars {

struct ZBPack;

// A pack that waits in a slot. All its times are on the estimated server clock.
struct ZBPackSlotData {
    enum class UnlockState { Queued, Unlocking, UnlockedAndReady, Complete };
    NESTED_ENUM(UnlockState, Queued, Unlocking, UnlockedAndReady, Complete)

    std::string packID;
    DateTime timeUnlockStart;
    // A video has shortened the wait.
    bool hasReducedTime = false;
    UnlockState state = UnlockState::Queued;

    const ZBPack* GetPack() const;
    // Zero for an unknown pack.
    TimeSpan GetUnlockDuration() const;
    // After a video this counts `durationAfterAd` from the moved start. For a countdown use GetTimeToUnlock instead.
    TimeSpan TimeLeftForPackUnlock(TimeSpan durationAfterAd) const;
    bool WillAdOpenPack(TimeSpan durationAfterAd) const;
    // The pack's full price in gold, times the share of the wait that is left.
    int GetInstaUnlockCost() const;

    FIELDS(ZBPackSlotData, packID, timeUnlockStart, hasReducedTime, state)
};

} // namespace luminars
