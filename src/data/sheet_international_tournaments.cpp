/*
 * Builds the table of tournaments, each from one Tournament() call that merges texts, overs, group
 * format and teams into a row. Teams() spells out team ids from a shared prefix. Rows refer to
 * other data by text, namely an earlier row's id, a prize pack and the team ids, so a rename must
 * be made on both sides.
 */
#include "data/sheet_international_tournaments.h"

namespace luminars {

using namespace ZBDataTypes;

namespace {

constexpr bool shown = true;
constexpr bool hidden = false;

// Filled by position in BuildRows, and the five fields have one type, so swapped values still
// compile.
struct Billing {
    const char* id;
    const char* title;
    const char* icon;
    // The id of another row, as WorldCup15 has AusIndEng, or empty for none.
    const char* requiredTournament;
    const char* prizePack;
};

// Also filled by position. {2, 4, 2, 3} with fourteen teams means two groups, four going through
// from each, so eight in all, two meetings with each group opponent and three points for a win.
struct GroupStage {
    int groups;
    int qualifiersPerGroup;
    int meetings;
    int pointsPerWin;
};

// The result keeps the order given: "Team_WC15_" and "India" make "Team_WC15_India".
std::vector<std::string> Teams(const std::string& prefix, std::initializer_list<const char*> sides)
{
    std::vector<std::string> ids;
    for (const char* side : sides)
        ids.push_back(prefix + side);
    return ids;
}

InternationalTournaments Tournament(const Billing& billing, bool visible, std::vector<int> overs,
                                    const GroupStage& stage, std::vector<std::string> teams)
{
    InternationalTournaments row;
    row.id = billing.id;
    row.title = billing.title;
    row.iconResource = billing.icon;
    row.requiredTournamentID = billing.requiredTournament;
    row.packInRotation = billing.prizePack;
    row.visible = visible;
    row.oversAvailable = std::move(overs);
    row.groupCount = stage.groups;
    row.groupWinnerCount = stage.qualifiersPerGroup;
    row.groupMatchesAgainstEachTeam = stage.meetings;
    row.pointsPerWin = stage.pointsPerWin;
    // Tie and loss points are the same for each built-in tournament; the win varies, with 4 for
    // IPL15 against 3 elsewhere.
    row.pointsPerTie = 1;
    row.pointsPerLoss = 0;
    row.teams = std::move(teams);
    return row;
}

// The last two name teams that do not exist, and must stay hidden until they do.
SheetInternationalTournaments::Rows BuildRows()
{
    // clang-format off
    return {
        Tournament({"AusIndEng", "Aus - Ind - Eng Tri Series", "tri15", "", "packRuns_AusIndEng"},
                   shown, {5, 10, 20}, {1, 2, 3, 3}, Teams("Team_Tri15_", {"India", "England", "Australia"})),
        Tournament({"WorldCup15", "World Championship 2015", "wc15", "AusIndEng", "packRuns_WorldCup15"},
                   shown, {5, 10, 20, 50}, {2, 4, 2, 3}, Teams("Team_WC15_", {"India", "Australia", "England",
                       "SriLanka", "Pakistan", "Afghanistan", "Bangladesh", "WestIndies", "NewZealand", "SouthAfrica",
                       "Zimbabwe", "Ireland", "Scotland", "UAE"})),
        Tournament({"AsiaCup", "Asia Trophy 2015", "asia15", "AusIndEng", "packRuns_AsiaCup"},
                   shown, {10, 20}, {1, 2, 2, 3}, Teams("Team_Asia15_", {"India", "Pakistan", "SriLanka", "Bangladesh",
                       "Afghanistan", "Nepal"})),
        Tournament({"IPL15", "NPL 2015", "ipl15", "AsiaCup", "packRuns_IPL15"},
                   shown, {10, 20}, {1, 4, 2, 4}, Teams("Team_IPL15_", {"Chennai", "Bengaluru", "Hyderabad", "Kolkata",
                       "Mumbai", "Rajasthan", "Delhi", "Punjab"})),
        Tournament({"AussieBash16", "Aussie Bash 2016", "bbl16", "AsiaCup", "packRuns_AussieBash16"},
                   shown, {5, 10, 20}, {1, 2, 3, 3}, Teams("Team_BBL16_", {"MelbourneS", "MelbourneR", "Adelaide",
                       "Brisbane", "Hobart", "Perth", "SydneyS", "SydneyT"})),
        Tournament({"WorldCup19", "World Cup 2019", "wc19", "WorldCup15", "packRuns_WorldCup19"},
                   hidden, {10, 20, 50}, {2, 4, 2, 3}, Teams("Team_WC19_", {"India", "Australia", "England", "SriLanka",
                       "Pakistan", "Afghanistan", "Bangladesh", "WestIndies", "NewZealand", "SouthAfrica"})),
        Tournament({"WorldT2", "World T2", "t2", "", ""},
                   hidden, {2}, {1, 2, 2, 3}, Teams("IPL15_", {"Chennai", "Bengaluru", "Kolkata", "Mumbai", "Rajasthan",
                       "Delhi", "Punjab"})),
        Tournament({"WorldT202016", "World T20 2016", "wt202016", "", ""},
                   hidden, {10}, {1, 1, 7, 3}, Teams("IPL15_", {"Chennai", "Bengaluru", "Kolkata", "Mumbai",
                       "Rajasthan", "Delhi", "Punjab"})),
    };
    // clang-format on
}

} // namespace

// Holds the builder's address without calling it; `constinit` allows no more here, as BuildRows is
// not a constexpr function.
constinit const SheetInternationalTournaments ZBData::internationalTournaments{BuildRows};

} // namespace luminars
