/*
 * Checks that the list holders on the scene store what they are given and that a later list
 * replaces an earlier one. Loaded adds a holder, hands it the lists in order and returns what it
 * then holds, which the test compares with the source rows.
 */
#include "widgets/server_list_setup.h"

#include "content/daily_rewards.h"
#include "data/all_sheets.h"
#include "engine/scene/scenes.h"
#include "support/rules_fixture.h"

namespace luminars {
namespace {

using ServerListSetupTest = RulesFixture;

// What a holder on the scene keeps of the lists it was given, the last one first.
template <class Setup>
const auto& Loaded(std::vector<decltype(Setup::data)> lists)
{
    // The holder lives on a child of the scene root, so the reference returned stays valid after
    // this function ends.
    auto& holder = Scenes::Root().CreateChild().AddComponent<Setup>();
    for (auto& list : lists)
        holder.LoadData(std::move(list));
    return holder.data;
}

TEST_F(ServerListSetupTest, EachHolderKeepsTheLastListItWasGiven)
{
    const ZBKit& kit = ZBData::kits[3];
    // Kit 3 arrives after kits 0 and 1. Finding it at index 0 shows that the lists are not joined.
    EXPECT_EQ(Loaded<KitListSetup>({{{ZBData::kits[0], ZBData::kits[1]}}, {{kit}}}).items.at(0).id, kit.id);
    EXPECT_EQ(Loaded<LogoListSetup>({{{ZBData::logos[2]}}}).items.at(0).id, ZBData::logos[2].id);
    EXPECT_EQ(Loaded<TeamsSetup>({{{ZBData::team[1]}}}).items.at(0).id, ZBData::team[1].id);
    EXPECT_EQ(Loaded<QuestsSetup>({{{ZBData::quests[4]}}}).items.at(0).id, ZBData::quests[4].id);
    EXPECT_EQ(Loaded<BattlepassSetup>({{{ZBData::battlepass[0]}}}).items.at(0).id, ZBData::battlepass[0].id);
    EXPECT_EQ(Loaded<PlayerCardTypesSetup>({{{ZBData::playerCardType.Gold()}}}).items.at(0).id, "gold");
    EXPECT_EQ(Loaded<CricketerSetup>({{{ZBData::zBCricketer[9]}}}).items.at(0).intID, 10);
    EXPECT_EQ(Loaded<PacksSetup>({{{ZBData::pack[5]}}}).packs.at(0).id, ZBData::pack[5].id);
    // An empty list counts too and clears what came before.
    EXPECT_EQ(Loaded<RunsPackSetup>({{{"a", "b"}}, {}}).items.size(), 0u);
    EXPECT_EQ(Loaded<SpecialEventSetup>({{{ZBSpecialEvent{.id = "weekend"}}}}).events.at(0).id, "weekend");
    const DailyRewardPrizes calendar = content::DailyRewardCalendar();
    EXPECT_EQ(Loaded<DailyRewardsSetup>({calendar}).GetWeeks(), calendar.GetWeeks());
}

} // namespace
} // namespace luminars
