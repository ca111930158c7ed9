/*
 * Opens packs and checks the rewards that come out, from the weighted draw of one table to the
 * names that rewards show. A pack holds drop tables, each table is a flat list of entries and
 * weights, and each table gives at most one reward, with like amounts then added together.
 * DefaultPacksTest goes through the packs of the default platform as well as the built-in ones,
 * while PacksTest builds small packs with PackOf and reads the outcome as text through Open. The
 * last tests follow team shards from collecting and upgrading to sorting and saving.
 */
#include "content/default_platform.h"
#include "data/sheet_drop_tables.h"
#include "data/sheet_pack.h"
#include "data/sheet_team.h"
#include "meta/meta_fixture.h"
#include "meta/zb_gacha.h"
#include "meta/zb_reward_data.h"

namespace luminars {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Type = ZBReward::eRewardType;

// One drop table for each list of entries and weights.
ZBPack PackOf(const std::vector<std::vector<std::string>>& tables)
{
    ZBPack pack{.id = "test"};
    for (const auto& table : tables)
        pack.items.push_back({.weightedItems = table});
    return pack;
}

std::vector<std::string> Open(const std::vector<std::vector<std::string>>& tables)
{
    std::vector<std::string> texts;
    for (const ZBReward& reward : ZBGacha::OpenGacha(PackOf(tables)))
        texts.push_back(reward.ToString());
    return texts;
}

class DefaultPacksTest : public ServicesFixture {
protected:
    platform::Platform& InstallPlatform() override
    {
        // The default content is needed here because it supplies the packs from the server that
        // the test walks through.
        return content::InstallDefaultPlatform({.dataFolder = folder.Path()});
    }
};

TEST_F(DefaultPacksTest, EveryEntryOfEveryPackGivesSomethingReal)
{
    std::vector<const ZBPack*> packs = ZBBackend::packsFromServer;
    ASSERT_FALSE(packs.empty());
    for (const ZBPack& pack : ZBData::pack)
        packs.push_back(&pack);

    // Captures from here on, so the final check covers the opening of packs and not the start of
    // the game.
    const LogCapture log;
    std::set<std::string> tried;
    for (const ZBPack* pack : packs) {
        EXPECT_EQ(ZBGacha::GetGachaItemsFromPack(*pack).size(), pack->items.size()) << pack->id;
        EXPECT_EQ(ZBGacha::OpenGacha(*pack).empty(), pack->items.empty()) << pack->id;
        for (const ZBDropTables& table : pack->items) {
            for (const auto& [item, weight] : ZBGacha::GetWeightedItems(table.weightedItems)) {
                // The weight is tested first, so an entry with weight 0 is not marked as tried. If
                // the same name has a real weight in another table, it is still checked there.
                if (weight == 0 || !tried.insert(item.name).second)
                    continue;
                const auto reward = ZBGacha::GetRewardFromGachaItem(item);
                EXPECT_TRUE(reward && reward->value > 0) << pack->id << ": " << item.name;
            }
        }
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

using PacksTest = RulesFixture;

TEST_F(PacksTest, DrawsOfEveryBuiltInTableFollowTheWeights)
{
    constexpr int draws = 4000;
    for (const ZBDropTables& table : ZBData::dropTables) {
        const auto items = ZBGacha::GetWeightedItems(table.weightedItems);
        std::vector<int> counts(items.size());
        for (int draw = 0; draw < draws; ++draw)
            ++counts[ZBGacha::GetRandomWeightedItem(items) - items.data()];

        double sum = 0;
        for (const auto& item : items)
            sum += item.weighting;
        for (size_t index = 0; index < items.size(); ++index) {
            // The count of an entry is binomial. An entry with half the weight is expected 2000
            // times in 4000 draws with a deviation of about 32, so it may be off by about 158. A
            // lone entry has chance 1 and no margin either, so it must come up every time.
            const double chance = items[index].weighting / sum;
            // Five standard deviations, which is exactly nothing for a weight of 0.
            EXPECT_NEAR(counts[index], draws * chance, 5 * std::sqrt(draws * chance * (1 - chance)))
                << table.id << ": " << items[index].item.name;
        }
    }
}

TEST_F(PacksTest, TheEndsOfATableGetExactlyTheirShareButAPreviewShowsTheFirst)
{
    // The weights are 0, 1 and 1, so A must not be drawn, while B and C share the 2000 draws.
    const auto items = ZBGacha::GetWeightedItems({"A_", "0", "B_", "1", "C_", "1"});
    std::map<std::string, int> counts;
    for (int draw = 0; draw < 2000; ++draw)
        ++counts[ZBGacha::GetRandomWeightedItem(items)->item.id];
    EXPECT_EQ(counts["A"], 0);
    EXPECT_NEAR(counts["C"], 1000, 100);

    // A given roll picks the first entry whose running total reaches it. The totals are 0, 1 and
    // 2, so roll 0 stops at A despite its weight of 0. Roll 3 is past the last total and falls
    // back to the first entry.
    for (const auto& [roll, id] : {std::pair(0, "A"), {1, "B"}, {2, "C"}, {3, "A"}})
        EXPECT_EQ(ZBGacha::GetRandomWeightedItem(items, roll)->item.id, id) << roll;
}

TEST_F(PacksTest, AmountsAreAddedUpButCricketersAndXpStayApart)
{
    // Every table has one entry, which makes the draw certain. The cash entry is worth 500 and
    // joins the later 25 as CR|525, at the place where CR first appeared. The two XP rewards are
    // not merged into 100.
    EXPECT_THAT(Open({{"Currency_Cash_FirstPack", "100"},
                      {"Currency_GD|3", "1"},
                      {"XP_Level_01", "1"},
                      {"Currency_CR|25", "1"},
                      {"XP_Level_01", "1"},
                      {"Kit_Intro_00", "1"},
                      {"Battlepass_hundred", "1"}}),
                ElementsAre("CR|525", "GD|3", "50xp", "50xp", "Kit_Intro_00", "Seasonpass: hundred"));

    // Two of the same cricketer stay two rewards, as owned players and, with onlyLoanPlayers set,
    // as loans.
    ZBPack twins = PackOf({{"Cricketer_IntId:7", "1"}, {"Cricketer_IntId:7", "1"}});
    const ZBReward owned(Type::cricketer, 7, "");
    EXPECT_THAT(ZBGacha::OpenGacha(twins), ElementsAre(owned, owned));

    twins.onlyLoanPlayers = true;
    ZBReward loan(Type::cricketer, 7, "loan");
    loan.rewardSubtypeValue = 7;
    EXPECT_THAT(ZBGacha::OpenGacha(twins), ElementsAre(loan, loan));
}

TEST_F(PacksTest, ABadTableIsLoggedAndTheRestIsStillGiven)
{
    // Each table breaks one thing: no entries, no weight, a weight that is not a number or is
    // negative, a wrong separator, a missing or unreadable amount, or a name or tag that is not
    // known.
    const std::vector<std::vector<std::string>> badTables = {
        {},
        {"Currency_GD|5"},
        {"Currency_GD|5", "often"},
        {"Currency_GD|5", "-1"},
        {"Currency=GD|5", "1"},
        {"Currency_GD", "1"},
        {"Currency_GD|lots", "1"},
        {"Currency_ZB_Level_01", "1"},
        {"XP_Level_99", "1"},
        {"Kit_Unknown", "1"},
        {"Team_Rarity", "1"},
        {"Team_Collection:WC19|Colour:red", "1"},
    };
    for (const auto& table : badTables) {
        // A fresh capture for each table, so a message from an earlier one cannot satisfy the
        // check.
        const LogCapture log;
        // The good table ends in an entry without a weight, and it still gives its 10 CR.
        EXPECT_THAT(Open({table, {"Currency_CR|10", "1", "left over"}}), ElementsAre("CR|10")) << Join(table, " ");
        EXPECT_TRUE(log.Has(table.empty() ? "empty drop table" : '"' + table[0] + '"')) << Join(table, " ");
    }
}

TEST_F(PacksTest, TeamDropsKeepToTheirTagsAndTakeTheNearestRarity)
{
    const auto draw = [](const char* entry) { return ZBGacha::GetTeamFromGacha(*ZBGachaItem::Parse(entry)); };
    // The draw is random, so it is repeated to make a team outside the tags likely to show up.
    for (int repeat = 0; repeat < 20; ++repeat) {
        const ZBTeamShard shard = draw("Team_Rarity:1|Count:4|Collection:WC19").value();
        EXPECT_EQ(shard.count, 4);
        EXPECT_EQ(shard.GetTeam()->collection, "WC19");
        EXPECT_EQ(shard.GetTeam()->rarity, 1);
    }
    const std::string triSeries = ZBData::team.Get("Team_Tri15_India").collection;
    // The collection is a firm condition and the rarity a wish, so a team of the collection has to
    // come even if none has rarity 3.
    EXPECT_EQ(draw(("Team_Rarity:3|Collection:" + triSeries).c_str()).value().GetTeam()->collection, triSeries);
    EXPECT_FALSE(draw("Team_Rarity:1|Collection:Nowhere"));
    // No team reaches an overall of 200, so nothing is drawn rather than the closest team.
    EXPECT_FALSE(draw("Team_MinOvr:200"));
}

TEST_F(PacksTest, TheRarityDrawAddsUpItsShards)
{
    const auto shards = ZBGacha::GetTeamsFromPack({.specificShards = {"Tri15"}, .gachaCount = 50});
    EXPECT_EQ(shards.size(), 3u);
    int total = 0;
    for (const ZBTeamShard& shard : shards)
        total += shard.count;
    // The 50 draws come to 150 shards, added up into a single entry for each of the three teams.
    EXPECT_EQ(total, 150);
    EXPECT_THAT(ZBGacha::GetTeamsFromPack({.specificShards = {"Nowhere"}, .gachaCount = 3}), IsEmpty());
}

TEST_F(PacksTest, APackDescribesItself)
{
    ZBPack pack;
    ASSERT_TRUE(FromJson(R"({"id": "p", "packType": 4, "specificShards": ["Tri15_India", "Tri15_Ind"], "items": [
        {"contains": "A", "packImageBackup": "spare"}, {"contains": "B"}, {"contains": "A"}]})",
                         pack));
    // Equal contents are counted together in the order they first appear, and a single one gets no
    // count.
    EXPECT_EQ(pack.GetWhatItContains(), "3x items\n2x A\nB");
    EXPECT_EQ(pack.GetPackItemCount(), "x3 items");
    ZBPack single = pack;
    single.items.resize(1);
    EXPECT_EQ(single.GetPackItemCount(), "1 item");
    EXPECT_EQ(single.GetWhatItContains(), "1 item\nA");
    // The pack names no picture of its own, so the first item's backup is used.
    EXPECT_EQ(pack.GetPackTexture(), "Packs/spare");
    // Both entries of specificShards lead to the same team, and its name is given once.
    EXPECT_EQ(pack.GetTeamsIncluded(), Trim(ZBData::team.Get("Team_Tri15_India").GetName()));

