/*
 * Turns short tables of objectives into lists of quests for a season. Each table row is a
 * Challenge, and MakeQuest makes one quest from a row and one of its numbers; the three public
 * functions then set what differs: the daily flag, the unlock day or the nation. The position of a
 * number in its row decides its pay in the daily table, and both its week and its pay in the
 * season table, so the order of the numbers matters.
 */
#include "content/quests.h"

#include "engine/base/text.h"

#include <fmt/format.h>

namespace luminars::content {
namespace {

// One objective, set at several heights. In the text, "{}" stands for the number.
struct Challenge {
    // Used both as the requirement's id and as part of the quest's id.
    const char* objective;
    const char* text;
    std::vector<int> numbers;
    // The number is a mark to reach in one match, rather than a total to build up.
    bool isMark = false;
};

// A total counts up to the number, while a mark has to be reached once, with the number passed as
// the filter. So 100 of "runsCume" gives amount 100, but 50 of "runs" gives amount 1 and filter
// "50". The number is also in the id, as in "daily-runs-50", so changing one in a table makes a
// different quest.
ZBQuest MakeQuest(std::string_view family, const Challenge& challenge, int number, int xp)
{
    return {
        .id = fmt::format("{}-{}-{}", family, challenge.objective, number),
        .req = {.id = challenge.objective, .description = FillCount(challenge.text, "{}", FormatNumber(number, "N0"))},
        .amount = challenge.isMark ? 1 : number,
        .filter = challenge.isMark ? std::to_string(number) : "",
        .xp = xp};
}

constexpr int daysPerWeek = 7;

} // namespace

// All can be done in a handful of matches. The higher ones of each kind pay more.
std::vector<ZBQuest> DailyQuests()
{
    constexpr int lowestXp = 150;
    constexpr int xpStep = 25;
    const Challenge challenges[] = {
        {"play", "Play {} matches", {2, 3, 4, 5, 6}},
        {"win", "Win {} matches", {2, 3, 4, 5}},
        {"runsCume", "Score {} runs", {60, 80, 100, 150, 200, 250}},
        {"foursCume", "Hit {} fours", {5, 8, 10, 12, 15, 20}},
        {"sixesCume", "Hit {} sixes", {3, 5, 8, 10, 12, 15}},
        {"boundariesInRowCume", "Follow one boundary with another {} times", {3, 5, 8, 12}},
        {"runs", "Score {} runs in one innings", {30, 40, 50, 75}, true},
        {"fours", "Hit {} fours in one innings", {3, 4, 5, 6}, true},
        {"sixes", "Hit {} sixes in one innings", {2, 3, 4, 6}, true},
        {"boundariesInRow", "Hit {} boundaries in a row", {2, 3, 4, 5}, true},
        {"balls", "Win with {} balls to spare", {2, 4, 6, 10}, true},
    };
    std::vector<ZBQuest> quests;
    for (const Challenge& challenge : challenges) {
        // The pay starts again at 150 for each challenge and rises by 25 a step: winning 2, 3, 4
        // or 5 matches pays 150, 175, 200 or 225.
        for (int xp = lowestXp; const int number : challenge.numbers) {
            quests.push_back(MakeQuest("daily", challenge, number, xp));
            quests.back().isDaily = true;
            xp += xpStep;
        }
    }
    return quests;
}

// The next height of each kind unlocks every week.
std::vector<ZBQuest> SeasonQuests()
{
    // One entry a week, so its length sets how many weeks of quests there are. A fifth number in a
    // row below would go unused without a fifth entry here.
    constexpr int weeklyXp[] = {400, 500, 550, 600};
    const Challenge challenges[] = {
        {"play", "Play {} matches this season", {5, 25, 50, 80}},
        {"win", "Win {} matches this season", {3, 15, 35, 60}},
        {"runsCume", "Score {} runs this season", {200, 1000, 2500, 5000}},
        {"foursCume", "Hit {} fours this season", {20, 75, 150, 300}},
        {"sixesCume", "Hit {} sixes this season", {10, 50, 125, 250}},
        {"runs", "Post a total of {}", {45, 70, 100, 130}, true},
        {"squad_newPlayer", "Sign a new player", {1}},
        {"squad_benchSwap", "Bring a player in from the bench", {1}},
        {"shop_buyPack", "Get any pack from the store", {1}},
        {"halfCenturyCume", "Score {} half-centuries", {2, 5, 10}},
    };
    std::vector<ZBQuest> quests;
    for (size_t week = 0; week < std::size(weeklyXp); ++week) {
        for (const Challenge& challenge : challenges) {
            // Rows may be shorter than the season: the squad and shop quests come in the first
            // week only, and the half-centuries stop after the third.
            if (week >= challenge.numbers.size())
                continue;
            quests.push_back(MakeQuest("season", challenge, challenge.numbers[week], weeklyXp[week]));
            // The weeks unlock on days 0, 7, 14 and 21.
            quests.back().dayIndex = static_cast<int>(week) * daysPerWeek;
        }
    }
    return quests;
}

std::vector<ZBQuest> NationQuests(const std::string& nation, const std::string& nationInWords)
{
    constexpr int xp = 400;
    // The challenge only points at this text, so the string has to outlive it.
    const std::string text = "Score {} runs with players from " + nationInWords;
    const Challenge challenge{"runsNationalityCume", text.c_str(), {100, 400, 1000}};
    std::vector<ZBQuest> quests;
    for (int day = 0; const int runs : challenge.numbers) {
        quests.push_back(MakeQuest(nation, challenge, runs, xp));
        // These are totals, so MakeQuest has not put a number in the filter and the nation can
        // take its place.
        quests.back().filter = nation;
        quests.back().dayIndex = day;
        day += daysPerWeek;
    }
    return quests;
}

} // namespace luminars::content
