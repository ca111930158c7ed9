#pragma once

#include "engine/base/date_time.h"
#include "engine/base/event.h"

#include <string>

namespace luminars {

struct ZBPack;

// Timers for a batch of free packs and for a free premium pack, on the device's clock. It saves nothing itself.
class FreePackManager {
public:
    static constexpr int freePacksPerDay = 5;
    static constexpr int freePremiumPacksPerDay = 1;
    static constexpr TimeSpan timeBetweenFreePacks{10 * TimeSpan::ticksPerMinute};
    static constexpr TimeSpan timeBetweenFreePacksAfterRedeemed{18 * TimeSpan::ticksPerHour};
    static constexpr TimeSpan timeBetweenFreePremiumPacks{72 * TimeSpan::ticksPerHour};
    static constexpr TimeSpan timeBetweenFreePremiumPacksAfterRedeemed{72 * TimeSpan::ticksPerHour};

    static inline Event<const ZBPack&> OnPackOpened;

    DateTime lastFreePackTime;
    DateTime lastFreePremiumPackTime;
    int freePacksLeft = freePacksPerDay;
    int freePremiumPacksLeft = freePremiumPacksPerDay;

    FreePackManager();
    // Refills whichever batch has waited long enough.
    void Setup();

    const ZBPack& NextFreePack() const { return *currentFreePack; }
    DateTime GetNextFreePackTime() const;
    TimeSpan GetTimeToNextFreePack() const;
    TimeSpan GetTimeSinceLastFreePack() const;
    bool CanGetFreePack() const { return GetTimeToNextFreePack() < TimeSpan{}; }
    void OpenFreePack(bool paidFor);

    const ZBPack& NextFreePremiumPack() const { return *currentPremiumPack; }
    DateTime GetNextFreePremiumPackTime() const;
    TimeSpan GetTimeToNextFreePremiumPack() const;
    TimeSpan GetTimeSinceLastPremiumPack() const;
    bool CanGetFreePremiumPack() const { return GetTimeToNextFreePremiumPack() < TimeSpan{}; }
    void OpenPremiumPack(bool paidFor);

    // The time of the next free pack once this pack's wait is over; otherwise the latest date there is.
    DateTime TimeForFreePack(const ZBPack& pack) const;
    std::string GetPackTimerString(const ZBPack& pack) const;

private:
    // Nothing for a pack that is not given away.
    std::optional<TimeSpan> GetWait(const ZBPack& pack) const;
    void RefillFreePacks();
    void RefillPremiumPacks();

    const ZBPack* currentFreePack;
    const ZBPack* currentPremiumPack;
};

} // namespace luminars
