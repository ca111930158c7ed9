/*
 * Builds the table of built-in matches, one group after another, and looks up two of the groups by
 * number. Each group function passes the common columns to Add, then sets what is special to its
 * group on the row it gets back. Ids made from a number are the link between building and lookup,
 * so TrophyMatch and Quickmatch use the same id functions as the builders. The order of the groups
 * matters too, because the tournament templates have to come first. The rows are constant except
 * for the opponent that each remembers, which the reset hook clears.
 */
#include "data/sheet_match.h"

#include "engine/base/reset.h"
#include "match/zb_ball_data.h"

#include <array>
#include <fmt/core.h>

namespace luminars {

using namespace ZBDataTypes;

namespace {

using Rows = SheetMatch::Rows;

constexpr int fullSide = 11;
// The last index of the league table, and the limit to which TrophyMatch clamps. Raise it together
// with the table.
constexpr int lastTrophyLevel = 24;
// The last index of the event's step table, and the limit to which Quickmatch clamps.
constexpr int lastEventStep = 27;
constexpr const char* madeUp = ZBMatchData::randomOpponent;

// Pads to two digits, so level 3 is "TrophyMatch_03". The sheet's header spells out the ids of
// levels 0 and 1, so a new format must be carried over there.
std::string TrophyMatchID(int level)
{
    return fmt::format("TrophyMatch_{:02}", level);
}

std::string QuickmatchID(int step)
{
    return fmt::format("Quickmatch_{:02}", step);
}

// Appends a row and returns it for further changes. Columns not set here keep their defaults. Each
// caller finishes with the returned row before it adds another, so growth of the table can't leave
// it with a stale reference.
Match& Add(Rows& rows, std::string id, int maxCricketers, const char* opponent, int overall, int target, int balls)
{
    Match& row = rows.emplace_back();
    row.id = std::move(id);
    row.maxCricketers = maxCricketers;
    row.opponentTeamID = opponent;
    row.opponentOverall = overall;
    row.target = target;
    row.balls = balls;
    // The default for every group; the co-op match replaces it afterwards.
    row.onlineType = ZBMatchData::eOnlineType::offline;
    return row;
}

// An exhibition takes its target from the first row of its length, so these must come first.
void AddTournamentTemplates(Rows& rows)
{
    // The first number goes into the id as it is, without padding, and also gives the length: {5,
    // 42} becomes "Tournament_5", five overs with a target of 42.
    constexpr std::pair<int, int> oversAndTargets[] = {{1, 24}, {2, 38}, {5, 42}, {10, 102}, {20, 192}, {50, 310}};
    // A template names no opponent and has a rating of 0.
    for (const auto& [overs, target] : oversAndTargets)
        Add(rows, fmt::format("Tournament_{}", overs), 3, "", 0, target, overs * ballsPerOver);
}

// The level is the index into the table. Level 3 is a chase of 65 in 60 balls against a side rated
// 70 with one to three upgrades.
void AddTrophyMatches(Rows& rows)
{
    struct League {
        int balls, target, overall, minUpgrades, maxUpgrades;
    };
    // The size is fixed by lastTrophyLevel: one entry too many does not compile, but a missing one
    // would silently become a match of zeros. Levels 19 to 24 hold the same numbers, so difficulty
    // stops rising there.
    constexpr League leagues[lastTrophyLevel + 1] = {
        {18, 20, 54, 0, 0},  {24, 25, 62, 0, 1},  {30, 40, 68, 1, 2},  {60, 65, 70, 1, 3},  {60, 90, 74, 2, 4},
        {60, 96, 80, 3, 5},  {60, 100, 81, 4, 6}, {60, 120, 82, 5, 7}, {60, 140, 82, 6, 8}, {60, 150, 83, 7, 9},
        {60, 160, 84, 8, 9}, {60, 165, 85, 9, 9}, {60, 170, 86, 9, 9}, {60, 175, 87, 9, 9}, {60, 180, 88, 9, 9},
        {60, 185, 89, 9, 9}, {60, 185, 90, 9, 9}, {60, 190, 91, 9, 9}, {60, 200, 92, 9, 9}, {60, 200, 93, 9, 9},
        {60, 200, 93, 9, 9}, {60, 200, 93, 9, 9}, {60, 200, 93, 9, 9}, {60, 200, 93, 9, 9}, {60, 200, 93, 9, 9},
    };
    for (int level = 0; level <= lastTrophyLevel; ++level) {
        const League& league = leagues[level];
        Match& row = Add(rows, TrophyMatchID(level), fullSide, madeUp, league.overall, league.target, league.balls);
        row.opponentMinUpgrades = league.minUpgrades;
        row.opponentMaxUpgrades = league.maxUpgrades;
        // Not padded, unlike the id: level 3 has the id "TrophyMatch_03" and the pack
        // "TrophyMatch3".
        row.rewardPack = fmt::format("TrophyMatch{}", level);
    }
}

void AddFirstMatch(Rows& rows)
{
    // Both sides are fixed here: the opponent by its id, and the player's own team by the override
    // below.
    Match& row = Add(rows, "Tutorial_01", fullSide, "Team_WC15_Pakistan", 65, 28, 60);
    // Each requirement is a kind and a number, joined by a semicolon.
    row.reqStar = {"balls;5", "balls;10", "balls;15"};
    row.overrideMyTeamID = "Team_WC15_India";
    row.matchTitle = "Your First Match";
}

// Filled by position in the tables below. The first three fields are all integers, so two swapped
// numbers would still compile.
struct SeriesMatch {
    int overall, target, balls;
    std::array<const char*, 3> stars;
    const char* opponent;
};

// A match's key is its series' key and its number. Its first win pays the pack named after the series.
void AddSeries(Rows& rows, const char* series, const std::vector<SeriesMatch>& matches)
{
    // Raised before use, so numbers start at 1 and the first match of "S0101" is "S010101". The
    // number is the place in the list, so an insertion in the middle gives all later matches of
    // the series other ids.
    int number = 0;
    for (const SeriesMatch& match : matches) {
        Match& row = Add(rows, fmt::format("{}{:02}", series, ++number), fullSide, match.opponent, match.overall,
                         match.target, match.balls);
        row.seriesID = series;
        row.rewardPack = series;
        row.reqStar.assign(match.stars.begin(), match.stars.end());
    }
}

// Fifty overs against made-up sides, with stars for speed alone.
void AddLongSeries(Rows& rows, const char* series, std::initializer_list<std::pair<int, int>> overallsAndTargets)
{
    // Widens each pair to a full entry, then leaves keys and packs to AddSeries. {78, 210} becomes
    // a target of 210 in 300 balls against a side rated 78.
    std::vector<SeriesMatch> matches;
    for (const auto& [overall, target] : overallsAndTargets)
        matches.push_back({overall, target, 300, {"balls;5", "balls;10", "balls;15"}, madeUp});
    AddSeries(rows, series, matches);
}

// Series with named opponents or mixed star goals are written out in full. Those that differ only
// in rating and target go through AddLongSeries.
void AddSeriesMatches(Rows& rows)
{
    constexpr const char* finaleTitle = "Luminars Series Finale";
    // clang-format off
    AddSeries(rows, "S0101", {
        {55, 25, 30, {"winMatch;0", "wickets;1", "balls;5"}, "Team_Tri15_Australia"},
        {56, 30, 30, {"winMatch;0", "wickets;1", "fours;3"}, "Team_Tri15_England"},
        {57, 35, 30, {"winMatch;0", "wickets;1", "sixes;3"}, "Team_Tri15_India"},
    });
    AddSeries(rows, "S0201", {
        {66, 47, 60, {"winMatch;0", "balls;10", "wickets;10"}, "Team_WC15_Ireland"},
        {68, 62, 60, {"winMatch;0", "balls;20", "ovr;75"}, "Team_WC15_SriLanka"},
    });
    // The first four matches last 60 balls and the other six 120, which is why the target jumps
    // from 100 to 152 between them.
    AddSeries(rows, "S0202", {
        {72, 73, 60, {"winMatch;0", "balls;40", "fours;10"}, "Team_WC15_Scotland"},
        {74, 80, 60, {"winMatch;0", "balls;20", "wickets;9"}, "Team_WC15_UAE"},
        {75, 90, 60, {"winMatch;0", "balls;30", "sixes;3"}, "Team_WC15_Zimbabwe"},
        {77, 100, 60, {"winMatch;0", "fours;12", "halfCentury;1"}, "Team_WC15_WestIndies"},
        {78, 152, 120, {"winMatch;0", "balls;10", "wickets;10"}, "Team_WC15_Bangladesh"},
        {78, 154, 120, {"winMatch;0", "balls;30", "boundariesInRow;12"}, "Team_WC15_England"},
        {79, 160, 120, {"winMatch;0", "fours;8", "wickets;10"}, "Team_WC15_Pakistan"},
        {79, 178, 120, {"winMatch;0", "halfCentury;1", "balls;60"}, "Team_WC15_NewZealand"},
        {80, 181, 120, {"winMatch;0", "balls;50", "wickets;10"}, "Team_WC15_Australia"},
        {80, 204, 120, {"winMatch;0", "boundariesInRow;6", "balls;60"}, "Team_WC15_India"},
    });
    // Six opponents meet the player twice in the same order, with a higher rating and target the
    // second time. Nepal goes from 75 and 110 to 76 and 182.
    AddSeries(rows, "S0301", {
        {75, 110, 120, {"winMatch;0", "boundariesInRow;6", "fours;10"}, "Team_Asia15_Nepal"},
        {74, 108, 120, {"winMatch;0", "balls;20", "wickets;9"}, "Team_Asia15_Afghanistan"},
        {77, 144, 120, {"winMatch;0", "balls;30", "sixes;3"}, "Team_Asia15_Bangladesh"},
        {78, 181, 120, {"winMatch;0", "fours;12", "halfCentury;1"}, "Team_Asia15_SriLanka"},
        {81, 177, 120, {"winMatch;0", "balls;30", "balls;70"}, "Team_Asia15_Pakistan"},
        {81, 172, 120, {"winMatch;0", "balls;30", "boundariesInRow;10"}, "Team_Asia15_India"},
        {76, 182, 120, {"winMatch;0", "fours;20", "wickets;8"}, "Team_Asia15_Nepal"},
        {79, 193, 120, {"winMatch;0", "halfCentury;1", "sixes;10"}, "Team_Asia15_Afghanistan"},
        {81, 206, 120, {"winMatch;0", "balls;50", "wickets;10"}, "Team_Asia15_Bangladesh"},
        {82, 222, 120, {"winMatch;0", "boundariesInRow;6", "wickets;10"}, "Team_Asia15_SriLanka"},
        {83, 265, 120, {"winMatch;0", "wickets;10", "halfCentury;1"}, "Team_Asia15_Pakistan"},
        {83, 248, 120, {"winMatch;0", "century;1", "wickets;10"}, "Team_Asia15_India"},
    });
    // From this series on, no opponent is named.
    AddSeries(rows, "S0302", {
        {80, 131, 120, {"winMatch;0", "balls;80", "sixes;10"}, madeUp},
        {82, 145, 120, {"winMatch;0", "wickets;10", "halfCentury;1"}, madeUp},
        {81, 163, 120, {"winMatch;0", "balls;30", "balls;60"}, madeUp},
        {84, 172, 120, {"winMatch;0", "balls;30", "boundariesInRow;12"}, madeUp},
        {82, 180, 120, {"winMatch;0", "fours;20", "wickets;8"}, madeUp},
        {81, 194, 120, {"winMatch;0", "halfCentury;1", "balls;65"}, madeUp},
        {82, 212, 120, {"winMatch;0", "boundariesInRow;6", "wickets;10"}, madeUp},
        {85, 240, 120, {"winMatch;0", "wickets;10", "century;2"}, madeUp},
    });
    // As long as the later series, but written out because some of its stars ask for wickets,
    // sixes or a rating instead of speed.
    AddSeries(rows, "S0401", {
        {78, 210, 300, {"balls;2", "balls;10", "balls;15"}, madeUp},
        {79, 224, 300, {"balls;5", "balls;10", "wickets;9"}, madeUp},
        {81, 271, 300, {"balls;5", "balls;10", "sixes;3"}, madeUp},
        {80, 234, 300, {"balls;5", "balls;10", "sixes;3"}, madeUp},
        {83, 270, 300, {"balls;5", "balls;10", "ovr;90"}, madeUp},
        {81, 300, 300, {"balls;2", "balls;10", "balls;15"}, madeUp},
        {82, 310, 300, {"balls;5", "balls;10", "wickets;9"}, madeUp},
        {84, 307, 300, {"balls;2", "balls;10", "balls;15"}, madeUp},
        {80, 324, 300, {"balls;5", "balls;10", "wickets;9"}, madeUp},
        {81, 315, 300, {"balls;5", "balls;10", "sixes;3"}, madeUp},
        {85, 370, 300, {"balls;5", "balls;10", "sixes;3"}, madeUp},
        {82, 364, 300, {"balls;5", "balls;10", "ovr;90"}, madeUp},
    });

    AddLongSeries(rows, "S0402", {{78, 210}, {79, 224}, {81, 271}, {80, 234}, {86, 270}, {81, 300}, {82, 310},
                                  {84, 307}, {85, 324}, {83, 339}});
    AddLongSeries(rows, "S0403", {{78, 210}, {81, 224}, {84, 271}, {83, 234}, {83, 270}, {85, 300}, {86, 310},
                                  {87, 307}, {83, 324}, {86, 339}});
    AddLongSeries(rows, "S0501", {{84, 224}, {83, 271}, {83, 234}, {85, 279}, {86, 299}, {87, 310}, {83, 307},
                                  {86, 324}});
    AddLongSeries(rows, "S0502", {{84, 252}, {83, 276}, {83, 252}, {85, 225}, {84, 270}, {83, 331}, {83, 339},
                                  {85, 336}, {86, 324}, {87, 315}, {83, 370}, {86, 339}, {86, 362}});
    AddLongSeries(rows, "S0503", {{84, 224}, {83, 271}, {83, 234}, {88, 279}, {87, 299}, {89, 310}, {88, 307},
                                  {89, 324}});
    AddLongSeries(rows, "S0601", {{88, 291}, {89, 206}, {87, 264}, {90, 311}, {90, 309}});
    AddLongSeries(rows, "S0602", {{88, 232}, {89, 266}, {87, 304}, {91, 387}, {90, 344}, {91, 316}});
    AddLongSeries(rows, "S0603", {{88, 225}, {89, 270}, {87, 331}, {91, 339}, {90, 336}, {91, 324}});
    AddLongSeries(rows, "S0604", {{88, 291}, {89, 224}, {87, 267}, {91, 306}, {90, 278}, {91, 341}, {92, 368}});
    // Takes whichever row was added last, here "S060407", so it must directly follow its series. A
    // series added in between would get the title instead.
    rows.back().matchTitle = finaleTitle;
    AddLongSeries(rows, "S0701", {{87, 291}, {91, 206}, {90, 264}, {91, 311}, {92, 309}});
    AddLongSeries(rows, "S0702", {{87, 232}, {91, 266}, {90, 304}, {91, 387}, {92, 344}, {93, 316}});
    AddLongSeries(rows, "S0703", {{87, 225}, {91, 270}, {93, 331}, {91, 339}, {92, 336}, {92, 324}});
    AddLongSeries(rows, "S0704", {{87, 291}, {91, 224}, {90, 267}, {91, 306}, {92, 278}, {93, 341}, {94, 368}});
    // The same title for the last match of this series, "S070407".
    rows.back().matchTitle = finaleTitle;
    // clang-format on
}

// The event's tier sets the target, and may replace the rest.
void AddEventMatches(Rows& rows)
{
    struct Step {
        int cricketers, overall, balls;
    };
    // Sized by lastEventStep, with the same risk of zero entries as the league table. As the steps
    // go on, matches get longer, and the number of cricketers tends to fall until the next longer
    // length begins.
    constexpr Step steps[lastEventStep + 1] = {
        {5, 65, 12}, {5, 66, 12}, {5, 67, 12},  {5, 68, 12},  {5, 69, 18}, {5, 70, 18}, {5, 71, 18},
        {5, 72, 18}, {5, 74, 24}, {4, 76, 24},  {3, 78, 24},  {3, 80, 24}, {3, 82, 24}, {7, 83, 30},
        {6, 83, 30}, {5, 84, 30}, {5, 85, 30},  {4, 87, 30},  {9, 88, 36}, {8, 89, 36}, {7, 90, 36},
        {7, 91, 36}, {6, 92, 36}, {11, 93, 60}, {11, 93, 60}, {8, 93, 60}, {6, 94, 60}, {5, 94, 60},
    };
    for (int index = 0; index <= lastEventStep; ++index) {
        const Step& step = steps[index];
        // The target stays 0 until the tier supplies one. Step 13 has seven cricketers and 30
        // balls against a side rated 83.
        Match& row = Add(rows, QuickmatchID(index), step.cricketers, madeUp, step.overall, 0, step.balls);
        row.seriesID = "Quickmatch";
        row.costEnergy = 1;
        // Only event matches set this range; the rows of the other groups keep 0 for both ends.
        row.randomizeDifficultyMin = 1.0f;
        row.randomizeDifficultyMax = 1.2f;
        row.matchTitle = "0 .";
    }
}

// Nothing plays this one.
void AddCoopMatch(Rows& rows)
{
    Match& row = Add(rows, "Partnership1", 2, "SampleTeam1", 0, 42, 60);
    row.costEnergy = 1;
    row.matchTitle = "CO OP";
    // Replaces the offline type that Add has just set.
    row.onlineType = ZBMatchData::eOnlineType::online;
    row.matchType = ZBMatchData::eMatchType::coopPartnership;
}

Rows BuildRows()
{
    Rows rows;
    // Ahead of the trophy matches, because those share lengths with the templates. Otherwise a
    // search for 60 balls would stop at level 3 with a target of 65, not at "Tournament_10" with
    // 102.
    AddTournamentTemplates(rows);
    AddTrophyMatches(rows);
    AddFirstMatch(rows);
    AddSeriesMatches(rows);
    AddEventMatches(rows);
    AddCoopMatch(rows);
    return rows;
}

// A row remembers the opponent it has met.
const ResetHook resetHook{[] {
    // The loop sees constant rows, so the remembered opponent has to be a field that can be
    // cleared through a constant row.
    for (const Match& row : ZBData::match)
        row.createdOpponentTeam.reset();
}};

} // namespace

// Defined with constinit, so the object is ready before any dynamic initialisation, including that
// of the reset hook above, whose function refers to it.
constinit const SheetMatch ZBData::match{BuildRows};

// Clamping keeps the id within those that AddTrophyMatches creates: level 30 gives
// "TrophyMatch_24" and a negative level "TrophyMatch_00".
const Match& SheetMatch::TrophyMatch(int level) const
{
    return Get(TrophyMatchID(Clamp(level, 0, lastTrophyLevel)));
}

// Works in the same way over the event steps, so step 40 gives "Quickmatch_27".
const Match& SheetMatch::Quickmatch(int step) const
{
    return Get(QuickmatchID(Clamp(step, 0, lastEventStep)));
}

} // namespace luminars
