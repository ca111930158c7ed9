#pragma once

namespace luminars {

// The player's own levels, which are reached with meta XP.
class ZBLevel {
public:
    // The total that reaching the level takes.
    static int GetXPForLevel(int level);
    // The first level that this much has not reached yet, or the last level.
    static int GetLevelForXP(int currentXP);
    static bool DidLeveledUp(int currentXP, int xpEarnedInMatch);
};

} // namespace luminars
