/*
 * Pins the contents of the built-in sheets in ZBData, partly row by row and partly by sweeping a
 * whole table. The Describe overloads flatten a row into one line of text, so one comparison
 * covers many columns and a failure prints the row. Many rows are looked up by position, so
 * inserting or removing one shifts those after it and breaks checks further down. Totals and
 * counts of distinct values cover rows that no check names.
 */
#include "data/all_sheets.h"
#include "engine/base/text.h"

#include <algorithm>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <map>
#include <regex>
#include <set>

namespace luminars {
namespace {

using namespace ZBDataTypes;
using testing::ElementsAre;

// The bars split the line into growth and rewards, stamina, confidence and the worth of a
// cricketer. The text carries no column names, so a change of order here must be repeated in the
// expected lines of the level test.
std::string Describe(const Leveling& row)
{
    return fmt::format("{} '{}' {} {} {} {} {} {} {} {} | {} {} {} {} {} | {} {} {} {} {} {} | {}", row.id,
                       row.levelName, row.xpRequired, row.goldReward, row.upgradePoints, row.contractCap,
                       row.cashRequired, row.metaXPForLevel, row.metaXPFromUpgrade, row.runsPackReq, row.staminaMax,
                       row.staminaGoodShot, row.staminaBadShot, row.staminaRegainNonStriker, row.staminaDamageBowler,
                       row.confidenceMax, row.confidenceStart, row.confidenceIncrease, row.confidenceDecreaseStat,
                       row.confidenceDecreaseFloat, row.confidenceIncreaseFloat, row.xpFromCricketer);
}

std::string Describe(const Pack& pack)
{
    std::string text = fmt::format("{} {}:", pack.id, pack.packType);
    for (const ZBDropTables& table : pack.items)
        text += " " + table.id;
    return text;
}

// Looks are compared as whole lists, so the order must be the same for all kits. teamNameColor is
// left out, and kits that differ only there count as one look.
std::vector<std::string> Colours(const ZBKit& kit)
{
    return {kit.color1, kit.color2, kit.color3, kit.nameColor, kit.colorPads, kit.colorCap, kit.colorHelmet};
}

TEST(LevelTable, FollowsItsCurves)
{
    // The number is the position, one less than the id. Stamina max is 100 + 50 * position, and
    // the next four columns are 3%, 3%, 1% and 5% of it, so position 12 gives 700 and then 21, 21,
    // 7 and 35. Position 149 repeats the stamina and confidence of position 99, which pins the
    // cap, while the xp columns go on growing.
    const std::pair<int, const char*> cases[] = {
        {0, "1 'Starter' 0 10 1 5 100 0 10 100 | 100 3 3 1 5 | 100 50 100 298 1.5 3.5 | 0"},
        {1, "2 'Bronze 1' 100 20 2 10 500 50 20 200 | 150 4.5 4.5 1.5 7.5 | 100 52 102 296 1.53 3.57 | 0"},
        {12, "13 '' 200000 240 943 34 80000 83250 10000 1000 | 700 21 21 7 35 | 100 80 124 274 1.86 4.34 | 0"},
        {19, "20 '' 228300 380 1632 41 4000000 2347750 103000 1000 | 1050 31.5 31.5 10.5 52.5 | 100 97 138 260 2.07 "
             "4.83 | 0"},
        {99, "100 '' 1883279 1980 9512 121 4000000 81467750 349000 1000 | 5050 151.5 151.5 50.5 252.5 | 100 300 298 "
             "100 4.47 10.43 | 16000"},
        {149, "150 '' 3649929 1980 9512 121 4000000 199649000 601500 1000 | 5050 151.5 151.5 50.5 252.5 | 100 300 298 "
              "100 4.47 10.43 | 66000"},
    };
    for (const auto& [position, text] : cases)
        EXPECT_EQ(Describe(ZBData::leveling[position]), text);

    // The worth for an overall is read from the row at overall + 1, so 42 reads position 43. The
    // pairs sit on both sides of a step: 52 is still worth 10 and 53 already 15, so a threshold
    // moved by one fails.
    const std::pair<int, int> worthByOverall[] = {{42, 0},  {43, 10},   {52, 10},   {53, 15},   {57, 15},
                                                  {58, 20}, {85, 2000}, {86, 4000}, {97, 15000}};
    for (const auto& [overall, worth] : worthByOverall)
        EXPECT_EQ(ZBData::leveling[overall + 1].xpFromCricketer, worth) << overall;
}

TEST(Ladders, GiveASoundRowForAPositionTheyLack)
{
    // The 150 levels take positions 0 to 149, so 150 is one past the end and must give the last
    // row, whose id is 150.
    EXPECT_EQ(ZBData::leveling.Clamped(150).id, 150);
    EXPECT_EQ(ZBData::trophies[ZBData::trophies.LeagueOf(149)].id, "league24");

    const SheetTeamGacha& rarities = ZBData::teamGacha;
    EXPECT_EQ(rarities.ForRarity(5).rarityName, "Legendary");
    // Values beyond both ends must give a usable row instead of failing. The name does not show
    // whether the row was a match or a fallback; code that needs to know has to compare the row's
    // id with the rarity.
    for (int rarity : {-1, 0, 1, 6, 11})
        EXPECT_EQ(rarities.ForRarity(rarity).rarityName, "Basic") << rarity;
    // Pack types count from 0 and ids from 1, so type 9 is the last of the ten rows and type 10 is
    // already outside.
    EXPECT_EQ(rarities.ForPackType(9).id, 10);
    for (int packType : {-2, 10})
        EXPECT_EQ(rarities.ForPackType(packType).rarityName, "Basic") << packType;
    EXPECT_EQ(rarities.NextUpgrade(9), &rarities[9]);
    EXPECT_EQ(rarities.NextUpgrade(10), nullptr);
}

TEST(BattlePassTables, GiveEachTierItsPrizesAndEachSeasonItsQuests)
{
    // xpRequired is a running total and delta the step that leads to it: tier 49 needs 32500 +
    // 1000 = 33500. The premium pack is printed before the free one.
    const auto tier = [](int level) {
        const BattlepassRewards& row = ZBData::battlepassRewards[level];
        return fmt::format("{} {} {} '{}' '{}'", row.id, row.delta, row.xpRequired, row.packPremium, row.packFree);
    };
    EXPECT_EQ(tier(1), "bp_tier1 100 100 '' 'pack_bp_free_1'");
    EXPECT_EQ(tier(48), "bp_tier48 1000 32500 'pack_bp_premium_24' 'pack_bp_free_48'");
    EXPECT_EQ(tier(49), "bp_tier49 1000 33500 'pack_bp_premium_25' 'pack_bp_free_49'");
    EXPECT_EQ(tier(63), "bp_tier63 3000 58000 'pack_bp_premium_21' 'pack_bp_premium_22'");

    // The number in a quest's id does not give its position: quest_33 is at 31, but quest_68 is at
    // 65. Use the key to find a quest.
    EXPECT_EQ(ZBData::quests[31].id, "quest_33_century_1_daily");
    EXPECT_EQ(ZBData::quests[65].id, "quest_68_runsNationalityCume_1000_Ireland");
    EXPECT_EQ(ZBData::quests.Get("quest_76_runsNationalityCume_50_daily").filter, "SouthAfrica");

    const auto questCounts = [](const char* id) {
        const Battlepass& season = ZBData::battlepass.Get(id);
        return std::pair(Count(season.dailyQuestPool), Count(season.longtermQuests));
    };
    EXPECT_EQ(questCounts("r2n21"), std::pair(15, 31));
    EXPECT_EQ(questCounts("npl21"), std::pair(25, 51));
}

TEST(PackTable, PutsEachFamilyInItsPlace)
{
    // Positions follow from how the families are laid out. In these rows TrophyMatch n is at 80 +
    // n and Trophy n at 105 + n. The season packs fit blocks of 76 from 148 on, 26 premium and
    // then 50 free, so free pack 46 of the second block is at 148 + 76 + 26 + 46 = 296.
    const std::pair<int, const char*> cases[] = {
        {23, "packRuns_AusIndEng 0: team_TriSeries team_TriSeries team_TriSeries teamPack_Currency testXP"},
        {44, "pack-store-r2n2n1-kit 0: kitCurrencyCash drop_bp_r2n21_kits"},
        {52, "S0402 -1: player04 testKit testLogo currency_Cash_Level_03"},
        {53, "S0501 -1: player05 currency_Cash_Level_03"},
        {63, "S0101Win -1: player04 player02 player02 kit_WC15 logo_WC15 currency_Cash_Level_04"},
        {80, "TrophyMatch0 0: player01 testKit testLogo testCurrency testXP"},
        {81, "TrophyMatch1 2: player02 testCurrency xp_match_01"},
        {93, "TrophyMatch13 3: player10 testCurrency xp_match_09"},
        {94, "TrophyMatch14 3: player11 testCurrency xp_match_09"},
        {107, "Trophy2 0: playerLuminarPotential playerLuminarPotential playerLuminarPotential"},
        {108, "Trophy3 0: player04 player04 player04 player04 testKit testLogo xp_match_04 gold02"},
        {111, "Trophy6 0: player07 player07 player07 player07 testKit testLogo xp_match_06 gold03"},
        {124, "Trophy19 0: player12 player10 player10 player10 testKit testLogo xp_match_09 gold03"},
        {147, "Quickmatch_bbl20_05 0: quickMatchReward06"},
        {173, "pack_bp_premium_25_bbl21 0: drop_bp_bbl21_players_90"},
        {296, "pack_bp_free_46_psl21 0: drop_bp_psl21_players_premium"},
        {319, "pack_bp_premium_19_r2n21 0: drop_bp_r2n21_players_wanted_3"},
        {604, "pack_bp_premium_0_hundred 0: drop_bp_hundred_players_wanted_1"},
        {679, "pack_bp_free_49_hundred 0: drop_bp_hundred_players_free_6"},
    };
    for (const auto& [position, text] : cases)
        EXPECT_EQ(Describe(ZBData::pack[position]), text);

    // A pack that names one table three times adds three to the draws but one entry to the set.
    // With 206 drop tables and 189 in use, 17 belong to no pack.
    int draws = 0;
    std::set<std::string> tablesInUse;
    for (const Pack& pack : ZBData::pack) {
        draws += Count(pack.items);
        for (const ZBDropTables& table : pack.items)
            tablesInUse.insert(table.id);
    }
    EXPECT_EQ(draws, 1124);
    EXPECT_EQ(Count(tablesInUse), 189);
}

TEST(DropTables, PairEveryEntryWithAWeight)
{
    std::map<std::string, int> entriesByKind;
    int teased = 0;
    for (const DropTables& table : ZBData::dropTables) {
        // The list is flat text, with an entry at each even index and its weight right after it.
        // ASSERT ends the test at an odd length, because the loop would then read past the end.
        const auto& items = table.weightedItems;
        ASSERT_EQ(items.size() % 2, 0u) << table.id;
        int totalWeight = 0;
        for (int index = 0; index < Count(items); index += 2) {
            // Kinds are counted as they are spelt, so "Kit" and "kit" have separate totals,
            // although FollowDrop treats them alike.
            ++entriesByKind[Split(items[index], '_')[0]];
            totalWeight += ParseInt(items[index + 1]).value();
        }
        EXPECT_GT(totalWeight, 0) << table.id;
        // Exactly one of the two must be filled in: comparing the two empty() results for
        // inequality rejects both and neither.
        EXPECT_NE(table.contains.empty(), table.packImageBackup.empty()) << table.id;
        // A tease shows the first entry, which must be what the player gets.
        EXPECT_TRUE(!table.teaseItem || items.size() == 2) << table.id;
        teased += table.teaseItem;
    }
    const std::map<std::string, int> expected = {{"Cricketer", 213}, {"Team", 21}, {"Kit", 41},      {"kit", 132},
                                                 {"Logo", 75},       {"logo", 60}, {"Currency", 51}, {"XP", 24}};
    EXPECT_EQ(entriesByKind, expected);
    EXPECT_EQ(teased, 69);

    EXPECT_EQ(ZBData::dropTables[199].id, "drop_bp_hundred_players_free_6");
    EXPECT_THAT(ZBData::dropTables.Get("xp_match_05").weightedItems,
                ElementsAre("XP_Level_05", "90", "XP_Level_08", "10"));
    EXPECT_THAT(ZBData::dropTables.Get("drop_bp_asia21_players_80").weightedItems,
                ElementsAre("Cricketer_CardType:bbl21|MinOvr:80", "100"));
    EXPECT_EQ(ZBData::currencyDropItems[48].id, "Currency_Cash_Battlepass_Free_06");
    EXPECT_EQ(ZBData::currencyDropItems[48].amount, 20000);
}

TEST(KitTable, DressesEachFamilyByItsRules)
{
    const std::regex colour("#[0-9A-Fa-f]{6}");
    std::map<std::string, int> patterns;
    std::set<std::vector<std::string>> looks;
    int unnamed = 0;
    int blankFronts = 0;
    for (const Kits& kit : ZBData::kits) {
        std::vector<std::string> look = Colours(kit);
        for (const std::string& text : look)
            EXPECT_TRUE(std::regex_match(text, colour)) << kit.id;
        EXPECT_TRUE(std::regex_match(kit.teamNameColor, colour)) << kit.id;
        EXPECT_NE(kit.nameColor, kit.color1) << kit.id;
        // A kit must not have both a team name and a front logo. Having neither is allowed and
        // counted in blankFronts.
        EXPECT_TRUE(!kit.showTeamNameOnKit || kit.logoFront.empty()) << kit.id;
        EXPECT_TRUE(!ContainsText(kit.id, "TrophyLeague") || kit.colorCap == kit.color1) << kit.id;
        look.push_back(kit.kitPattern);
        looks.insert(look);
        ++patterns[kit.kitPattern];
        unnamed += kit.name.empty();
        blankFronts += !kit.showTeamNameOnKit && kit.logoFront.empty();
    }
    // This count has to come before the lookup below, because operator[] adds a missing key and
    // would raise the count by one.
    EXPECT_EQ(Count(patterns), 30);
    EXPECT_EQ(patterns["kit-sides"], 45);
    EXPECT_EQ(unnamed, 81);
    EXPECT_EQ(blankFronts, 10);
    // Reissued unchanged: eleven national kits, eight franchise kits and three for generated opponents.
    EXPECT_EQ(Count(looks), ZBData::kits.Length() - 22);

    EXPECT_EQ(ZBData::kits[79].id, "Kit_TrophyLeagues_43");
    EXPECT_EQ(Colours(ZBData::kits[79]), Colours(ZBData::kits.Get("kit_bp_bbl21_SydneyT")));
    EXPECT_EQ(ZBData::kits[124].id, "kit_bp_npl21_bengaluru21");
    EXPECT_EQ(ZBData::kits[124].name, "Bengluru 2021");
    EXPECT_EQ(ZBData::kits[158].id, "Kit_WC19_SouthAfrica");
}

TEST(LogoTable, NamesAndPicturesEachFamily)
{
    const std::pair<int, const char*> cases[] = {
        {3, "Logo_Tri15_Australia 'Australia' false [TriSeries15] cwc/logo_cwc_australia_home"},
        {12, "Logo_WC15_WestIndies 'West Indies' true [WC15] cwc/logo_cwc_westindies"},
        {33, "Logo_IPL16_Gujarat 'Gujarat' true [IPL2017] ipl/logo_ipl2016_guj"},
        {49, "Logo_WoBL16_MelbourneS '' false [WoBL16] bbl/logo_MelbourneS"},
        {105, "Logo_TrophyLeagues_14 '' false [] ipl/logo_ipl_csk"},
        {123, "logo_bp_battlepass1_SouthAfrica 'South Africa Winter 2020' false [winter20] cwc/logo_cwc_southafrica"},
        {138, "logo_bp_r2n21_chennai20 'Chennai 20' true [r2n21] ipl/logo_ipl_csk"},
        {159, "logo_bp_hundred_southern '' false [hundred] hundrend/southern"},
    };
    for (const auto& [position, text] : cases) {
        const Logos& logo = ZBData::logos[position];
        EXPECT_EQ(
            fmt::format("{} '{}' {} [{}] {}", logo.id, logo.name, logo.showLocked, Join(logo.tags, ","), logo.iconPath),
            text);
    }

    // Logos share pictures, as positions 105 and 138 above do, so 162 logos need only 61 paths. A
    // mistyped path would usually show up as an extra one.
    std::set<std::string> pictures;
    for (const Logos& logo : ZBData::logos)
        pictures.insert(logo.iconPath);
    EXPECT_EQ(Count(pictures), 61);
    EXPECT_EQ(std::ranges::count(ZBData::logos, true, &Logos::showLocked), 41);
    EXPECT_EQ(std::ranges::count(ZBData::logos, "", &Logos::name), 79);
}

} // namespace
} // namespace luminars
