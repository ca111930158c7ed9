/*
 * Builds the list of quests, long-term and daily. Quest makes one row from a number, a requirement
 * id and a goal, and derives the quest's id from them; BuildRows lists the first quests by hand
 * and generates the ones about nations in two loops. Numbers run on through both loops, so the
 * order of nations and loops is part of the ids that saves refer to.
 */
#include "data/sheet_quests.h"

#include "data/sheet_star_requirements.h"

#include <fmt/format.h>

namespace luminars {

using namespace ZBDataTypes;

namespace {

// The values of `difficulty`.
constexpr int longTerm = 0;
constexpr int easyDaily = 1;
constexpr int mediumDaily = 10;
constexpr int hardDaily = 100;

// The order fixes the quest numbers: India has 49, 50 and 69, Ireland 67, 68 and 78. Reordering or
// inserting a nation would give saved ids to other quests or drop them.
constexpr const char* questNations[] = {"India",      "Australia",  "SriLanka",    "England",    "Pakistan",
                                        "WestIndies", "NewZealand", "SouthAfrica", "Bangladesh", "Ireland"};

// The filter is text whose sense depends on the requirement, a nation for "halfCenturyNationality"
// and a number for "ovr".
Quests Quest(int number, const char* requirement, int difficulty, int amount, int xp, const char* filter = "")
{
    Quests quest;
    quest.isDaily = difficulty != longTerm;
    // Number, requirement and amount are all part of the id, so changing any of them on an
    // existing quest breaks the link from saves. Quest 4 is "quest_4_win_10" and the daily quest
    // 44 is "quest_44_win_5_daily".
    quest.id = fmt::format("quest_{}_{}_{}{}", number, requirement, amount, quest.isDaily ? "_daily" : "");
    quest.req = ZBData::starRequirements.Get(requirement);
    quest.difficulty = difficulty;
    quest.amount = amount;
    quest.filter = filter;
    quest.xp = xp;
    return quest;
}

SheetQuests::Rows BuildRows()
{
    // Saves refer to quests by id, so the gaps at 32 and 48 stay.
    SheetQuests::Rows rows = {
        Quest(1, "play", longTerm, 5, 250),
        Quest(2, "play", longTerm, 50, 250),
        Quest(3, "play", longTerm, 100, 250),
        Quest(4, "win", longTerm, 10, 250),
        Quest(5, "win", longTerm, 25, 250),
        Quest(6, "win", longTerm, 50, 250),
        Quest(7, "win", longTerm, 100, 250),
        Quest(8, "runsCume", longTerm, 500, 250),
        Quest(9, "runsCume", longTerm, 1000, 250),
        Quest(10, "runsCume", longTerm, 5000, 250),
        Quest(11, "runsCume", longTerm, 10000, 250),
        Quest(12, "foursCume", longTerm, 50, 250),
        Quest(13, "foursCume", longTerm, 100, 250),
        Quest(14, "foursCume", longTerm, 500, 250),
        Quest(15, "sixesCume", longTerm, 50, 250),
        Quest(16, "sixesCume", longTerm, 100, 250),
        Quest(17, "sixesCume", longTerm, 500, 250),
        Quest(18, "boundariesInRowCume", longTerm, 100, 250),
        Quest(19, "halfCenturyCume", longTerm, 5, 250),
        Quest(20, "halfCenturyCume", longTerm, 20, 250),
        Quest(21, "wickets", longTerm, 10, 250, "10"),
        Quest(22, "halfCenturyNationality", longTerm, 1, 250, "SouthAfrica"),
        Quest(23, "halfCenturyNationality", longTerm, 1, 250, "SriLanka"),
        Quest(24, "halfCenturyNationality", longTerm, 1, 250, "Australia"),
        Quest(25, "halfCenturyNationality", longTerm, 1, 250, "India"),
        Quest(26, "halfCenturyNationality", longTerm, 1, 250, "England"),
        Quest(27, "halfCenturyNationality", longTerm, 1, 250, "Pakistan"),
        Quest(28, "halfCenturyNationality", longTerm, 1, 250, "Zimbabwe"),
        Quest(29, "ovr", longTerm, 5, 250, "75"),
        Quest(30, "ovr", longTerm, 5, 250, "80"),
        Quest(31, "ovr", longTerm, 5, 100, "85"),
        Quest(33, "century", hardDaily, 1, 300),
        Quest(34, "wickets", hardDaily, 3, 300, "10"),
        Quest(35, "boundariesInRow", hardDaily, 1, 300, "10"),
        Quest(36, "runsCume", hardDaily, 1500, 300),
        Quest(37, "boundariesInRowCume", mediumDaily, 30, 200),
        Quest(38, "boundariesInRow", mediumDaily, 1, 200, "5"),
        Quest(39, "sixes", mediumDaily, 5, 200, "10"),
        Quest(40, "halfCentury", mediumDaily, 1, 200),
        Quest(41, "sixesCume", mediumDaily, 25, 100),
        Quest(42, "runsCume", mediumDaily, 750, 100),
        Quest(43, "foursCume", easyDaily, 50, 100),
        Quest(44, "win", easyDaily, 5, 100),
        Quest(45, "runsCume", easyDaily, 100, 100),
        Quest(46, "play", easyDaily, 10, 100),
        Quest(47, "balls", easyDaily, 3, 100, "10"),
    };

    // Follows the last number in the list above, leaving out 48. The first loop uses 49 to 68, two
    // for each of the ten nations.
    int number = 49;
    for (const char* nation : questNations) {
        for (int runs : {100, 1000}) {
            rows.push_back(Quest(number++, "runsNationalityCume", longTerm, runs, 100, nation));
            // The nation is added after Quest has made the id, giving
            // "quest_49_runsNationalityCume_100_India".
            rows.back().id += fmt::format("_{}", nation);
        }
    }
    // The daily quests take 69 to 78 and get no nation in the id; the number alone keeps them
    // apart, as in "quest_69_runsNationalityCume_50_daily".
    for (const char* nation : questNations)
        rows.push_back(Quest(number++, "runsNationalityCume", easyDaily, 50, 100, nation));
    return rows;
}

} // namespace

// Quest looks up the star requirements sheet, so the rows can't be constants; the sheet is handed
// BuildRows to call.
constinit const SheetQuests ZBData::quests{BuildRows};

} // namespace luminars
