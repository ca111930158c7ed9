#pragma once

#include "engine/base/event.h"
#include "engine/base/scope.h"

#include <map>
#include <optional>
#include <string>

namespace luminars::platform {

enum class AdKind { Interstitial, Rewarded };

// A house card has no link and earns nothing, so Clicked and RevenuePaid are never raised.
enum class AdNotice {
    Loaded,
    LoadFailed,
    Displayed,
    Clicked,
    Hidden,
    DisplayFailed,
    RevenuePaid,
    RewardReceived,
};

// Shows the game's own house card in place of advertisements. This is the state machine; a view
// follows OnCardOpened and OnCardClosed, draws the card and calls Close(). The card closes by itself
// after five seconds, and only then does a rewarded one pay: RewardReceived, then Hidden.
// Notices never come inside Initialize, Load or Show.
class AdService {
public:
    static constexpr float cardSeconds = 5.0f;

    void Initialize(const std::string& applicationKey, const std::string& userId);
    // Fails when the service is not initialised or the unit id is empty.
    void Load(AdKind kind, const std::string& unitId);
    bool IsReady(AdKind kind, const std::string& unitId) const;
    // Uses up the loaded advertisement. Fails when there is none or a card is already showing.
    void Show(AdKind kind, const std::string& unitId);

    std::optional<AdKind> Showing() const { return showing; }
    float SecondsLeft() const;
    // How many cards this run has shown, the present one included, so that a view can vary them.
    int CardsShown() const { return cardsShown; }
    // Closes the card early, without a reward.
    void Close();

    Event<> OnInitialized;
    Event<AdKind, AdNotice> OnNotice;
    Event<AdKind> OnCardOpened;
    Event<> OnCardClosed;

private:
    void Announce(AdKind kind, AdNotice notice);
    void Open(AdKind kind);
    void Finish(bool watchedToEnd);

    bool initialized = false;
    std::map<AdKind, std::string> loadedUnits;
    std::optional<AdKind> showing;
    int stepsLeft = 0;
    Job countdown;
    int cardsShown = 0;
    Scope scope;
};

} // namespace luminars::platform
