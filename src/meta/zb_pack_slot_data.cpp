/*
 * Works out the remaining wait of one slot and the gold price of skipping it. Everything is
 * derived on each call from the stored start, the pack's duration and the cached server time.
 */
#include "meta/zb_pack_slot_data.h"

#include "engine/base/maths.h"
#include "meta/zb_pack.h"
#include "services/zb_backend.h"

namespace luminars {

namespace {

constexpr int lowestInstantPrice = 1;
constexpr int highestInstantPrice = 50;

} // namespace

const ZBPack* ZBPackSlotData::GetPack() const
{
    return ZBBackend::GetPack(packID);
}

TimeSpan ZBPackSlotData::GetUnlockDuration() const
{
    const ZBPack* pack = GetPack();
    return pack ? pack->GetPackUnlockDuration() : TimeSpan{};
}

TimeSpan ZBPackSlotData::TimeLeftForPackUnlock(TimeSpan durationAfterAd) const
{
    const DateTime end = timeUnlockStart + (hasReducedTime ? durationAfterAd : GetUnlockDuration());
    return end - ZBBackend::CalculateServerTimeCached();
}

bool ZBPackSlotData::WillAdOpenPack(TimeSpan durationAfterAd) const
{
    // Before a video this holds once half of the time that a video could save has passed.
    const DateTime threshold = timeUnlockStart - durationAfterAd + TimeLeftForPackUnlock(durationAfterAd);
    // For a wait of 240 minutes and a `durationAfterAd` of 60, this turns true once more than 90
    // minutes have passed.
    return state == UnlockState::Unlocking && ZBBackend::CalculateServerTimeCached() > threshold;
}

int ZBPackSlotData::GetInstaUnlockCost() const
{
    const ZBPack* pack = GetPack();
    const TimeSpan duration = GetUnlockDuration();
    // Also keeps the division below from dividing by zero.
    if (!pack || duration <= TimeSpan{})
        return lowestInstantPrice;

    // A queued slot has no start time yet, so its whole wait is left.
    const TimeSpan left = state == UnlockState::Queued
                              ? duration
                              : std::min(duration, timeUnlockStart + duration - ZBBackend::CalculateServerTimeCached());
    // With 30 of 120 minutes left, a full price of 20 becomes 5. An overdue slot gives a negative
    // number, which the clamp lifts to the lowest price.
    const int price = ToInt(pack->GetPackInstaOpenCost() * left.TotalSeconds() / duration.TotalSeconds());
    return Clamp(price, lowestInstantPrice, highestInstantPrice);
}

} // namespace luminars
