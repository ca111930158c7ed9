#pragma once

#include "engine/base/status.h"

#include <string>

namespace luminars {
class Engine;
}

namespace luminars::drive {

// Looks for two kinds of fault, each in a forked copy of the game that first runs on without input until it has
// settled, so that the game itself goes on exactly as it would without the look:
// - a change that waits for a later save: the save in memory differs from the save file;
// - a screen that shows yesterday's state: the open screen reads otherwise once it is opened again on the same state.
// Both look only in the menus.
class Lookout {
public:
    enum class Look { Saves = 1, Screens = 2 };

    explicit Lookout(Engine& engine) : engine(engine) {}

    void TurnOn(Look look) { looks |= static_cast<int>(look); }
    bool IsOn(Look look) const { return (looks & static_cast<int>(look)) != 0; }

    // The saves after an input; the screens too while the monkey plays.
    void InputTaken();
    void Skipped() { due |= looks; }
    // Once a step, to notice a popup that closes.
    void Stepped();
    // Looks, if anything is due. It is run after each input and each command of a journey.
    Status LookIfDue();

    // While it is on, every input is followed by a look at the screen.
    bool isScreenLookedAtAfterEachInput = false;

private:
    // The problem that the copy found, or nothing.
    std::string LookAhead(int what);

    Engine& engine;
    int looks = 0;
    int due = 0;
    int popupsOpen = 0;
};

} // namespace luminars::drive
