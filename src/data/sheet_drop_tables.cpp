/*
 * Builds the weighted draws that fill packs, match rewards and battle-pass prizes. Small helpers
 * make lists of item texts with weights, the Add functions turn each list into a row, and
 * BuildRows passes one row list through the groups in turn. Item texts are either ids from other
 * sheets, such as XP_Level_01, or filters such as Cricketer_CardType:gold|Type:keep. To the
 * compiler they are plain strings, so a text must be spelled exactly as its target is. Building
 * also reads the cricketer sheet, for the names of the loan players.
 */
#include "data/sheet_drop_tables.h"

#include "data/sheet_zb_cricketer.h"

#include <algorithm>
#include <fmt/format.h>

namespace luminars {

using namespace ZBDataTypes;

namespace {

using Rows = SheetDropTables::Rows;
using Words = std::vector<std::string>;

// One possible result of a draw. Weights count relative to the rest of the same list and need not
// sum to 100.
struct Entry {
    std::string text;
    int weight;
};
using Entries = std::vector<Entry>;

constexpr bool teased = true;

// Joins two lists into one draw. Weights are kept as they are, so the scale of each list decides
// its share: sixteen kits at 100 joined with two at 10 and 1 leave the last a chance of 1 in 1611.
Entries operator+(Entries first, const Entries& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// With a single entry the weight has no effect on the result, so 100 and 1 serve alike.
Entries Only(std::string text, int weight = 100)
{
    return {{std::move(text), weight}};
}

// Pairs words and weights by position and puts the prefix before each word. There must be at least
// as many words as weights; words beyond the last weight are left out, and a weight of 0 still
// makes an entry.
Entries Weighted(const std::string& prefix, const Words& words, const std::vector<int>& weights)
{
    Entries entries;
    for (int index = 0; index < Count(weights); ++index)
        entries.push_back({prefix + words[index], weights[index]});
    return entries;
}

Entries Evenly(const std::string& prefix, const Words& words, int weight)
{
    return Weighted(prefix, words, std::vector<int>(words.size(), weight));
}

// Turns tier names into cricketer filters. A name may carry more conditions after a bar:
// "bronze|Type:bowl" becomes "Cricketer_CardType:bronze|Type:bowl".
Entries ByTier(Entries tiers)
{
    for (Entry& tier : tiers)
        tier.text = "Cricketer_CardType:" + tier.text;
    return tiers;
}

Entries OneCricketer(int id)
{
    return Only(fmt::format("Cricketer_IntId:{}", id));
}

// The numbers from 0 to `last`, padded with zeros to `digits`.
Words NumbersUpTo(int last, int digits)
{
    // `last` is included, so 10 gives eleven words, "00" to "10". `digits` is a least width: 15
    // with one digit runs from "0" to "15".
    Words numbers;
    for (int number = 0; number <= last; ++number)
        numbers.push_back(fmt::format("{:0{}}", number, digits));
    return numbers;
}

std::string Numbered(const char* prefix, int number)
{
    return fmt::format("{}{:02}", prefix, number);
}

// The order is fixed by the weight lists of WorldCupItems and ExtraWorldCupLogos, which pair with
// it by position: India comes first and gets 5 in one, 2 in the other.
Words Nations()
{
    return {"India",      "Australia",  "NewZealand",  "England",  "SriLanka", "Pakistan", "Afghanistan",
            "Bangladesh", "WestIndies", "SouthAfrica", "Zimbabwe", "Ireland",  "Scotland", "UAE"};
}

// The strongest nations are a little rarer than the rest.
Entries WorldCupItems(const char* prefix)
{
    return Weighted(prefix, Nations(), {5, 7, 10, 8, 9, 6, 10, 10, 10, 9, 10, 10, 10, 10});
}

// As an addition to another list, with the strongest nations much rarer.
Entries ExtraWorldCupLogos()
{
    return Weighted("Logo_WC15_", Nations(), {2, 2, 5, 5, 5, 5, 5, 5, 5, 5, 10, 10, 10, 10});
}

Words Franchises()
{
    return {"Chennai", "Bengaluru", "Hyderabad", "Kolkata", "Mumbai", "Rajasthan", "Delhi", "Punjab"};
}

// A draw that describes itself in a pack's list of contents.
void Add(Rows& rows, std::string id, std::string contains, const Entries& entries, bool teaseItem = false)
{
    DropTables& row = rows.emplace_back();
    row.id = std::move(id);
    row.contains = std::move(contains);
    row.teaseItem = teaseItem;
    // Text and weight alternate in one flat list of strings: {"XP_Level_01", 80} becomes
    // "XP_Level_01", "80". The pairs must stay unbroken.
    for (const Entry& entry : entries) {
        row.weightedItems.push_back(entry.text);
        row.weightedItems.push_back(std::to_string(entry.weight));
    }
}

// A draw that is a whole battle-pass prize, and lends the pack its picture.
void AddPrize(Rows& rows, std::string id, std::string picture, const Entries& entries, bool teaseItem = false)
{
    Add(rows, std::move(id), "", entries, teaseItem);
    // Add has just appended this draw, so back() is its row.
    rows.back().packImageBackup = std::move(picture);
}

constexpr const char* cashText = "Basic Cash currency";
constexpr const char* goldText = "Basic Gold currency";
constexpr const char* cashOrGoldText = "Basic Cash currency (with a chance of Gold)";
constexpr const char* xpText = "Player XP (chance of massive XP)";

void AddBasics(Rows& rows)
{
    // Three outcomes for one collection: 80 in 100 for rarity 1, 18 for rarity 2 and 2 for rarity
    // 3, whose count is fixed at 1.
    const auto shards = [](const char* collection, int basicCount, int commonCount) -> Entries {
        return {{fmt::format("Team_Rarity:1|Count:{}|Collection:{}", basicCount, collection), 80},
                {fmt::format("Team_Rarity:2|Count:{}|Collection:{}", commonCount, collection), 18},
                {fmt::format("Team_Rarity:3|Count:1|Collection:{}", collection), 2}};
    };
    const Entries xp = {{"XP_Level_01", 80}, {"XP_Level_02", 15}, {"XP_Level_03", 5}};

    // Despite their names, the "test" draws fill the first packs and many reward packs.
    Add(rows, "testPlayer", "Basic player",
        ByTier({{"bronze", 900}, {"bronzeRare", 50}, {"silver", 25}, {"silverRare", 10}, {"gold", 5}}));
    Add(rows, "testKit", "Basic kit", Evenly("Kit_Intro_", NumbersUpTo(10, 2), 1));
    Add(rows, "testTeam", "Random team", shards("WC19", 10, 4));
    Add(rows, "testLogo", "Basic team logo", Evenly("Logo_Intro_", NumbersUpTo(10, 2), 1));
    Add(rows, "team_WC19", "WC19 team", shards("WC19", 4, 2));
    Add(rows, "team_TriSeries", "TriSeries team", shards("Tri15", 4, 2));
    Add(rows, "team_WC15", "WC15 team", shards("WC15", 4, 2));
    Add(rows, "team_Asia15", "Asia Cup team", shards("Asia15", 4, 2));
    Add(rows, "team_IPL15", "NPL15 team", shards("IPL15", 4, 2));
    Add(rows, "team_BBL16", "BBL16 team", shards("BBL16", 4, 2));
    Add(rows, "teamPack_Currency", cashOrGoldText, {{"Currency_Cash_Level_02", 95}, {"Currency_Gold_Level_01", 5}});
    Add(rows, "teamPack_XP", xpText, xp);
    Add(rows, "testCurrency", cashOrGoldText, {{"Currency_Cash_Level_01", 95}, {"Currency_Gold_Level_01", 5}});
    Add(rows, "testXP", xpText, xp);
    Add(rows, "kit_WC15", "WC15 kit", WorldCupItems("Kit_WC15_"));
    // The "Kit_IPL20_" kits are not built in: they come with the backend's list.
    Add(rows, "kit_NPL20", "NPL 2020 kits", Weighted("Kit_IPL20_", Franchises(), {4, 10, 8, 9, 6, 10, 10, 10}));
    Add(rows, "logo_WC15", "WC15 logo", WorldCupItems("Logo_WC15_"));
}

// Draws by card tier, some narrowed by playing role through the Type condition. Weights show how
// rare a tier is within its draw: playerMainlyBronze sums to 261, so silverRare has 1 chance in
// 261.
void AddCricketers(Rows& rows)
{
    Add(rows, "firstPlayer", "Bronze player", ByTier({{"bronze", 100}}));
    Add(rows, "firstPlayerBowler", "Bronze bowler", ByTier({{"bronze|Type:bowl", 100}}));
    Add(rows, "firstPlayerBatter", "Bronze batter", ByTier({{"bronze|Type:bat", 100}}));
    Add(rows, "firstPlayerSilver", "Silver BAT player", ByTier({{"silver|Type:bat", 100}}));
    Add(rows, "firstKeeper", "Bronze KEEP (with chance of Silver KEEP) player",
        ByTier({{"bronze|Type:keep", 90}, {"silver|Type:keep", 10}}));
    Add(rows, "keeperSilver", "Silver KEEPER", ByTier({{"silver|Type:keep", 90}, {"silverRare|Type:keep", 10}}));
    Add(rows, "keeperGold", "Gold KEEPER", ByTier({{"gold|Type:keep", 90}, {"goldRare|Type:keep", 10}}));
    Add(rows, "playerBronze", "Guaranteed Bronze player (with a chance for a Rare Bronze player)",
        ByTier({{"bronze", 99}, {"bronzeRare", 1}}));
    Add(rows, "playerBronzeRare", "Guaranteed Rare Bronze player", ByTier({{"bronzeRare", 100}}));
    Add(rows, "playerSilver", "Guaranteed Silver player (with a chance for a Rare Silver player)",
        ByTier({{"silver", 99}, {"silverRare", 1}}));
    Add(rows, "playerSilverRare", "Guaranteed Rare Silver player", ByTier({{"silverRare", 100}}));
    Add(rows, "playerGold", "Guaranteed Gold player (with a chance for a Rare Gold player)",
        ByTier({{"gold", 99}, {"goldRare", 1}}));
    Add(rows, "playerGoldRare", "Guaranteed Rare Gold player", ByTier({{"goldRare", 100}}));
    Add(rows, "playerMainlyBronze",
        "Guaranteed Silver or Bronze player (with a chance at a Rare Bronze or Rare Silver player)",
        ByTier({{"bronze", 200}, {"bronzeRare", 50}, {"silver", 10}, {"silverRare", 1}}));
    Add(rows, "playerMainlySilver",
        "Guaranteed Gold or Silver player (with a chance at a Rare Gold or Rare Silver player)",
        ByTier({{"silver", 200}, {"silverRare", 50}, {"gold", 10}, {"goldRare", 1}}));
    Add(rows, "playerMainlyGold", "Guaranteed Gold player (with a better chance at a Rare Gold player)",
        ByTier({{"gold", 90}, {"goldRare", 10}}));
    Add(rows, "playerLuminarPotential", "A chance at an LUMINAR player",
        ByTier({{"gold", 85}, {"goldRare", 10}, {"luminar", 5}}));
}

void AddLoanSuperstars(Rows& rows)
{
    int number = 0;
    for (int id : {10, 516, 106, 70, 30}) {
        // The name for the pack text comes from the cricketer sheet, so each id must exist there
        // and that sheet must be readable while this one is built.
        const auto star = std::ranges::find(ZBData::zBCricketer, id, &ZBCricketer::intID);
        assert(star != ZBData::zBCricketer.end());
        // Draw ids count from 0 in list order, so reordering the list gives an existing draw
        // another cricketer.
        Add(rows, fmt::format("loanSuperstarsPlayers{}", number++),
            fmt::format("GOLD rated {} {}", star->firstname, star->lastname), OneCricketer(id), teased);
    }
}

// Apart from the XP draws, these have one entry and so a fixed result. Draw and item ids can
// differ by case alone: the draw currency_Cash_Level_01 gives the item Currency_Cash_Level_01.
void AddCurrencies(Rows& rows)
{
    Add(rows, "firstCurrencyCash", cashText, Only("Currency_Cash_FirstPack"));
    Add(rows, "firstCurrencyGold", goldText, Only("Currency_Gold_FirstPack"));
    Add(rows, "kitCurrencyCash", "Some cash", Only("Currency_Cash_KitPack"));
    Add(rows, "logoCurrencyCash", "Some cash", Only("Currency_Cash_LogoPack"));
    // The loop ends in this function match the lengths of the currency sheet's lists, nine levels
    // here; a higher number would name an item with no row.
    for (int level = 1; level <= 9; ++level)
        Add(rows, Numbered("currency_Cash_Level_", level), cashText, Only(Numbered("Currency_Cash_Level_", level)));
    for (int level = 1; level <= 9; ++level) {
        // One chance in ten of a higher level: 1 to 4 jump to 5, 5 to 7 jump to 8, and 8 goes to
        // 9. At level 3 that is 100 XP or 200 XP; at level 9 both entries name XP_Level_09, so the
        // result is fixed.
        const int bonusLevel = level <= 4 ? 5 : level <= 7 ? 8 : 9;
        Add(rows, Numbered("xp_match_", level), xpText,
            {{Numbered("XP_Level_", level), 90}, {Numbered("XP_Level_", bonusLevel), 10}});
    }
    for (int level = 1; level <= 3; ++level)
        Add(rows, Numbered("gold", level), goldText, Only(Numbered("Currency_Gold_", level)));
    for (int level = 1; level <= 6; ++level)
        Add(rows, Numbered("quickMatchReward", level), "Quick match Reward",
            Only(Numbered("Currency_Gold_Quickmatch_", level)));
}

// The cricketers won from matches, better with each step.
void AddMatchCricketers(Rows& rows)
{
    // Each weight list below pairs with this order; where a list stops early, the tiers past its
    // end are not in that draw.
    const Words tiers = {"bronze", "bronzeRare", "silver", "silverRare", "gold", "goldRare"};
    // clang-format off
    const std::vector<int> steps[] = {
        {0, 0, 100, 0, 0},
        {90, 30, 20, 10, 0, 0},
        {80, 30, 30, 10, 10, 0},
        {0, 0, 70, 10, 15, 1},
        {0, 0, 50, 10, 15, 1},
        {0, 0, 40, 10, 15, 1},
        {0, 0, 30, 10, 17, 1},
        {0, 0, 30, 10, 20, 1},
        {0, 0, 20, 10, 25, 1},
        {0, 0, 20, 10, 30, 1},
        {0, 0, 0, 9, 90, 1},
        {0, 0, 0, 5, 95, 1},
        {0, 0, 0, 0, 99, 1},
    };
    // clang-format on
    int step = 0;
    // Step numbers start at 1 and end up in the ids, player01 to player13. In step 2 the weights
    // sum to 150, so bronze has 90 in 150, or 60 per cent.
    for (const std::vector<int>& weights : steps) {
        ++step;
        Add(rows, Numbered("player", step),
            step <= 3 ? "Likely Bronze player (chance of Silver and Gold)" : "Likely Silver player (chance of Gold)",
            ByTier(Weighted("", tiers, weights)));
    }
}

void AddPassCurrencies(Rows& rows)
{
    // Draw and item share a number, so prize 03 of a track gives amount 03 of the matching
    // currency list.
    const auto add = [&](int count, const char* id, const char* entry, const char* picture, bool teaseItem) {
        for (int number = 1; number <= count; ++number)
            AddPrize(rows, Numbered(id, number), picture, Only(Numbered(entry, number)), teaseItem);
    };
    add(5, "pack_bp_gold_premium_", "Currency_Gold_Battlepass_Premium_", "pack-basic-gold", !teased);
    add(10, "pack_bp_cash_free_", "Currency_Cash_Battlepass_Free_", "pack-cash", teased);
    add(10, "pack_bp_gold_free_", "Currency_Gold_Battlepass_Free_", "pack-basic-gold", teased);
}

// The draws behind one season's prizes. The early seasons feature no particular cricketers or kits.
struct Season {
    std::string id;
    // Copies `id` unless it is set, which needs `id` to be declared first, as members are
    // initialised in order.
    std::string theme = id; // The card tier it draws from, and the word in its pictures' names.
    Entries kits;
    Entries logos;
    // Also the switch for the season's features: when empty, freeKit and premiumKit are not added
    // and players_80 has no upper limit.
    std::vector<int> premiumCricketers = {};
    std::vector<int> freeCricketers = {};
    Entries freeKit = {};
    Entries premiumKit = {};
    bool teaseKits = false;
};

// Adds one season's prizes in a fixed set of kinds. Draw ids use the season's id while pictures
// use its theme: asia21 gives drop_bp_asia21_kits with the picture pack-bp-kit-bbl21.
void AddSeason(Rows& rows, const Season& season)
{
    const auto add = [&](const std::string& kind, const char* picture, const Entries& entries, bool teaseItem = false) {
        AddPrize(rows, fmt::format("drop_bp_{}_{}", season.id, kind),
                 fmt::format("pack-bp-{}-{}", picture, season.theme), entries, teaseItem);
    };
    const auto addFeatured = [&](const char* kind, const std::vector<int>& ids) {
        for (int index = 0; index < Count(ids); ++index)
            add(fmt::format("players_{}_{}", kind, index + 1), "80", OneCricketer(ids[index]), teased);
    };
    const bool hasFeatures = !season.premiumCricketers.empty();
    const std::string tier = "Cricketer_CardType:" + season.theme;
    const std::string low = tier + "|MaxOvr:80";
    const std::string middle = tier + "|MinOvr:80|MaxOvr:85";
    const std::string high = tier + "|MinOvr:85";

    add("players_90", "90", Only(high));
    // With featured cricketers, ratings here stop at 85; otherwise the draw is open upwards and
    // overlaps players_90.
    add("players_80", "80", Only(hasFeatures ? middle : tier + "|MinOvr:80"));
    addFeatured("wanted", season.premiumCricketers);
    addFeatured("free", season.freeCricketers);
    // Here the top band has 1 chance in 100; players_basic leaves it out.
    add("players_premium", "basic", {{low, 89}, {middle, 10}, {high, 1}});
    add("players_basic", "basic", {{low, 90}, {middle, 10}});
    add("kits", "kit", season.kits);
    if (hasFeatures) {
        add("kit_wanted_free", "kit", season.freeKit, season.teaseKits);
        add("kit_wanted_premium", "kit", season.premiumKit, season.teaseKits);
    }
    add("logos", "logo", season.logos);
}

void AddSeasons(Rows& rows)
{
    const Words bashClubs = {"MelbourneS", "MelbourneR", "Adelaide", "Brisbane",
                             "Hobart",     "Perth",      "SydneyS",  "SydneyT"};
    const Words pakistanClubs = {"Islamabad", "Quetta", "Karachi", "Lahore", "Multan", "Peshawar"};
    const Words hundredClubs = {"london", "trent", "manchester", "oval", "northern", "southern", "welsh", "birmingham"};
    const Words franchises2020 = {"chennai20", "bengaluru20", "hyderabad20", "kolkata20",
                                  "mumbai20",  "rajasthan20", "delhi20",     "punjab20"};
    const Words olderFranchises = {
        "chennai15", "bengaluru15", "hyderabad15", "kolkata15", "mumbai15", "rajasthan15", "delhi15", "punjab15",
        "gujarat16", "bengaluru16", "hyderabad16", "kolkata16", "mumbai16", "pune16",      "delhi16", "punjab16"};

    const Entries bashKits = Weighted("kit_bp_bbl21_", bashClubs, {10, 10, 20, 15, 25, 20, 10, 10});
    const Entries bashLogos = Weighted("logo_bp_bbl21_", bashClubs, {10, 10, 20, 20, 25, 20, 10, 10});
    const Entries franchiseKits =
        Evenly("kit_bp_r2n21_", franchises2020, 1) + Evenly("kit_bp_r2n21_", olderFranchises, 1);
    const Entries franchiseLogos = Evenly("logo_bp_r2n21_", franchises2020, 1);
    // Kits of one season that later ones mix in, at low weight against the 100 of each season kit.
    const Entries classicKits = {{"kit_bp_spring21_free", 10}, {"kit_bp_spring21_premium", 1}};
    const auto seasonKits = [](const char* prefix) { return Evenly(prefix, NumbersUpTo(15, 1), 100); };

    // This season has a kit and a logo draw but no cricketer draws, so it goes around AddSeason.
    AddPrize(rows, "drop_bp_npl20_kits", "pack-bp-kit-npl20", Evenly("Kit_IPL20_", Franchises(), 10));
    AddPrize(rows, "drop_bp_npl20_logos", "pack-bp-logo-npl20", Evenly("Logo_IPL20_", Franchises(), 10));
    AddSeason(rows, {.id = "bbl21", .kits = bashKits, .logos = bashLogos});
    AddSeason(rows, {.id = "psl21",
                     .kits = Evenly("kit_bp_psl21_", pakistanClubs, 100),
                     .logos = Evenly("logo_bp_psl21_", pakistanClubs, 100)});
    AddSeason(rows, {.id = "r2n21",
                     .kits = franchiseKits,
                     .logos = franchiseLogos,
                     .premiumCricketers = {1055, 963, 1049, 944},
                     .freeCricketers = {905, 929, 1042},
                     .freeKit = Only("kit_bp_r2n21_mumbai20", 1),
                     .premiumKit = Only("kit_bp_r2n21_chennai20", 1)});
    // Takes kits and logos from the same lists as r2n21; its own two featured kits are not in
    // them.
    AddSeason(rows, {.id = "npl21",
                     .kits = franchiseKits,
                     .logos = franchiseLogos,
                     .premiumCricketers = {1103, 1072, 1066, 1063},
                     .freeCricketers = {1085, 1070, 1075},
                     .freeKit = Only("kit_bp_npl21_chennai21", 1),
                     .premiumKit = Only("kit_bp_npl21_mumbai21", 1)});
    AddSeason(rows, {.id = "asia21", .theme = "bbl21", .kits = bashKits, .logos = bashLogos});
    // Three logo lists are joined with their own weights, which sum to 125 + 60 + 84 = 269, so
    // India's logo has 2 chances in 269.
    AddSeason(rows, {.id = "spring21",
                     .kits = seasonKits("kit_bp_spring21_"),
                     .logos = bashLogos + Evenly("logo_bp_psl21_", pakistanClubs, 10) + ExtraWorldCupLogos(),
                     .premiumCricketers = {1131, 1130, 1120, 1113},
                     .freeCricketers = {1150, 1124, 1135},
                     .freeKit = Only("kit_bp_spring21_free"),
                     .premiumKit = Only("kit_bp_spring21_premium"),
                     .teaseKits = true});
    // Both logo lists name the same fourteen logos, so each is listed twice and its weights add
    // up: India has 5 + 2 = 7 in 208.
    AddSeason(rows, {.id = "legends99",
                     .kits = seasonKits("kit_bp_legends99_") + classicKits,
                     .logos = WorldCupItems("Logo_WC15_") + ExtraWorldCupLogos(),
                     .premiumCricketers = {785, 833, 816, 766},
                     .freeCricketers = {827, 787, 818},
                     .freeKit = Only("kit_bp_legends99_free"),
                     .premiumKit = Only("kit_bp_legends99_premium"),
                     .teaseKits = true});
    // Six free cricketers instead of three, giving draws players_free_1 to players_free_6.
    AddSeason(rows, {.id = "hundred",
                     .kits = seasonKits("kit_bp_hundred_") + classicKits,
                     .logos = Evenly("logo_bp_hundred_", hundredClubs, 100),
                     .premiumCricketers = {1260, 1207, 1219, 1374},
                     .freeCricketers = {1407, 1298, 1304, 1392, 1373, 1232},
                     .freeKit = Only("kit_bp_hundred_free"),
                     .premiumKit = Only("kit_bp_hundred_premium"),
                     .teaseKits = true});
}

Rows BuildRows()
{
    Rows rows;
    AddBasics(rows);
    AddCricketers(rows);
    AddLoanSuperstars(rows);
    AddCurrencies(rows);
    AddMatchCricketers(rows);
    AddPassCurrencies(rows);
    AddSeasons(rows);
    return rows;
}

} // namespace

// `constinit` makes the compiler prove that setting up this object runs no code at start-up: the
// builder's address is stored, and BuildRows with its cricketer lookup cannot run as part of it.
constinit const SheetDropTables ZBData::dropTables{BuildRows};

} // namespace luminars
