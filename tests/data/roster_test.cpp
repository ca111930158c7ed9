#include "data/sheet_team.h"
#include "data/sheet_zb_cricketer.h"
#include "engine/base/text.h"

#include <gmock/gmock.h>

namespace luminars {
namespace {

using Card = ZBDataTypes::ZBCricketer;
using Role = Card::eBatOrBowl;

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
    EXPECT_EQ(CountOf([](auto& c) { return &c == &ZBData::zBCricketer[c.intID - 1]; }), 1430);
    EXPECT_EQ(CountOf([](auto& c) { return c.isFemale; }), 217);
    EXPECT_EQ(CountOf([](auto& c) { return c.beardColor != nullptr; }), 11);
    EXPECT_EQ(CountOf([](auto& c) { return std::abs(c.batOverall - c.bowlOverall) < 5; }), 288);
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
    std::map<std::string_view, int> cardsByKey;
    std::set<std::pair<std::string_view, std::string>> keysWithTier;
    std::vector<std::string_view> keys;
    for (const Card& card : ZBData::zBCricketer) {
        ++cardsByKey[keys.emplace_back(card.Key())];
        keysWithTier.emplace(card.Key(), card.cardType->id);
        if (card.index != 0) {
            EXPECT_EQ(ZBData::zBCricketer[card.index - 1].Key(), card.Key());
        }
    }
    std::vector<int> peopleByCards(7);
    for (const auto& [key, cards] : cardsByKey)
        ++peopleByCards.at(cards);
    EXPECT_THAT(peopleByCards, testing::ElementsAre(0, 692, 218, 57, 20, 9, 1));
    EXPECT_EQ(keysWithTier.size(), 1430u - 4);

    const auto names = AccessorNames(keys);
    EXPECT_EQ(std::ranges::count_if(names, [](auto& name) { return name.ends_with("01"); }), 306);
    for (int position = 0; position < Count(names); ++position)
        ASSERT_EQ(ZBData::zBCricketer.FindByAccessor(names[position]), &ZBData::zBCricketer[position]);
}

TEST(Roster, ServesPacksAndGeneratedOpponents)
{
    for (const char* tier : {"bronze", "bronzeRare", "silver", "silverRare", "gold", "goldRare"})
        EXPECT_GE(CountOf([&](auto& c) { return c.cardType->id == tier && c.batOrBowl == Role::keep; }), 2) << tier;
    for (const Role role : {Role::keep, Role::bat, Role::bowl}) {
        // Keepers are rated from 55 to 96.
        const int trim = role == Role::keep ? 3 : 0;
        for (int rating = 52 + trim; rating <= 99 - trim; ++rating)
            EXPECT_GT(CountOf([&](auto& c) { return c.batOrBowl == role && Overall(c) == rating; }), 0) << rating;
    }
}

TEST(Teams, FieldBalancedSidesOfTheirOwnNation)
{
    std::set<std::vector<int>> lists;
    for (const auto& team : ZBData::team) {
        SCOPED_TRACE(team.id);
        ASSERT_EQ(team.players.size(), 11u);
        lists.insert(team.players);
        std::map<Role, int> roles;
        for (const int id : team.players) {
            const Card& card = ZBData::zBCricketer[id - 1];
            ++roles[card.batOrBowl];
            EXPECT_TRUE(team.nationality.empty() || EqualsIgnoringCase(EnumName(card.nationality), team.nationality));
        }
        EXPECT_GE(roles[Role::keep], 1);
        EXPECT_GE(roles[Role::bowl], 4);
    }
    EXPECT_EQ(lists.size(), 50u);
}

} // namespace
} // namespace luminars
