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
};

} // namespace luminars