    // 77 is not a known pack type and gets the same time and price as type 0.
    for (const auto& [type, seconds, gold] : {std::tuple(0, 3, 1), {2, 3600, 10}, {4, 21600, 90}, {77, 3, 1}}) {
        pack.packType = type;
        EXPECT_EQ(pack.GetPackUnlockDuration(), TimeSpan::FromSeconds(seconds)) << type;
        EXPECT_EQ(pack.GetPackInstaOpenCost(), gold) << type;
    }
    EXPECT_EQ(ZBPack().GetPackTexture(), "");
    EXPECT_FALSE(ZBPack().GetTeaseItem());
}

TEST_F(PacksTest, RewardsHaveANameEvenWhenTheirIdIsUnknown)
{
    // The first six can be looked up and show a proper name. The rest cannot, and fall back to the
    // id, a general word such as "Kit", or the type, subtype and value joined by colons.
    const std::pair<ZBReward, std::string> cases[] = {
        {{}, "0 CR"},
        {{Type::xp, 50, "any"}, "50 XP"},
        {{Type::pack, 0, "PlayerPack"}, ZBData::pack.PlayerPack().name},
        {{Type::cricketer, 7, ""}, MasterCricketerList::GetCricketer(7)->FullName()},
        {{Type::team, 3, "Team_Tri15_India"}, "3x " + ZBData::team.Get("Team_Tri15_India").GetName()},
        {{ZBData::pack.PlayerPack(), "A gift", "", ""}, "A gift"},
        {{Type::currency, 5, "ZB"}, "5 ZB"},
        {{Type::pack, 0, "gone"}, "gone"},
        {{Type::cricketer, -5, ""}, "cricketer :  : -5"},
        {{Type::team, 3, "gone"}, "3x gone"},
        {{Type::kit, 1, "gone"}, "Kit"},
        {{Type::logo, 1, "gone"}, "Logo"},
        {{Type::tournament, 0, "cup"}, "tournament : cup : 0"},
    };
    for (const auto& [reward, name] : cases)
        EXPECT_EQ(reward.GetName(), name) << reward.ToString();
    EXPECT_FALSE(ZBReward(Type::currency, 5, "ZB").GetData().currency);
}

