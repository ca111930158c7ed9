/*
 * Holds the full cricketer and team tables to known totals and rules, so that a changed or
 * misplaced row shows up as a failed count. The first test establishes that a card's id is its
 * position plus one, and the later tests index the table by that. From there the rows are grouped
 * by person, by run of ids, by tier and by role, and are also sent through the roster text to
 * compare the two ways of making a cricketer. A deliberate change to the data means working out
 * the affected numbers again.
 */
#include "core/master_cricketer_list.h"
#include "data/sheet_team.h"
#include "data/sheet_zb_cricketer.h"
#include "engine/base/text.h"

#include <gmock/gmock.h>
#include <variant>

namespace luminars {
namespace {

using Card = ZBDataTypes::ZBCricketer;
using Role = Card::eBatOrBowl;

// Taken from the two ratings because the card's own overall text disagrees with them in 36 rows.
int Overall(const Card& card)
{
    return std::max(card.batOverall, card.bowlOverall);
}

int CountOf(const std::function<bool(const Card&)>& test)
{
    return static_cast<int>(std::ranges::count_if(ZBData::zBCricketer, test));
}

int Blanks(const std::string& name)
{
    return static_cast<int>(std::ranges::count(name, ' '));
}

TEST(Roster, KeepsItsTotals)
{
    // Compares addresses, so it counts the rows that sit exactly where their id says.
    EXPECT_EQ(CountOf([](auto& c) { return &c == &ZBData::zBCricketer[c.intID - 1]; }), 1430);
    EXPECT_EQ(CountOf([](auto& c) { return c.isFemale; }), 217);
    EXPECT_EQ(CountOf([](auto& c) { return c.beardColor != nullptr; }), 11);
    EXPECT_EQ(CountOf([](auto& c) { return std::abs(c.batOverall - c.bowlOverall) < 5; }), 288);
    // Ten cards are rated below the threshold of their tier, while none may pass its maximum.
    EXPECT_EQ(CountOf([](auto& c) { return Overall(c) < c.cardType->threshold; }), 10);
    EXPECT_EQ(CountOf([](auto& c) { return Overall(c) > c.cardType->maxValue; }), 0);
    EXPECT_EQ(CountOf([](auto& c) { return c.overall != std::to_string(Overall(c)); }), 36);
    EXPECT_EQ(CountOf([](auto& c) { return !c.lastnameFake.empty(); }), 156);
    EXPECT_EQ(CountOf([](auto& c) { return Blanks(c.firstname) == 1; }), 10);
    EXPECT_EQ(CountOf([](auto& c) { return Blanks(c.lastname) == 1; }), 28);
    EXPECT_EQ(CountOf([](auto& c) { return Blanks(c.lastname) == 2; }), 5);
    EXPECT_EQ(CountOf([](auto& c) { return ContainsText(c.Key(), "-"); }), 13);
    EXPECT_EQ(CountOf([](auto& c) { return c.Key().size() < 7 || c.Key().size() > 22; }), 0);
    EXPECT_EQ(CountOf([](auto& c) { return c.Key() != ReplaceAll(c.firstname + c.lastname, " ", ""); }), 1);
}

TEST(Roster, CardsOfOnePersonShareAKeyButNotAnAccessor)
{
    // The containers hold views, not copies, so they depend on the table's key text staying alive
    // and unmoved.
    std::map<std::string_view, int> cardsByKey;
    std::set<std::pair<std::string_view, std::string>> keysWithTier;
    std::vector<std::string_view> keys;
    for (const Card& card : ZBData::zBCricketer) {
        ++cardsByKey[keys.emplace_back(card.Key())];
        keysWithTier.emplace(card.Key(), card.cardType->id);
        // An index of 0 means no link. Otherwise it is the id of a card with the same key, hence
        // the step down by one.
        if (card.index != 0) {
            EXPECT_EQ(ZBData::zBCricketer[card.index - 1].Key(), card.Key());
        }
    }
    // Slot n counts the people who have n cards, and at() throws if somebody has more than six.
    // The expected slots add up to the roster: 692 + 2*218 + 3*57 + 4*20 + 5*9 + 6 = 1430.
    std::vector<int> peopleByCards(7);
    for (const auto& [key, cards] : cardsByKey)
        ++peopleByCards.at(cards);
    EXPECT_THAT(peopleByCards, testing::ElementsAre(0, 692, 218, 57, 20, 9, 1));
    // Key and tier together nearly tell cards apart; four cards repeat a pair already seen.
    EXPECT_EQ(keysWithTier.size(), 1430u - 4);

    const auto names = AccessorNames(keys);
    EXPECT_EQ(std::ranges::count_if(names, [](auto& name) { return name.ends_with("01"); }), 306);
    // Accessors are numbered in table order, so moving a card can change which one the name with
    // 01 finds. It stops at the first mismatch, since one shift could upset many later names.
    for (int position = 0; position < Count(names); ++position)
        ASSERT_EQ(ZBData::zBCricketer.FindByAccessor(names[position]), &ZBData::zBCricketer[position]);
}

TEST(Roster, ComesInRunsOfOneCollectionOrEventTier)
{
    using Counts = std::map<std::string, int>;
    constexpr const char* baseTiers[] = {"legendary",  "luminar", "goldRare",   "gold",
                                         "silverRare", "silver",  "bronzeRare", "bronze"};
    // The first runs mix the base tiers, in the order above. The women's cards close a run.
    const struct {
        int first;
        int last;
        // Either the one tier shared by the whole run, or eight counts in the order of baseTiers.
        // In the first run the counts 17+32+71+23+30+11+29 make up its 213 cards.
        std::variant<const char*, std::array<int, 8>> tiers;
        // Cards by collection id; the empty key stands for cards that have none.
        Counts collections;
        // From this id to the end of the run the cards are women's, and 0 means there are none.
        // The run from 554 gives 114 and the later ones 103, which agrees with the 217 counted in
        // KeepsItsTotals.
        int firstWoman = 0;
    } runs[] = {
        {1, 213, std::array{0, 17, 32, 71, 23, 30, 11, 29}, {{"WC15", 213}}},
        {214, 347, std::array{2, 0, 1, 18, 13, 44, 11, 45}, {{"IPL15", 134}}},
        {348, 506, std::array{3, 1, 0, 17, 13, 61, 21, 43}, {{"BBL16", 159}}},
        {507, 553, std::array{0, 0, 1, 7, 6, 19, 6, 8}, {{"G2016", 47}}},
        {554, 667, std::array{0, 4, 0, 2, 3, 10, 12, 83}, {{"WBBL16", 114}}, 554},
        {668, 669, "ipl20Superstars", {{"IPL20", 2}}},
        {670, 695, "winter20", {{"WC15", 10}, {"IPL15", 8}, {"BBL16", 6}, {"IPL20", 2}}},
        {696, 748, "bbl21", {{"BBL16", 30}, {"WC15", 9}, {"IPL15", 9}, {"G2016", 5}}},
        {749, 852, "legends99", {{"cwc99", 104}}},
        {853, 902, "psl21", {{"psl21", 50}}},
        {903, 1056, "r2n21", {{"IPL15", 133}, {"WC15", 15}, {"psl21", 3}, {"G2016", 1}, {"BBL16", 1}, {"r2n21", 1}}},
        {1057, 1112, "npl21", {{"WC15", 30}, {"IPL15", 18}, {"BBL16", 4}, {"G2016", 3}, {"psl21", 1}}},
        {1113, 1169, "spring21", {{"", 57}}},
        {1170, 1204, "wc19", {{"", 35}}},
        {1205, 1229, "hundred", {{"Trent Rockets", 25}}, 1220},
        {1230, 1253, "hundred", {{"Southern Brave", 24}}, 1243},
        {1254, 1280, "hundred", {{"Birmingham Phoenix", 27}}, 1269},
        {1281, 1311, "hundred", {{"London Spirit", 31}}, 1297},
        {1312, 1340, "hundred", {{"Manchester", 29}}, 1326},
        {1341, 1370, "hundred", {{"Northern", 30}}, 1358},
        {1371, 1399, "hundred", {{"Oval", 29}}, 1388},
        {1400, 1430, "hundred", {{"Welsh Fire", 31}}, 1416},
    };
    int next = 1;
    for (const auto& run : runs) {
        SCOPED_TRACE(run.first);
        // Each run must start right after the one before, so no card is skipped or counted twice.
        // The check after the loop makes sure the last run reaches the end of the table.
        ASSERT_EQ(run.first, next);
        next = run.last + 1;
        Counts tiers;
        Counts collections;
        for (int id = run.first; id <= run.last; ++id) {
            const Card& card = ZBData::zBCricketer[id - 1];
            ++tiers[card.cardType->id];
            ++collections[card.collectionId];
            EXPECT_EQ(card.isFemale, run.firstWoman != 0 && id >= run.firstWoman) << id;
        }
        Counts expected;
        if (const auto* counts = std::get_if<std::array<int, 8>>(&run.tiers)) {
            for (int tier = 0; tier < Count(baseTiers); ++tier) {
                // Counting creates an entry only for a tier that was met, so an expected entry of
                // zero would make the maps differ.
                if ((*counts)[tier] > 0)
                    expected[baseTiers[tier]] = (*counts)[tier];
            }
        } else {
            expected[std::get<const char*>(run.tiers)] = run.last - run.first + 1;
        }
        EXPECT_EQ(tiers, expected);
        EXPECT_EQ(collections, run.collections);
    }
    EXPECT_EQ(next, ZBData::zBCricketer.Length() + 1);
}

TEST(Roster, ItsTextGivesTheCricketersOfItsRows)
{
    using enum CricketerInfoType;
    // One side goes out as text and back through the parser, the other is made straight from the
    // row. A column written or read in the wrong place shows up as a difference between them.
    const auto records = MasterCricketerList::LoadCricketerCSV(ZBData::zBCricketer.ToRosterText());
    // Both sequences are walked by the same position, so their lengths must agree first.
    ASSERT_EQ(Count(records), ZBData::zBCricketer.Length());
    const std::set<std::string> skinTones = {"indianLight", "indianDark",   "whitePale",
                                             "whiteTanned", "africanLight", "africanDark"};
    std::vector<int> bearded;
    for (int position = 0; position < Count(records); ++position) {
        const Card& row = ZBData::zBCricketer[position];
        const Cricketer cricketer = MasterCricketerList::MakeCricketer(row);
        EXPECT_TRUE(Cricketer(records[position]) == cricketer) << row.intID;
        EXPECT_TRUE(skinTones.contains(cricketer.GetInfo(CosmeticFace))) << row.intID;
        EXPECT_EQ(cricketer.GetInfo(CosmeticHair), "black");
        if (const std::string beard = cricketer.GetInfo(CosmeticBeard); !beard.empty()) {
            EXPECT_EQ(beard, "black");
            bearded.push_back(row.intID);
        }
    }
    // These eleven ids are as many as the rows with a beard colour in KeepsItsTotals.
    EXPECT_THAT(bearded, testing::ElementsAre(2, 45, 668, 678, 875, 1047, 1059, 1080, 1115, 1116, 1268));
}

TEST(Roster, ServesPacksAndGeneratedOpponents)
{
    // Each of these tiers needs two keepers, so a draw limited to one tier still has a choice.
    for (const char* tier : {"bronze", "bronzeRare", "silver", "silverRare", "gold", "goldRare"})
        EXPECT_GE(CountOf([&](auto& c) { return c.cardType->id == tier && c.batOrBowl == Role::keep; }), 2) << tier;
    for (const Role role : {Role::keep, Role::bat, Role::bowl}) {
        // Keepers are rated from 55 to 96.
        const int trim = role == Role::keep ? 3 : 0;
        // There may be no gap in the ratings: a batter or bowler is needed at each one from 52 to
        // 99, and a keeper from 52+3 = 55 to 99-3 = 96.
        for (int rating = 52 + trim; rating <= 99 - trim; ++rating)
            EXPECT_GT(CountOf([&](auto& c) { return c.batOrBowl == role && Overall(c) == rating; }), 0) << rating;
    }
}

TEST(Teams, FieldBalancedSidesOfTheirOwnNation)
{
    // Teams with the same players in the same order count once here, so 50 is the number of
    // different lists and not of teams.
    std::set<std::vector<int>> lists;
    for (const auto& team : ZBData::team) {
        SCOPED_TRACE(team.id);
        ASSERT_EQ(team.players.size(), 11u);
        lists.insert(team.players);
        std::map<Role, int> roles;
        for (const int id : team.players) {
            const Card& card = ZBData::zBCricketer[id - 1];
            ++roles[card.batOrBowl];
            // A team without a nationality may field anyone. Otherwise letter case is ignored,
            // since the enum name and the team's text may be written differently.
            EXPECT_TRUE(team.nationality.empty() || EqualsIgnoringCase(EnumName(card.nationality), team.nationality));
        }
        // Looking up a role nobody has gives 0, so a side without a keeper fails here instead of
        // throwing.
        EXPECT_GE(roles[Role::keep], 1);
        EXPECT_GE(roles[Role::bowl], 4);
    }
    EXPECT_EQ(lists.size(), 50u);
}

} // namespace
} // namespace luminars
