#pragma once

#include "engine/base/event.h"
#include "engine/base/vector.h"

#include <string>

namespace luminars {

enum class CurrencyType;
struct ZBMatchData;
struct ZBPack;
struct ZBReward;

// What the rules ask of the screens above them. The menus install themselves here while they exist; the rest of the
// time the defaults below answer, so the rules never need to check.
class GameFlow {
public:
    virtual ~GameFlow();

    static GameFlow& Current();
    // Lasts until `flow` is destroyed or another is installed.
    static void Install(GameFlow& flow);

    // Opens the store: tab 0 sells gold, 1 cash and 2 packs.
    virtual void GoToGoldBuy(int /*tab*/) {}

    // A question with accept and decline buttons. With nobody to ask, it is declined.
    virtual void Ask(const std::string& /*heading*/, const std::string& /*text*/, Action /*onAccept*/, Action onDecline)
    {
        Invoke(onDecline);
    }
    // A message with an OK button only.
    virtual void Tell(const std::string& /*heading*/, const std::string& /*text*/, Action /*onOk*/) {}
    virtual void Quit() {}

    // Opens the pack in front of the player and grants what it holds.
    virtual void AwardPack(const ZBPack& pack, Action onComplete = {}, bool showSquadButton = true,
                           bool skipSequence = false);

    // What the widgets ask for, which the menus and the match share.

    // Has the screen that is showing draw itself again.
    virtual void RefreshScreen() {}
    // Both points are on the canvas.
    virtual void ShowCurrencyShower(CurrencyType /*type*/, int /*amount*/, Vec2 /*from*/, Vec2 /*to*/) {}
    // Celebrates a currency reward that the player has been given already.
    virtual void ShowGrantedReward(const ZBReward& /*reward*/) {}
    // Starts the match with no details popup and no loading animation.
    virtual void PlaySeriesMatch(const ZBMatchData& /*matchData*/) {}
};

} // namespace luminars