TEST_F(PacksTest, ShardsAddUpAndUpgradeATeamTenTimes)
{
    ZBTeamShardProgressData& teams = Progress().teamShardProgress;
    teams.CollectShard({"Team_Tri15_India", 1});
    teams.CollectShard({"Team_Tri15_India", 1});
    // Collecting the same team twice makes one entry with a count of 2.
    ASSERT_EQ(teams.shardsCollected.size(), 1u);
    ZBTeamShard& india = *teams.shardsCollected[0];
    const int plainOvr = india.GetUpgradedOvr();

    // Brings the balance to exactly 499 whatever the player started with, one short of the 500 an
    // upgrade asks for.
    User().AddCurrency(CurrencyType::CR, 499 - User().Get(CurrencyType::CR));
    EXPECT_FALSE(teams.CanTeamBeUpgraded());
    User().AddCurrency(CurrencyType::CR, 1);
    EXPECT_TRUE(teams.CanTeamBeUpgraded());
    india.UpgradeNow();
    india.UpgradeNow();
    // The first upgrade uses up both shards. The second finds none and changes nothing, so the
    // text shows count 0 and level 1.
    EXPECT_EQ(india.ToString(), "Team_Tri15_India|0|1");

    india.count = 100'000;
    // Shards are plentiful now, so what stops the 20 attempts at level 10 is the limit itself.
    for (int attempt = 0; attempt < 20; ++attempt)
        india.UpgradeNow();
    EXPECT_EQ(india.upgradeLevel, 10);
    EXPECT_FALSE(india.CanUpgrade());
    EXPECT_GT(teams.GetTeam("Team_Tri15_India")->GetOvr(), plainOvr);
}

TEST_F(PacksTest, SortingTheCollectionHidesUnknownTeamsButKeepsThem)
{
    for (const char* teamId : {"Team_WC15_UAE", "Team_Gone", "Team_WC15_India"})
        Progress().teamShardProgress.CollectShard({teamId, 1});
    std::vector<std::string> sorted;
    for (const auto& shard : Progress().teamShardProgress.GetSortedTeams())
        sorted.push_back(shard->teamID);
    // The order is not that of collecting, as UAE came first. The team that is not in the sheet is
    // left out of the view.
    EXPECT_THAT(sorted, ElementsAre("Team_WC15_India", "Team_WC15_UAE"));

    ZBMainData::SaveFile();
    Restart();
    // Sorting must not delete the hidden shard: it is still there after a save and a restart.
    EXPECT_TRUE(Progress().teamShardProgress.FindShard("Team_Gone"));
}

} // namespace
} // namespace luminars
