/*
 * Hands out free packs in batches, with a short wait inside a batch and a longer one once it is
 * used up. All the timing is derived from two stored facts for each kind of pack, the time of the
 * last free one and the number left, so nothing has to tick. Opening a pack updates those facts
 * and then tells the listeners. Packs that are paid for leave them alone.
 */
#include "meta/free_pack_manager.h"

#include "data/sheet_pack.h"
#include "engine/base/clock.h"
#include "engine/base/reset.h"

#include <fmt/format.h>

namespace luminars {

namespace {

// The event is static and outlives any one manager, so its listeners are dropped on a reset.
const ResetHook resetHook{[] { FreePackManager::OnPackOpened.Clear(); }};

// An empty batch starts again when the next pack is taken.
void TakeOne(int& packsLeft, int batchSize)
{
    // With a batch of 5, 3 left becomes 2, and 0 left becomes 4, so the count never goes below
    // zero.
    packsLeft = (packsLeft > 0 ? packsLeft : batchSize) - 1;
}

} // namespace

FreePackManager::FreePackManager()
    : currentFreePack(&ZBData::pack.IntroPack()), currentPremiumPack(&ZBData::pack.IntroPack())
{
}

// Judges by the stored times, so a saved state has to be put back before this is called.
void FreePackManager::Setup()
{
    RefillFreePacks();
    RefillPremiumPacks();
}

DateTime FreePackManager::GetNextFreePackTime() const
{
    // With packs left the wait is 10 minutes; after the last of the batch it is 18 hours.
    return lastFreePackTime + (freePacksLeft > 0 ? timeBetweenFreePacks : timeBetweenFreePacksAfterRedeemed);
}

TimeSpan FreePackManager::GetTimeToNextFreePack() const
{
    return GetNextFreePackTime() - Clock::UtcNow();
}

TimeSpan FreePackManager::GetTimeSinceLastFreePack() const
{
    return Clock::UtcNow() - lastFreePackTime;
}

// Does not check that the wait is over; CanGetFreePack answers that.
void FreePackManager::OpenFreePack(bool paidFor)
{
    if (!paidFor) {
        // The refill reads the time of the last pack, so it must come before that time is
        // overwritten. After 19 hours with 2 left, the batch goes back to 5 and this pack leaves
        // 4.
        RefillFreePacks();
        TakeOne(freePacksLeft, freePacksPerDay);
        lastFreePackTime = Clock::UtcNow();
    }
    OnPackOpened.Raise(*currentFreePack);
}

DateTime FreePackManager::GetNextFreePremiumPackTime() const
{
    return lastFreePremiumPackTime +
           (freePremiumPacksLeft > 0 ? timeBetweenFreePremiumPacks : timeBetweenFreePremiumPacksAfterRedeemed);
}

TimeSpan FreePackManager::GetTimeToNextFreePremiumPack() const
{
    return GetNextFreePremiumPackTime() - Clock::UtcNow();
}

TimeSpan FreePackManager::GetTimeSinceLastPremiumPack() const
{
    return Clock::UtcNow() - lastFreePremiumPackTime;
}

void FreePackManager::OpenPremiumPack(bool paidFor)
{
    if (!paidFor) {
        RefillPremiumPacks();
        TakeOne(freePremiumPacksLeft, freePremiumPacksPerDay);
        lastFreePremiumPackTime = Clock::UtcNow();
    }
    OnPackOpened.Raise(*currentPremiumPack);
}

DateTime FreePackManager::TimeForFreePack(const ZBPack& pack) const
{
    const auto wait = GetWait(pack);
    return wait && *wait < TimeSpan{} ? GetNextFreePackTime() : DateTime::Max();
}

std::string FreePackManager::GetPackTimerString(const ZBPack& pack) const
{
    const auto wait = GetWait(pack);
    if (!wait)
        return "";
    // A wait of exactly zero still counts down, in step with CanGetFreePack. A wait of 9 minutes
    // and 5 seconds reads 9:05.
    if (*wait < TimeSpan{})
        return "GET FREE Pack";
    return fmt::format("FREE Pack IN {}:{:02}", wait->Minutes(), wait->Seconds());
}

std::optional<TimeSpan> FreePackManager::GetWait(const ZBPack& pack) const
{
    if (pack.id == currentFreePack->id)
        return GetTimeToNextFreePack();
    if (pack.id == currentPremiumPack->id)
        return GetTimeToNextFreePremiumPack();
    return std::nullopt;
}

void FreePackManager::RefillFreePacks()
{
    // A batch that was only partly used is refilled too, and unused packs are not carried over.
    if (GetTimeSinceLastFreePack() > timeBetweenFreePacksAfterRedeemed)
        freePacksLeft = freePacksPerDay;
}

void FreePackManager::RefillPremiumPacks()
{
    if (GetTimeSinceLastPremiumPack() > timeBetweenFreePremiumPacksAfterRedeemed)
        freePremiumPacksLeft = freePremiumPacksPerDay;
}

} // namespace luminars
