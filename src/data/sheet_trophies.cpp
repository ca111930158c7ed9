/*
 * Defines the 25 leagues of the trophy ladder, from the trophies that end each one to its points,
 * opponent strength and matchmaking target. A league is found by position, so rows must stay in
 * ascending order, and LeagueOf keeps levels past the end on the last row: level 30 reads league
 * 24.
 */
#include "data/sheet_trophies.h"

namespace luminars {

using namespace ZBDataTypes;

namespace {

// New leagues belong at the end, because inserting one would renumber those after it, while ids,
// reward packs and the numbers in the names all follow the position: position 9 is "league9",
// "Trophy9" and "Luminar 10".
SheetTrophies::Rows BuildRows()
{
    // From league1 on, delta is the difference between two neighbouring limits, 500 - 120 = 380
    // for league1, so changing a limit affects the delta of its own row and of the next. The first
    // row has no league before it and holds 0. A win in league1 is worth 50 * 0.5 = 25 points on
    // easy and 50 * 2.4 = 120 on the top difficulty. The win rate falls from 20 wins per loss to
    // 0.5, one win for two losses.
    return {
        {"league0", 120, "Starter 1", "Trophy0", 50, 0, -2, 0, 6, 1, 1, 2, 2.4f, "", 20, 0},
        {"league1", 500, "Novice 2", "Trophy1", 50, -10, -2, 0, 6, 0.5f, 1, 2, 2.4f, "", 15, 380},
        {"league2", 1500, "Intermediate 3", "Trophy2", 50, -20, -2, 0, 5, 0.5f, 1, 2, 2.4f, "", 8, 1000},
        {"league3", 2500, "Experienced 4", "Trophy3", 50, -30, -2, 0, 5, 0.5f, 1, 1.8f, 2.4f, "", 4, 1000},
        {"league4", 3500, "Hardcore 5", "Trophy4", 50, -30, -2, 0, 5, 0.5f, 1, 1.8f, 2.4f, "", 3, 1000},
        {"league5", 4700, "Worldclass 6", "Trophy5", 50, -30, -1, 0, 5, 0.5f, 1, 1.8f, 2.2f, "", 2, 1200},
        {"league6", 6200, "Champion 7", "Trophy6", 50, -30, -1, 0, 5, 0.5f, 1, 1.8f, 2.2f, "", 1, 1500},
        {"league7", 8000, "Dominator 8", "Trophy7", 50, -30, -1, 0, 5, 0.5f, 1, 1.8f, 2.2f, "", 0.9f, 1800},
        {"league8", 10000, "Threat 9", "Trophy8", 50, -30, -1, 0, 5, 0.5f, 1, 1.7f, 2.2f, "", 0.7f, 2000},
        {"league9", 13000, "Luminar 10", "Trophy9", 50, -30, -1, 0, 4, 0.5f, 1, 1.7f, 2.2f, "", 0.7f, 3000},
        {"league10", 16500, "Master 11", "Trophy10", 50, -30, -1, 0, 4, 0.5f, 1, 1.7f, 2.2f, "", 0.7f, 3500},
        {"league11", 21500, "Grandmaster 12", "Trophy11", 50, -30, -1, 0, 4, 0.5f, 1, 1.7f, 2.2f, "", 0.7f, 5000},
        {"league12", 28000, "Ultimate 13", "Trophy12", 50, -30, -1, 0, 4, 0.5f, 1, 1.7f, 2.2f, "", 0.7f, 6500},
        {"league13", 35000, "Superstar 14", "Trophy13", 50, -30, -1, 0, 4, 0.5f, 1, 1.7f, 2.2f, "", 0.7f, 7000},
        {"league14", 42500, "Luminar 15", "Trophy14", 50, -30, -1, 0, 4, 0.5f, 1, 1.6f, 2.2f, "", 0.7f, 7500},
        {"league15", 51000, "Luminar 16", "Trophy15", 50, -30, -1, 0, 4, 0.5f, 1, 1.6f, 2.2f, "", 0.7f, 8500},
        {"league16", 61000, "Luminar 17", "Trophy16", 50, -30, -1, 0, 4, 0.5f, 1, 1.6f, 2, "", 0.7f, 10000},
        {"league17", 72000, "Luminar 18", "Trophy17", 50, -30, -1, 0, 4, 0.5f, 1, 1.6f, 2, "", 0.65f, 11000},
        {"league18", 84000, "Luminar 19", "Trophy18", 50, -30, -1, 0, 3, 0.5f, 1, 1.6f, 2, "", 0.6f, 12000},
        {"league19", 97000, "Luminar 20", "Trophy19", 50, -30, -1, 0, 3, 0.5f, 1, 1.5f, 2, "", 0.55f, 13000},
        {"league20", 111000, "Luminar 21", "Trophy20", 50, -30, -1, 0, 3, 0.5f, 1, 1.5f, 2, "", 0.54f, 14000},
        {"league21", 126000, "Luminar 22", "Trophy21", 50, -30, -1, 0, 2, 0.5f, 1, 1.5f, 2, "", 0.53f, 15000},
        {"league22", 141000, "Luminar 23", "Trophy22", 50, -30, -1, 0, 2, 0.5f, 1, 1.5f, 2, "", 0.52f, 15000},
        {"league23", 156000, "Luminar 24", "Trophy23", 50, -30, -1, 0, 2, 0.5f, 1, 1.5f, 2, "", 0.51f, 15000},
        {"league24", 172000, "Luminar 25", "Trophy24", 50, -30, -1, 0, 2, 0.5f, 1, 1.5f, 2, "", 0.5f, 16000},
    };
}

} // namespace

constinit const SheetTrophies ZBData::trophies{BuildRows};

} // namespace luminars
