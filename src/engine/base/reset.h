#pragma once

namespace luminars {

// Registers how a file's static state goes back to what a new process has. Define one beside that state:
//     const ResetHook resetHook{[] { state = {}; }};
struct ResetHook {
    explicit ResetHook(void (*reset)());
};

// Ends the process scope and everything scheduled, and runs every hook. The clock, the random generators, the log and
// the data folder are left alone, and preferences are read again from their file: it is a restart of the game.
void ResetGlobals();

} // namespace luminars
