#pragma once

namespace luminars {

// What the rules ask of the screens above them. The menus install themselves here while they exist; the rest of the
// time the defaults below answer, so the rules never need to check.
class GameFlow {
public:
    virtual ~GameFlow();

    static GameFlow& Current();
    static bool IsInstalled();
    // Lasts until `flow` is destroyed or another is installed.
    static void Install(GameFlow& flow);

    // Opens the store: tab 0 sells gold, 1 cash and 2 packs.
    virtual void GoToGoldBuy(int /*tab*/) {}
};

} // namespace luminars
