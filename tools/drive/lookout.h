#pragma once

#include "engine/base/status.h"

#include <map>
#include <string>
#include <sys/types.h>

namespace luminars {
class Engine;
class MenuGroup;
}

namespace luminars::drive {

// Looks for two kinds of fault, each in a forked copy of the game that first runs on without input until it has
// settled, so that the game itself goes on exactly as it would without the look:
// - a change that waits for a later save: the save in memory differs from the save file;
// - a screen that shows yesterday's state: a place on the open screen reads as it would if the screen were opened again
//   on the state of the moment when it was opened, and otherwise than if it were opened again on the state of now.
//   Opened again either way, it forgets the same tab, page or pick of the player's, and draws the same chances, so
//   those cancel out. For this a paused copy of the game is kept from each moment that a screen is opened.
// Both look only in the menus.
class Lookout {
public:
    enum class Look { Saves = 1, Screens = 2 };

    explicit Lookout(Engine& engine) : engine(engine) {}
    ~Lookout();
    Lookout(const Lookout&) = delete;

    void TurnOn(Look look) { looks |= static_cast<int>(look); }
    bool IsOn(Look look) const { return (looks & static_cast<int>(look)) != 0; }

    // The saves after an input; the screens too while the monkey plays.
    void InputTaken();
    void Skipped() { due |= looks; }
    // Once a step, to notice a popup that closes.
    void Stepped();
    // Looks, if anything is due. It is run after each input and each command of a journey.
    Status LookIfDue();
    // Ends the paused copies, which hold the data folder, before the game restarts.
    void DropSnapshots();

    // While it is on, every input is followed by a look at the screen.
    bool isScreenLookedAtAfterEachInput = false;
    // The world outside the game: a screen opened again from a snapshot meets the backend as it is now.
    bool isBackendUp = true;

private:
    // A copy of the game from the moment a screen was opened, which waits to open it again.
    struct Snapshot {
        pid_t process = -1;
        int request = -1;
        int reply = -1;
    };

    // The problem that the copy found, or nothing.
    std::string LookAhead(int what);
    std::string LookAtScreen();
    void TakeSnapshot(const MenuGroup& screen);
    void DropSnapshot(const MenuGroup* screen);
    [[noreturn]] void ServeSnapshot(const MenuGroup& screen, int request, int reply);

    Engine& engine;
    // Of each screen that is open, with the time it had been open at the last step.
    std::map<const MenuGroup*, Snapshot> snapshots;
    std::map<const MenuGroup*, float> timesOpen;
    int looks = 0;
    int due = 0;
    int popupsOpen = 0;
};

} // namespace luminars::drive
