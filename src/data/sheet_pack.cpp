/*
 * Builds the built-in packs, from starter and store packs to match rewards and battle pass prizes.
 * Each pack is described as a list of draws, and Add turns that list into a row whose items come
 * from the drop tables sheet. The functions that add a group of packs append to one shared Rows in
 * the order BuildRows calls them, and helpers such as Sell and MakeLoanChoice adjust the row just
 * added. Many ids and table names are joined from a prefix, a number or a season, so a search for
 * the full name may find nothing here.
 */
#include "data/sheet_pack.h"

#include "data/sheet_drop_tables.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <span>

namespace luminars {

using namespace ZBDataTypes;

namespace {

using Rows = SheetPack::Rows;

// A drop table's id, and how many times in a row a pack draws from it.
struct Draw {
    // Both constructors are implicit so that a bare name can stand in a Draws list as a single
    // draw. This one is needed beside the std::string one because a literal would otherwise take
    // two user-defined conversions, to std::string and then to Draw, and the language allows only
    // one.
    Draw(const char* table, int times = 1) : table(table), times(times) {}
    Draw(std::string table, int times = 1) : table(std::move(table)), times(times) {}

    std::string table;
    int times;
};
using Draws = std::vector<Draw>;

// Values of `packType`. The default, 0, waits three seconds.
constexpr int waitsOneHour = 2;
// Used for the match packs of league 2 and above; league 1 has the one hour wait and league 0
// keeps the default.
constexpr int waitsThreeHours = 3;

// Leagues run from 0 to 24. The match packs and the prize packs both loop to this count, so each
// TrophyMatch id has a Trophy id with the same number.
constexpr int leagueCount = 25;

// Appends a pack and returns it for further settings. The reference points into rows, and another
// append may move the rows, so finish with it before the next Add, as the callers here do.
Pack& Add(Rows& rows, std::string id, std::string name, std::string picture, const Draws& draws)
{
    Pack& pack = rows.emplace_back();
    pack.id = std::move(id);
    pack.name = std::move(name);
    pack.imagePath = std::move(picture);
    // A draw with times 3 puts three equal entries in a row into items, and the entries keep the
    // order of the list. The lookup happens while the packs are being built, so the drop tables
    // sheet has to be usable by then.
    for (const Draw& draw : draws)
        pack.items.insert(pack.items.end(), draw.times, ZBData::dropTables.Get(draw.table));
    return pack;
}

// Sets the two flags that the loan choices share. A pack that lends players without the single
// choice, like LoanSuperstars, sets onlyLoanPlayers by itself.
void MakeLoanChoice(Pack& pack)
{
    pack.onlyLoanPlayers = true;
    pack.onlyOneChoice = true;
}

// Sets the price and the store flag together. A price of 0 still sets showInStore, which the Road
// to NPL21 kits and logos rely on.
void Sell(int priceGold, Pack& pack)
{
    pack.priceGold = priceGold;
    pack.showInStore = true;
}

// Pads the number to at least two digits, as the table names expect: "player" with 4 gives
// "player04", and with 12 gives "player12".
std::string Numbered(const char* prefix, int number)
{
    return fmt::format("{}{:02}", prefix, number);
}

void AddStarterPacks(Rows& rows)
{
    const Draws sampler = {"testPlayer", "testKit", "testLogo", "testCurrency"};
    // The draws add up to 19 items: 4 + 1 + 5 + 1 + 1 + 4 + 1 from the "first" tables, then a kit
    // and a logo. "firstPlayerBatter" and "firstKeeper" are listed twice because their draws
    // aren't next to each other and the order is kept. Only the price is set, without Sell, so
    // showInStore keeps its default.
    Add(rows, "PlayerPack", "My First Player Pack", "pack-basic-bronzesilver",
        {{"firstPlayerBatter", 4},
         "firstPlayerSilver",
         {"firstPlayerBowler", 5},
         "firstKeeper",
         "firstPlayerBatter",
         {"firstPlayer", 4},
         "firstKeeper",
         "testKit",
         "testLogo"})
        .priceGold = 50;
    Add(rows, "KeeperPack", "Keeper Pack", "pack-basic-bronzesilver", {"firstKeeper", "firstCurrencyGold"});
    Add(rows, "IntroPack", "Intro Pack", "pack-kit", {{"testKit", 6}, {"testLogo", 6}});
    Add(rows, "TeamPack", "Team Pack", "pack-loan-luminar", {{"testTeam", 3}, "testXP"});
    Add(rows, "PlayersLuminar", "Luminar Player Pack", "playerPackGold", sampler);
    Add(rows, "PlayersGold", "Gold Players Pack", "playerPackGold", sampler);
    Add(rows, "PlayersGoldJumbo", "Gold Jumbo Players Pack", "playerPackGold", sampler);
    Add(rows, "PlayersGoldRare", "Gold Rare Players Pack", "playerPackGold", sampler);
    Add(rows, "PlayersSilver", "Silver Players Pack", "playerPackGold", sampler);
}

void AddLoanPacks(Rows& rows)
{
    Add(rows, "LoanSuperstars", "Loan Superstars Pack", "playerPackGold", {"playerLuminarPotential"}).onlyLoanPlayers =
        true;
    // Five different tables with one draw each, where the store loans below mostly repeat one
    // table.
    MakeLoanChoice(Add(rows, "LoanSuperstarsSingle", "Loan Superstars Choice", "playerPackGold",
                       {"loanSuperstarsPlayers0", "loanSuperstarsPlayers1", "loanSuperstarsPlayers2",
                        "loanSuperstarsPlayers3", "loanSuperstarsPlayers4"}));
    MakeLoanChoice(
        Add(rows, "StoreLoanKeeperSilver", "Silver Keeper Loan", "pack-loan-keeper-silver", {{"keeperSilver", 3}}));
    MakeLoanChoice(Add(rows, "StoreLoanKeeperGold", "Gold Keeper Loan", "pack-loan-keeper-gold", {{"keeperGold", 2}}));
    MakeLoanChoice(Add(rows, "StoreLoanSilver", "Silver Loan Pack", "pack-loan-silver", {{"playerMainlySilver", 3}}));
    MakeLoanChoice(Add(rows, "StoreLoanGold", "Gold Loan Pack", "pack-loan-gold", {{"playerMainlyGold", 3}}));
    MakeLoanChoice(Add(rows, "StoreLoanAmazing", "Luminar Loan Pack", "pack-loan-luminar",
                       {{"playerMainlyGold", 2}, "playerLuminarPotential"}));
}

// Each pack goes through Sell, whose price comes first so that it isn't lost behind the long list
// of draws.
void AddStorePacks(Rows& rows)
{
    Sell(50, Add(rows, "StorePack0", "Budget Pack", "pack-basic-bronzesilver",
                 {{"playerMainlyBronze", 2}, "playerMainlySilver", "playerBronzeRare"}));
    Sell(100, Add(rows, "StorePack1", "Power Pack", "pack-basic-silvergold",
                  {{"playerMainlySilver", 2}, "playerMainlyGold", "playerSilverRare"}));
    Sell(300, Add(rows, "StorePack2", "Epic Pack", "pack-store-mega", {{"playerMainlyGold", 3}, "playerSilverRare"}));
    Sell(500, Add(rows, "StorePack3", "Mega Pack", "pack-basic-goldpremium", {{"playerMainlyGold", 6}}));
    Sell(750, Add(rows, "StorePack4", "Super Pack", "s05", {{"playerMainlyGold", 3}, "playerGoldRare"}));
    // The gold tables alternate, so they are written out one by one; merging them with a count
    // would change the order of the six items.
    Sell(1000,
         Add(rows, "LuminarsPack", "Luminars Pack", "playerPackLuminar",
             {"playerLuminarPotential", "playerGoldRare", "playerGold", "playerGoldRare", "playerGold", "playerGold"}));
    Sell(20, Add(rows, "KitPack", "Kit Pack", "pack-kit", {{"testKit", 2}}));
}

void AddTournamentPacks(Rows& rows)
{
    // Every tournament pack has the same five items: three draws from its teams table, then
    // currency and XP. Only the id, name, picture and teams table vary.
    const auto add = [&](const char* id, const char* name, const char* picture, const char* teams) {
        Add(rows, id, name, picture, {{teams, 3}, "teamPack_Currency", "testXP"});
    };
    add("packRuns_AusIndEng", "Tri Series Pack", "pack-tri15", "team_TriSeries");
    add("packRuns_WorldCup15", "WC15 Pack", "pack-wc15", "team_WC15");
    add("packRuns_AsiaCup", "Asia Cup Pack", "pack-asia15", "team_Asia15");
    add("packRuns_IPL15", "NPL15 Pack", "pack-ipl15", "team_IPL15");
    add("packRuns_AussieBash16", "Aussie Bash Pack", "pack-bbl16", "team_BBL16");
    add("packRuns_WorldCup19", "WC19 Pack", "pack-wc19", "team_WC19");
}

// The backend's stores name these by id, so the repeated id and the spelling "r2n2n1" stay.
void AddEventStorePacks(Rows& rows)
{
    // The season completes both the picture and the table: "npl20" gives "pack-bp-kit-npl20" and
    // "drop_bp_npl20_kits". It is a std::string because + can't join two plain literals.
    const auto kits = [&](const char* id, const char* name, const std::string& season, int price) {
        Sell(price, Add(rows, id, name, "pack-bp-kit-" + season, {"kitCurrencyCash", "drop_bp_" + season + "_kits"}));
    };
    const auto logos = [&](const char* id, const char* name, const std::string& season, int price) {
        Sell(price,
             Add(rows, id, name, "pack-bp-logo-" + season, {"logoCurrencyCash", "drop_bp_" + season + "_logos"}));
    };
    kits("pack-store-npl20-kit", "NPL 2020 Kits", "npl20", 50);
    logos("pack-store-npl20-logos", "NPL 2020 Logos", "npl20", 50);
    // The player packs in this function skip Sell, so their price and showInStore keep the
    // defaults.
    Add(rows, "pack-store-bbl21-player-80", "Aussie Bash 21 Players", "", {"drop_bp_bbl21_players_80"});
    Add(rows, "pack-store-bbl21-player-90", "Aussie Bash 21 Players", "", {"drop_bp_bbl21_players_90"});
    Add(rows, "pack-store-bbl21-player-90", "Aussie Bash 21 Players", "", {"drop_bp_bbl21_players_basic"});
    kits("pack-store-bbl21-kit", "Aussie Bash 21 Kits", "bbl21", 50);
    logos("pack-store-bbl21-logos", "Aussie Bash 21 Logos", "bbl21", 50);
    Add(rows, "pack-store-psl21-player-80", "Pakistan League 21 Players", "", {"drop_bp_psl21_players_80"});
    Add(rows, "pack-store-psl21-player-90", "Pakistan League 21 Players", "", {"drop_bp_psl21_players_90"});
    Add(rows, "pack-store-psl21-player-basic", "Pakistan League 21 Players", "", {"drop_bp_psl21_players_basic"});
    kits("pack-store-psl21-kit", "Pakistan Premier League Kits", "psl21", 50);
    logos("pack-store-psl21-logos", "Pakistan Premier League Logos", "psl21", 50);
    Add(rows, "pack-store-r2n2n1-player-80", "Road to NPL21 Premium Players", "", {"drop_bp_r2n21_players_80"});
    Add(rows, "pack-store-r2n2n1-player-90", "Road to NPL21 Luminar Players ", "", {"drop_bp_r2n21_players_90"});
    Add(rows, "pack-store-r2n2n1-player-basic", "Road to NPL21 Players", "", {"drop_bp_r2n21_players_basic"});
    // The id says "r2n2n1" but the season passed on is "r2n21", the spelling used in the picture
    // and table names. Keep the two apart.
    kits("pack-store-r2n2n1-kit", "Road to NPL21 Kits", "r2n21", 0);
    logos("pack-store-r2n2n1-logos", "Road to NPL21 Logos", "r2n21", 0);
}

void AddSeriesMatchPacks(Rows& rows)
{
    // Gives the last argument of the calls below a readable name; !withCosmetics leaves out the
    // kit and the logo.
    constexpr bool withCosmetics = true;
    const auto add = [&](const char* id, const char* name, const char* picture, int cricketer, int cash,
                         bool cosmetics) {
        // The list grows in display order, so the optional kit and logo go in before the cash.
        // S0202 with 3 and 2 draws player03, testKit, testLogo and currency_Cash_Level_02, while
        // S0501 with 5 and 3 draws just player05 and currency_Cash_Level_03.
        Draws draws = {Numbered("player", cricketer)};
        if (cosmetics)
            draws.insert(draws.end(), {"testKit", "testLogo"});
        draws.push_back(Numbered("currency_Cash_Level_", cash));
        Add(rows, id, name, picture, draws).packType = ZBPack::instantType;
    };
    add("S0101", "Series Win Pack 1", "pack-basic-bronzesilver", 1, 1, withCosmetics);
    add("S0201", "Series Win Pack 2", "pack-basic-bronzesilver", 2, 1, withCosmetics);
    add("S0202", "Trophy League Pack 3", "pack-basic-bronzesilver", 3, 2, withCosmetics);
    add("S0301", "Trophy League Pack 4", "pack-basic-bronzesilver", 3, 2, withCosmetics);
    add("S0302", "Trophy League Pack 4", "pack-basic-bronzesilver", 3, 3, withCosmetics);
    add("S0401", "Trophy League Pack 5", "pack-basic-silvergold", 4, 3, withCosmetics);
    add("S0402", "Trophy League Pack 5", "pack-basic-silvergold", 4, 3, withCosmetics);
    add("S0501", "Trophy League Pack 6", "pack-store-mega", 5, 3, !withCosmetics);
    add("S0502", "Trophy League Pack 6", "pack-store-mega", 6, 3, !withCosmetics);
    add("S0601", "Trophy League Pack 7", "pack-store-mega", 7, 3, !withCosmetics);
    add("S0602", "Trophy League Pack 8", "pack-store-mega", 8, 3, !withCosmetics);
    add("S0603", "Trophy League Pack 9", "pack-store-mega", 9, 3, !withCosmetics);
    add("S0604", "Trophy League Pack 10", "pack-store-mega", 10, 3, !withCosmetics);
    add("S0701", "Trophy League Pack 7", "pack-store-mega", 7, 3, !withCosmetics);
    add("S0702", "Trophy League Pack 8", "pack-store-mega", 8, 3, !withCosmetics);
    add("S0703", "Trophy League Pack 9", "pack-store-mega", 9, 3, !withCosmetics);
    add("S0704", "Trophy League Pack 10", "pack-store-mega", 10, 3, !withCosmetics);
}

void AddSeriesPrizePacks(Rows& rows)
{
    // Takes two steps of the "player" tables: star is drawn once and others twice. S0202Win with 4
    // and 3 therefore gives player04, player03, player03, then the kit, the logo and the money,
    // six items in all.
    const auto add = [&](const char* id, std::string name, const char* picture, int star, int others, const char* kit,
                         const char* logo, const char* money) {
        Pack& pack = Add(rows, id, std::move(name), picture,
                         {Numbered("player", star), {Numbered("player", others), 2}, kit, logo, money});
        pack.packType = ZBPack::instantType;
        pack.teaseCard = true;
    };
    add("S0101Win", "Series Win Pack 1", "pack-basic-silvergold", 4, 2, "kit_WC15", "logo_WC15",
        "currency_Cash_Level_04");
    add("S0201Win", "Series Win Pack 2", "pack-basic-silvergold", 4, 2, "kit_WC15", "logo_WC15",
        "currency_Cash_Level_05");
    add("S0202Win", "Series Win Pack 3", "pack-basic-silvergold", 4, 3, "kit_WC15", "logo_WC15",
        "currency_Cash_Level_06");
    add("S0301Win", "Trophy League Pack 4", "pack-store-mega", 4, 3, "testKit", "testLogo", "currency_Cash_Level_06");
    add("S0302Win", "Trophy League Pack 4", "pack-store-mega", 4, 4, "testKit", "testLogo", "currency_Cash_Level_07");
    add("S0401Win", "Trophy League Pack 5", "pack-store-mega", 4, 4, "testKit", "testLogo", "currency_Cash_Level_08");
    add("S0402Win", "Trophy League Pack 5", "pack-store-mega", 5, 5, "testKit", "testLogo", "currency_Cash_Level_09");

    // The number goes only into the pack's name, where it matches the name of the match pack with
    // the same id less "Win". It doesn't choose the draws: S0604Win is called "Trophy League Pack
    // 10" but draws from player05 like the others in this list.
    constexpr std::pair<const char*, int> laterSeries[] = {
        {"S0501Win", 6},  {"S0502Win", 6}, {"S0601Win", 7}, {"S0602Win", 8}, {"S0603Win", 9},
        {"S0604Win", 10}, {"S0701Win", 7}, {"S0702Win", 8}, {"S0703Win", 9}, {"S0704Win", 10}};
    for (const auto& [id, number] : laterSeries)
        add(id, fmt::format("Trophy League Pack {}", number), "pack-store-mega", 5, 5, "testKit", "testLogo",
            "testCurrency");
}

// The step of the "player" draws that a league has reached.
int CricketerStep(int league)
{
    // Leagues 0 to 9 climb one step each, from 1 to 10. The step then stays at 10 through league
    // 13, is 11 for leagues 14 to 18 and 12 from league 19. The higher limit must be tested first,
    // or league 19 would stop at 11.
    return league >= 19 ? 12 : league >= 14 ? 11 : std::min(league + 1, 10);
}

void AddLeagueMatchPacks(Rows& rows)
{
    for (int league = 0; league < leagueCount; ++league) {
        const std::string cricketer = Numbered("player", CricketerStep(league));
        // League 0 has a fuller list with a kit and a logo. Later leagues have three draws, and
        // their XP table stops at 9: league 12 gives player10, testCurrency and xp_match_09.
        const Draws draws = league == 0 ? Draws{cricketer, "testKit", "testLogo", "testCurrency", "testXP"}
                                        : Draws{cricketer, "testCurrency", Numbered("xp_match_", std::min(league, 9))};
        // The id counts from 0 and the visible name from 1, so TrophyMatch0 is shown as "Trophy
        // League Pack 1".
        Pack& pack = Add(rows, fmt::format("TrophyMatch{}", league), fmt::format("Trophy League Pack {}", league + 1),
                         "pack-basic-trophymatch", draws);
        if (league == 0) {
            pack.description = "Get a head start on your opponents with kits, logos and players";
        } else {
            pack.description = "Get better players in this pack!";
            pack.packType = league == 1 ? waitsOneHour : waitsThreeHours;
        }
    }
}

void AddLeaguePrizePacks(Rows& rows)
{
    for (int league = 0; league < leagueCount; ++league) {
        // The return type has to be spelled out. Without it the lambda would return a copy of the
        // pack, and MakeLoanChoice, which takes a reference to change the row itself, couldn't
        // accept it.
        const auto add = [&](const Draws& draws) -> Pack& {
            return Add(rows, fmt::format("Trophy{}", league), "Trophy League Win Pack", "pack-basic-trophylevelup",
                       draws);
        };
        // Leagues 0 to 2 give a loan choice from three draws of one table in place of the full
        // prize list below.
        if (league <= 2) {
            MakeLoanChoice(add({{"playerLuminarPotential", 3}}));
            continue;
        }
        // One cricketer comes from the league's own step and three from a step held at 10 or less.
        // League 3 gives player04 once and three times more, xp_match_04 because the XP number
        // starts at 4, and gold02. League 19 gives player12, three draws of player10, xp_match_09
        // and gold03.
        const int step = CricketerStep(league);
        add({Numbered("player", step),
             {Numbered("player", std::min(step, 10)), 3},
             "testKit",
             "testLogo",
             Numbered("xp_match_", Clamp(league, 4, 9)),
             league <= 5 ? "gold02" : "gold03"});
    }
}

void AddQuickMatchPacks(Rows& rows)
{
    for (const char* prefix : {"Quickmatch_", "Quickmatch_npl20_", "Quickmatch_bbl20_"}) {
        // Six tiers for each prefix, with the same rewards under all three. Tables count from 1,
        // so tier 0 draws from quickMatchReward01 and tier 5 from quickMatchReward06. Pictures end
        // at s05, which tiers 4 and 5 share.
        for (int tier = 0; tier <= 5; ++tier)
            Add(rows, Numbered(prefix, tier), "", Numbered("s", std::min(tier + 1, 5)),
                {Numbered("quickMatchReward", tier + 1)});
    }
}

// The battle pass has had three layouts of prizes.
enum class Layout { First, Second, Third };

// One prize's drop table in each layout; a layout left out keeps the one before. "pack_bp_" tables serve every season,
// and the other names are of the season's own tables.
using Prize = std::array<const char*, 3>;

// clang-format off
constexpr Prize premiumTrack[] = {
    {"players_80", "players_wanted_1"},
    {"kits", "kit_wanted_premium"},
    {"pack_bp_gold_premium_01"},
    {"players_basic"},
    {"logos"},
    {"players_premium"},
    {"kits"},
    {"pack_bp_gold_premium_02"},
    {"players_80"},
    {"players_premium", "players_wanted_2"},
    {"logos"},
    {"players_premium"},
    {"pack_bp_gold_premium_03"},
    {"kits"},
    {"players_premium"},
    {"players_80", "players_80", "players_wanted_3"},
    {"players_premium"},
    {"logos"},
    {"pack_bp_gold_premium_04"},
    {"players_premium", "players_wanted_3", "players_80"},
    {"kits"},
    {"players_premium"},
    {"players_basic"},
    {"pack_bp_gold_premium_05"},
    {"logos"},
    {"players_90", "players_wanted_4"},
};

// The position of a prize, counted from 0, becomes the number in its pack id, so inserting or
// moving an entry renumbers the ones after it. Array entries are filled from the left, so a prize
// that changes only in the third layout has to repeat its first name, as "players_basic" does
// before "players_free_1".
constexpr Prize freeTrack[] = {
    {"players_basic"},
    {"pack_bp_cash_free_01"},
    {"kits"},
    {"pack_bp_gold_free_01"},
    {"players_basic", "players_basic", "players_free_1"},
    {"pack_bp_cash_free_02"},
    {"logos"},
    {"pack_bp_gold_free_02"},
    {"kits"},
    {"pack_bp_cash_free_03"},
    {"players_basic"},
    {"pack_bp_gold_free_03"},
    {"players_80", "players_free_1", "players_free_2"},
    {"pack_bp_cash_free_04"},
    {"logos"},
    {"pack_bp_gold_free_04"},
    {"players_basic"},
    {"pack_bp_cash_free_05"},
    {"kits", "kits", "kit_wanted_free"},
    {"pack_bp_gold_free_05"},
    {"players_80"},
    {"pack_bp_cash_free_06"},
    {"players_basic", "players_basic", "players_free_3"},
    {"pack_bp_gold_free_06"},
    {"logos"},
    {"pack_bp_cash_free_07"},
    {"players_basic"},
    {"pack_bp_gold_free_07"},
    {"players_80", "players_free_2", "players_free_4"},
    {"kits", "kit_wanted_free", "kits"},
    {"pack_bp_cash_free_08"},
    {"logos"},
    {"players_basic"},
    {"pack_bp_gold_free_08"},
    {"logos"},
    {"players_80"},
    {"pack_bp_cash_free_09"},
    {"logos"},
    {"kits"},
    {"players_basic", "players_basic", "players_free_5"},
    {"pack_bp_gold_free_09"},
    {"players_80"},
    {"players_basic"},
    {"kits"},
    {"pack_bp_cash_free_10"},
    {"logos"},
    {"players_premium"},
    {"kits"},
    {"pack_bp_gold_free_10"},
    {"players_80", "players_free_3", "players_free_6"},
};
// clang-format on

std::string DropTableOf(const Prize& prize, const char* season, Layout layout)
{
    int index = static_cast<int>(layout);
    // Names left out of a Prize are null, and the search steps back to the nearest layout that has
    // one. For the third layout {"logos"} falls back from 2 to 0, and {"kits",
    // "kit_wanted_premium"} stops at 1. The first name must always be given, since nothing else
    // ends the loop.
    while (!prize[index])
        --index;
    const std::string table = prize[index];
    // A shared table keeps its name, while the season's own gets a prefix: "logos" in season
    // "hundred" becomes "drop_bp_hundred_logos".
    return table.starts_with("pack_bp_") ? table : fmt::format("drop_bp_{}_{}", season, table);
}

void AddPassPrizes(Rows& rows, const char* season, Layout layout)
{
    const auto addTrack = [&](const char* track, std::span<const Prize> prizes) {
        for (int number = 0; number < Count(prizes); ++number) {
            // The id doubles as the name. The first premium prize of bbl21 is
            // "pack_bp_premium_0_bbl21", with one draw from "drop_bp_bbl21_players_80".
            const std::string id = fmt::format("pack_bp_{}_{}_{}", track, number, season);
            Add(rows, id, id, "", {DropTableOf(prizes[number], season, layout)});
        }
    };
    addTrack("premium", premiumTrack);
    addTrack("free", freeTrack);
}

Rows BuildRows()
{
    Rows rows;
    AddStarterPacks(rows);
    AddLoanPacks(rows);
    AddStorePacks(rows);
    AddTournamentPacks(rows);
    AddEventStorePacks(rows);
    AddSeriesMatchPacks(rows);
    AddSeriesPrizePacks(rows);
    AddLeagueMatchPacks(rows);
    AddLeaguePrizePacks(rows);
    AddQuickMatchPacks(rows);
    // Each season is tied to the layout it uses. A layout is shared by its seasons, so editing a
    // prize changes the packs of every season that reads that entry, including later layouts that
    // fall back to it.
    for (const char* season : {"bbl21", "psl21"})
        AddPassPrizes(rows, season, Layout::First);
    for (const char* season : {"r2n21", "npl21", "spring21", "legends99"})
        AddPassPrizes(rows, season, Layout::Second);
    AddPassPrizes(rows, "hundred", Layout::Third);
    return rows;
}

} // namespace

// BuildRows reads another sheet, so it can't run during constant initialization; the sheet is
// given the function to call.
constinit const SheetPack ZBData::pack{BuildRows};

} // namespace luminars
