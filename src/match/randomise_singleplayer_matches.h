#pragma once

#include "engine/base/event.h"

#include <memory>
#include <vector>

namespace luminars {

struct ZBMatchData;

// Makes up a few chases for the random-matches screen, once in each run of the game.
class RandomiseSingleplayerMatches {
public:
    using Matches = std::vector<std::shared_ptr<ZBMatchData>>;

    static inline Matches randomMatches;
    static inline Event<const Matches&> OnMatchesLoaded;
    static inline bool isLoaded = false;
    // Whether the match being played is the menu's random pick from the match table.
    static inline bool didStartRandomMatch = false;

    static void Setup();
    static bool IsCurrentMatch() { return didStartRandomMatch; }
    // Null while there are none.
    static std::shared_ptr<ZBMatchData> GetNextMatch();
    // After Setup has run, the lists stay empty until the next start.
    static void Debug_DeleteAllMatches();
};

} // namespace luminars
