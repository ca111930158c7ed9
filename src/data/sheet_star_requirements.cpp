/*
 * Holds the wording of each kind of objective, found by the id that also decides how it is
 * measured. A row is only a template: the amount, filter or nation is put in place of its marks
 * when the text is shown, so "Hit @ sixes" with 3 reads "Hit 3 sixes".
 */
#include "data/sheet_star_requirements.h"

namespace luminars {

using namespace ZBDataTypes;

namespace {

SheetStarRequirements::Rows BuildRows()
{
    // Values go in by position: id, description, howTo, howToShort. Rows that stop after two leave
    // both how-to texts empty. '@' is not always a number: in "halfCenturyNationality" it is the
    // nation, while "runsNationality" uses '@' for the runs and '#' for the nation. "winMatch" has
    // no mark at all.
    return {
        {"wickets", "Win with @ wickets"},
        {"balls", "Win with @ balls to spare"},
        {"team", "Win with @"},
        {"ovr", "Win with @ OVR"},
        {"sixes", "Hit @ sixes in an inning"},
        {"fours", "Hit @ fours in an inning"},
        {"boundariesInRow", "Hit @ boundaries in a row in an inning"},
        {"runs", "Score @ runs in an inning"},
        {"win", "Win @ matches"},
        {"play", "Play @ matches", "Play matches to score points (1 match = 1 point)", "Play matches to score points"},
        {"century", "Score @ centuries in an inning"},
        {"halfCentury", "Score @ half-centuries in an inning"},
        {"halfCenturyNationality", "Score a half-century with a player from @"},
        {"halfCenturyCume", "Score @ half-century/ies"},
        {"boundariesInRowCume", "Hit @ boundaries in a row",
         "Hit boundaries in a row to score points (2+ boundaries = 2+ points)",
         "Hit boundaries in a row to score points"},
        {"sixesCume", "Hit @ sixes", "Hit SIXES to score points (1 six = 1 point)", "Hit SIXES to score points"},
        {"foursCume", "Hit @ fours", "Hit FOURS to score points (1 four = 1 point)", "Hit FOURS to score points"},
        {"runsCume", "Score @ runs", "Hit RUNS to score points (1 run = 1 point)", "Hit RUNS to score points"},
        {"centuryCume", "Score @ century/ies", "Hit Centuries to score points (1 century = 1 point)",
         "Hit Centuries to score points"},
        {"winMatch", "Win the match", "Win matches to score points (1 win = 1 point)", "Win matches to score points"},
        {"runsNationality", "Score @ runs in a match with a player from #"},
        {"runsNationalityCume", "Score @ runs with a player from #"},
    };
}

} // namespace

constinit const SheetStarRequirements ZBData::starRequirements{BuildRows};

} // namespace luminars
