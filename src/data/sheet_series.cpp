/*
 * Supplies the built-in challenge series behind ZBData::series. The sheet is handed BuildRows,
 * which makes one Series per line through Row, and code then reaches a series by its id, as
 * S0101() does for the tutorial.
 */
#include "data/sheet_series.h"

namespace luminars {

using namespace ZBDataTypes;

namespace {

// Tier 1 marks the last series of a group. One that is not shown in the game reads "coming soon".
Series Row(const char* id, const char* title, int tier, int starsToUnlock, int unlockCash, const char* rewardPack,
           const char* icon, bool showInGame, int mapIndex)
{
    // Set field by field because these members come from the ZBSeries base, which designated
    // initialisers cannot name. backgroundImage is not passed in and stays empty.
    Series row;
    row.id = id;
    row.seriesTitle = title;
    row.seriesTier = tier;
    row.reqStarsSpecial = starsToUnlock;
    row.unlockCash = unlockCash;
    row.rewardPack = rewardPack;
    row.iconResource = icon;
    row.showInGame = showInGame;
    row.mapIndex = mapIndex;
    return row;
}

SheetSeries::Rows BuildRows()
{
    // Star needs do not rise all the way down: S0604 takes 560 and S0701 only 90, so the rows
    // cannot be searched as if sorted by stars.
    return {
        Row("S0101", "Tutorial", 1, 0, 1000, "S0101Win", "b1", true, 2),
        Row("S0201", "Beginner I", 0, 7, 1000, "S0201Win", "g1", true, 0),
        Row("S0202", "Beginner II", 1, 10, 1000, "S0202Win", "g2", true, 6),
        Row("S0301", "Novice I", 0, 40, 2000, "S0301Win", "y1", true, 1),
        Row("S0302", "Novice II", 1, 70, 2000, "S0302Win", "y2", true, 5),
        Row("S0401", "Contender I", 0, 80, 4000, "S0401Win", "bb1", false, 2),
        Row("S0402", "Contender II", 0, 90, 4000, "S0402Win", "bb2", false, 11),
        Row("S0403", "Contender III", 1, 110, 4000, "S0403Win", "bb3", false, 11),
        Row("S0501", "Amateur I", 0, 140, 6000, "S0501Win", "p1", false, 5),
        Row("S0502", "Amateur II", 0, 150, 6000, "S0502Win", "p2", false, 6),
        Row("S0503", "Amateur III", 1, 170, 8000, "S0503Win", "p3", false, 4),
        Row("S0601", "Professional I", 0, 320, 8000, "S0601Win", "b1", false, 9),
        Row("S0602", "Professional II", 0, 400, 8000, "S0602Win", "b2", false, 1),
        Row("S0603", "Professional III", 0, 480, 8000, "S0603Win", "b3", false, 4),
        Row("S0604", "Professional IV", 1, 560, 8000, "S0604Win", "b4", false, 6),
        Row("S0701", "Challenger I", 0, 90, 10000, "S0701Win", "b3", false, 5),
        Row("S0702", "Challenger II", 0, 150, 10000, "S0702Win", "b4", false, 6),
        Row("S0703", "Challenger III", 0, 480, 10000, "S0603Win", "b3", false, 4),
        Row("S0704", "Challenger IV", 1, 560, 10000, "S0604Win", "b4", false, 6),
    };
}

} // namespace

// With constinit the sheet is ready before any dynamic initialiser runs. BuildRows is not
// constexpr, so it is only handed over here, not called.
constinit const SheetSeries ZBData::series{BuildRows};

} // namespace luminars
