/*
 * Converts between XP totals and levels using the levelling table.
 */
#include "core/zb_level.h"

#include "data/sheet_leveling.h"

namespace luminars {

int ZBLevel::GetXPForLevel(int level)
{
    return level < 0 ? 0 : ZBData::leveling.Clamped(level).metaXPForLevel;
}

int ZBLevel::GetLevelForXP(int currentXP)
{
    int level = 0;
    // With rows of 0, 100 and 250, a total of 120 passes levels 0 and 1 and stops at 2.
    while (level < ZBData::leveling.LastLevel() && GetXPForLevel(level) <= currentXP)
        ++level;
    return level;
}

bool ZBLevel::DidLeveledUp(int currentXP, int xpEarnedInMatch)
{
    // currentXP must already include what the match earned.
    return GetLevelForXP(currentXP - xpEarnedInMatch) < GetLevelForXP(currentXP);
}

} // namespace luminars
