/*
 * Takes a card from loading to closing: Load remembers one unit per kind, Show uses it up, Open
 * starts the countdown, and Finish ends the card whether time ran out or Close was called.
 * Initialize has to take effect before a Load can succeed. Notices wait for a later step, while
 * OnCardOpened and OnCardClosed are raised at once.
 */
#include "platform/ad_service.h"

#include "engine/base/clock.h"

namespace luminars::platform {

void AdService::Initialize(const std::string& /*applicationKey*/, const std::string& /*userId*/)
{
    scope.OnNextStep([this] {
        initialized = true;
        OnInitialized.Raise();
    });
}

void AdService::Load(AdKind kind, const std::string& unitId)
{
    if (!initialized || unitId.empty())
        return Announce(kind, AdNotice::LoadFailed);
    scope.OnNextStep([this, kind, unitId] {
        // Stored only on the later step, so IsReady turns true just before Loaded is raised.
        // Another unit of the same kind replaces this one.
        loadedUnits[kind] = unitId;
        OnNotice.Raise(kind, AdNotice::Loaded);
    });
}

bool AdService::IsReady(AdKind kind, const std::string& unitId) const
{
    const auto loaded = loadedUnits.find(kind);
    return loaded != loadedUnits.end() && loaded->second == unitId;
}

void AdService::Show(AdKind kind, const std::string& unitId)
{
    if (showing || !IsReady(kind, unitId))
        return Announce(kind, AdNotice::DisplayFailed);
    loadedUnits.erase(kind);
    Announce(kind, AdNotice::Displayed);
    Open(kind);
}

float AdService::SecondsLeft() const
{
    return showing ? static_cast<float>(stepsLeft) * Clock::step : 0;
}

void AdService::Close()
{
    if (showing)
        Finish(false);
}

void AdService::Announce(AdKind kind, AdNotice notice)
{
    scope.OnNextStep([this, kind, notice] { OnNotice.Raise(kind, notice); });
}

void AdService::Open(AdKind kind)
{
    showing = kind;
    ++cardsShown;
    // Counting steps means that the card has really been on screen for that long.
    stepsLeft = static_cast<int>(cardSeconds * Clock::stepsPerSecond);
    countdown = scope.EveryStep([this] {
        if (--stepsLeft > 0)
            return true;
        Finish(true);
        return false;
    });
    OnCardOpened.Raise(kind);
}

void AdService::Finish(bool watchedToEnd)
{
    // Copied before the reset because the notices still need it. The reset comes before
    // OnCardClosed, so its handlers already find no card showing.
    const AdKind kind = *showing;
    showing.reset();
    countdown.Cancel();
    if (watchedToEnd && kind == AdKind::Rewarded)
        Announce(kind, AdNotice::RewardReceived);
    Announce(kind, AdNotice::Hidden);
    OnCardClosed.Raise();
}

} // namespace luminars::platform
