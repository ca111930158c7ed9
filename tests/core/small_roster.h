/*
 * Builds the small set of cricketers that the squad tests run on and gives short ways to put their
 * cards into play. The rows are written out as roster text and read back by the game's own loader,
 * so a test may change them and call LoadRoster again. The helpers then look up a card, make loose
 * cards from ids, add cards to the squad in the order given, or open a season whose quest counts
 * are read by key.
 */
#pragma once

#include "meta/zb_battlepass_progress.h"
#include "support/rules_fixture.h"

#include <fmt/core.h>

namespace luminars {

// A roster small enough to reason about. Ids 1-6 bat, 7 and 8 keep, 9-14 bowl, and the rest are odd ones.
class SmallRosterFixture : public RulesFixture {
protected:
    struct Row {
        int id;
        std::string role;
        int bat;
        int bowl;
        std::string tier = "bronze";
        std::string order = "top";
        std::string nation = "india";
        // Whose card it is, if not its own person's.
        int person = 0;
    };

    static constexpr int legendOfOne = 15;
    static constexpr int missingId = 999;

    std::vector<Row> rows = {
        {1, "bat", 85, 30, "gold"},
        {2, "bat", 84, 30, "goldRare"},
        {3, "bat", 80, 76, "silver", "mid"},
        {4, "bat", 70, 30, "bronze", "mid"},
        {5, "bat", 68, 30, "bronze", "mid"},
        {6, "bat", 66, 30, "bronze", "mid"},
        {7, "keep", 62, 30, "bronze", "mid"},
        {8, "keep", 82, 80, "silverRare", "mid", "england"},
        {9, "bowl", 40, 75, "bronze", "low"},
        {10, "bowl", 40, 74, "bronze", "low"},
        {11, "bowl", 40, 73, "bronze", "low"},
        {12, "bowl", 40, 72, "bronze", "low"},
        {13, "bowl", 40, 71, "bronze", "low"},
        {14, "bowl", 40, 60, "bronze", "low", "south Africa"},
        {legendOfOne, "bat", 95, 30, "legends99", "top", "india", 1},
        {16, "bat", 84, 30, "legends99"},
    };

    void LoadRoster() override
    {
        // The person's number goes into the surname, so card 15, whose person is 1, is named First
        // Last1 just like card 1. A header record comes first, and a bar ends each record.
        std::string text = "header|";
        for (const Row& row : rows) {
            text += fmt::format("{},First,Last{},,r,{},rmed,{},,{},,{},{},{},,,whitePale,black,|", row.id,
                                row.person ? row.person : row.id, row.bat, row.bowl, row.nation, row.order, row.role,
                                row.tier);
        }
        ZBBackend::LoadCricketers(text);
        MasterCricketerList::RepopulateCricketers();
    }

    // Dereferences the lookup, so the id must have a row; missingId has to go through Cards
    // instead.
    static const Cricketer& Roster(int id) { return *MasterCricketerList::GetCricketer(id); }

    // An id without a row still yields a card bearing that id, which lets tests put missingId in a
    // squad.
    static CricketerList Cards(const std::vector<int>& ids)
    {
        return ZBTeam{.players = ids}.Copy()->cricketerModifieds;
    }

    static std::vector<int> Ids(const CricketerList& cards)
    {
        std::vector<int> ids;
        for (const CricketerPtr& card : cards)
            ids.push_back(card->id);
        return ids;
    }

    static void Grant(const std::vector<int>& ids)
    {
        for (const int id : ids)
            Squad().AddCricketer(Roster(id));
    }

    // Makes a season current, with one open quest for each key.
    static std::shared_ptr<ZBBattlepassProgress> StartSeason(const std::vector<std::string>& questKeys = {})
    {
        ZBBackend::lastCachedServerTime = Clock::UtcNow();
        // The season list must be set before the current progress is asked for.
        Progress().battlepass.eventInfo.seasons = {{"trial", "2027/01/01/00/00", "2027/03/01/00/00"}};
        const auto season = Progress().battlepass.GetCurrentProgress();
        for (const std::string& key : questKeys) {
            // The amount is far above a count such as 79, so the quest stays open. Its definition
            // and its progression share the key that QuestCount looks up.
            const ZBQuest quest{.id = key, .req = {key}, .amount = 1000};
            season->quests.permanentQuests.push_back(quest);
            season->quests.progressions.push_back(std::make_shared<ZBQuestProgression>(quest, key));
        }
        return season;
    }

    static int QuestCount(const std::string& key)
    {
        return Progress().GetCurrentBattlepass()->quests.GetProgression(key)->progression;
    }
};

} // namespace luminars
