/*
 * Sets out what is for sale and at what price, and turns it into the records that the backend
 * takes. The functions that return Offers hold the goods; MakeStore puts them in a store and
 * Catalog lists each id once. The contents of the seasonal packs come from SeasonPacks, those of
 * the "store-" and token packs from StorePacks. Stores goes by the running season, while Catalog
 * covers every theme and so does not depend on the date.
 */
#include "content/stores.h"

#include "content/drops.h"
#include "content/pictures.h"
#include "content/seasons.h"
#include "engine/base/serialize.h"

#include <ranges>
#include <set>

// For scale: an early match brings in 100 to 400 Cash, and a week of daily rewards, events and the season pass about
// 25,000 Cash and 200 Gold. A piece of Gold is worth about 200 Cash.
namespace luminars::content {
namespace {

using platform::CurrencyAmounts;

// Zero gives a price of no Cash, which is not the same as the empty price of the video offer.
CurrencyAmounts InCash(int amount)
{
    return {{"CR", amount}};
}

CurrencyAmounts InGold(int amount)
{
    return {{"GD", amount}};
}

struct Offer {
    std::string id;
    CurrencyAmounts price;
    // What a currency offer gives. Any other gives the pack that has its id.
    CurrencyAmounts bundle{};
    std::string sprite{};
    bool isBestOffer = false;
    bool isForWatching = false;
    // 0 for none. CustomData turns it into seconds.
    int coolDownMinutes = 0;
    // How often one player may buy it; 0 for no limit.
    int limit = 0;
    // Empty for an offer without sale dates.
    std::optional<Round> onSaleDuring{};
};

using Offers = std::vector<Offer>;

// Gold is dearer to buy than to sell, so no profit can be made by going round.
Offers GoldOffers()
{
    // A piece costs 400 Cash in the handful and 320 in the vault (64,000 / 200). That lowest price
    // has to stay above the best rate in CashOffers.
    return {
        {.id = "gold-handful", .price = InCash(2000), .bundle = InGold(5), .sprite = picture::GoldPile(1)},
        {.id = "gold-pouch", .price = InCash(7500), .bundle = InGold(20), .sprite = picture::GoldPile(2)},
        {.id = "gold-chest", .price = InCash(21'000), .bundle = InGold(60), .sprite = picture::GoldPile(3)},
        {.id = "gold-vault",
         .price = InCash(64'000),
         .bundle = InGold(200),
         .sprite = picture::GoldPile(4),
         .isBestOffer = true},
    };
}

Offers CashOffers()
{
    // A piece of Gold brings 180 Cash in the roll (900 / 5) and 250 in the vault (100,000 / 400),
    // still below the 320 that it costs at best.
    return {
        {.id = "cash-roll", .price = InGold(5), .bundle = InCash(900), .sprite = picture::CashPile(1)},
        {.id = "cash-stack", .price = InGold(25), .bundle = InCash(5000), .sprite = picture::CashPile(2)},
        {.id = "cash-case", .price = InGold(100), .bundle = InCash(22'000), .sprite = picture::CashPile(3)},
        {.id = "cash-vault",
         .price = InGold(400),
         .bundle = InCash(100'000),
         .sprite = picture::CashPile(4),
         .isBestOffer = true},
    };
}

// The event shop lists its offers in the order of their ids.
Offers TokenOffers()
{
    // None of these has a bundle, so the amounts are in StorePacks: the refill's 10 tokens come to
    // 1.5 Gold each, the sack's 30 to about 1.17.
    return {
        {.id = "tokens-a-video", .isForWatching = true, .coolDownMinutes = 30},
        {.id = "tokens-b-few", .price = InCash(1200)},
        {.id = "tokens-c-refill", .price = InGold(15)},
        {.id = "tokens-d-sack", .price = InGold(35), .isBestOffer = true},
    };
}

// What a new club can afford comes first.
Offers PackOffers(const Season& season)
{
    // SeasonPackId gives the same id that SeasonPacks gives the pack, so the store sells the very
    // packs that the season pass hands out. The round limits the sale to that season.
    const auto seasonal = [&](SeasonPack pack, CurrencyAmounts price, int coolDownMinutes = 0) {
        return Offer{.id = SeasonPackId(season.Theme(), pack),
                     .price = std::move(price),
                     .coolDownMinutes = coolDownMinutes,
                     .onSaleDuring = season.round};
    };
    constexpr int minutesPerDay = 24 * 60;
    // The order here is kept, since MakeStore numbers the offers as they come. The net session
    // costs nothing, and its wait is a quarter of a day, 360 minutes.
    return {
        {.id = "store-net-session", .price = InCash(0), .coolDownMinutes = minutesPerDay / 4},
        {.id = "store-batter", .price = InCash(750)},
        {.id = "store-bowler", .price = InCash(750)},
        {.id = "store-tri-teams", .price = InCash(600)},
        {.id = "StorePack0", .price = InCash(1200)},
        {.id = "StoreLoanGold", .price = InCash(900)},
        {.id = "store-gold-signing", .price = InCash(6000), .isBestOffer = true, .coolDownMinutes = minutesPerDay},
        seasonal(SeasonPack::Regular, InGold(15)),
        seasonal(SeasonPack::Star, InGold(45)),
        seasonal(SeasonPack::Superstar, InGold(180), minutesPerDay),
        {.id = "StorePack1", .price = InGold(60)},
        {.id = "StorePack2", .price = InGold(130)},
        {.id = "StorePack3", .price = InGold(230)},
        {.id = "LuminarsPack", .price = InGold(400)},
        {.id = "StoreLoanKeeperGold", .price = InCash(700)},
        {.id = "store-training-camp", .price = InCash(1500)},
        {.id = "store-world-teams", .price = InCash(1500)},
        {.id = "store-league-teams", .price = InCash(1500)},
        {.id = "store-modern-teams", .price = InCash(2500)},
        {.id = "KitPack", .price = InCash(400)},
        seasonal(SeasonPack::Kit, InCash(2000)),
        seasonal(SeasonPack::Logo, InCash(1500)),
        // It also holds 10,000 Cash.
        {.id = "pack-store-npl20-kit", .price = InGold(55), .limit = 1},
    };
}

std::string CustomData(const Offer& offer)
{
    // Only what differs from the plain case is written, so a reader must take a missing key as its
    // default. All values are text, numbers and flags included.
    std::map<std::string, std::string> data;
    if (!offer.sprite.empty())
        data["sprite"] = offer.sprite;
    if (offer.isBestOffer)
        data["bestoffer"] = "true";
    if (offer.isForWatching)
        data["ad"] = "true";
    // Minutes become seconds: 360 goes out as "21600".
    if (offer.coolDownMinutes > 0)
        data["timeoutPeriod"] = std::to_string(offer.coolDownMinutes * 60);
    if (offer.limit > 0)
        data["purchases"] = std::to_string(offer.limit);
    if (offer.onSaleDuring) {
        data["start"] = offer.onSaleDuring->start.ToString();
        data["expiry"] = offer.onSaleDuring->end.ToString();
    }
    return ToJson(data);
}

platform::Store MakeStore(std::string id, const Offers& offers)
{
    platform::Store store{std::move(id)};
    for (unsigned position = 0; const Offer& offer : offers)
        store.items.push_back({offer.id, offer.price, position++, CustomData(offer)});
    return store;
}

} // namespace

std::vector<platform::CurrencyDefinition> Currencies()
{
    // EC begins full: its starting balance is its maximum. At 48 a day, one every half hour on
    // average, an empty balance takes about five hours to fill.
    return {
        {.code = "CR", .startingBalance = 1500},
        {.code = "GD", .startingBalance = 40},
        {.code = "EC", .startingBalance = 10, .rechargesPerDay = 48, .rechargeMaximum = 10},
        {.code = "EE"},
        {.code = "MR"},
    };
}

std::vector<platform::Store> Stores(DateTime now)
{
    // One list fills both pack stores, so the debug twin has the same offers and prices.
    const Offers packs = PackOffers(Season::At(now));
    return {MakeStore("StoreGold", GoldOffers()), MakeStore("StoreCash", CashOffers()), MakeStore("StorePacks", packs),
            MakeStore("StorePacksDebug", packs), MakeStore("StoreEvent", TokenOffers())};
}

std::vector<platform::CatalogItem> Catalog()
{
    std::vector<Offers> shelves{GoldOffers(), CashOffers(), TokenOffers()};
    // Only the number is set, because Theme needs nothing else and the catalogue leaves the sale
    // dates out. Numbers 0 to 6 go through all seven themes once.
    for (int64_t turn = 0; turn < std::ssize(SeasonThemes()); ++turn)
        shelves.push_back(PackOffers({.round = {.number = turn}}));

    std::vector<platform::CatalogItem> catalog;
    std::set<std::string> listed;
    // The offers that are not seasonal turn up again for each theme; the set keeps the first.
    // Without it the catalogue would hold "StorePack0" seven times.
    for (const Offer& offer : shelves | std::views::join) {
        if (listed.insert(offer.id).second)
            catalog.push_back({.itemId = offer.id, .bundledCurrencies = offer.bundle});
    }
    return catalog;
}

std::vector<ZBPack> StorePacks()
{
    using namespace drop;
    // Each id has to match an offer's id exactly, as an offer without a bundle finds its pack by
    // id.
    return {
        MakePack("store-net-session", "Net Session", "pack-gift", {Cash(250), Training(3)}),
        MakePack("store-batter", "Batting Scout", "pack-basic-bronzesilver",
                 {Player("CardType:silver|Type:bat", "Silver batter")}),
        MakePack("store-bowler", "Bowling Scout", "pack-basic-bronzesilver",
                 {Player("CardType:silver|Type:bowl", "Silver bowler")}),
        MakePack("store-gold-signing", "Signing of the Day", "pack-basic-goldpremium", {BuiltIn("playerMainlyGold")}),
        MakePack("store-training-camp", "Training Camp", "pack-training", {Training(9), Training(7), Training(5)}),
        MakePack("store-tri-teams", "Tri Series Team", "pack-tri15", {Shards("Tri15", 4)}),
        MakePack("store-world-teams", "World Teams", "pack-wc15", {BuiltIn("team_WC15"), BuiltIn("team_Asia15")}),
        MakePack("store-league-teams", "League Teams", "pack-ipl15", {BuiltIn("team_IPL15"), BuiltIn("team_BBL16")}),
        MakePack("store-modern-teams", "Modern Teams", "pack-wc19",
                 {BuiltIn("team_WC19"), Shards("IPL20", 2), Shards("Hundred", 2)}),
        // The token shop lists its offers in the order of their ids.
        MakePack("tokens-a-video", "2 Free Tokens", "pack-tokens", {Tokens(2)}),
        MakePack("tokens-b-few", "3 Tokens", "pack-tokens", {Tokens(3)}),
        MakePack("tokens-c-refill", "10 Tokens", "pack-tokens", {Tokens(10)}),
        MakePack("tokens-d-sack", "30 Tokens", "pack-tokens", {Tokens(30)}),
    };
}

} // namespace luminars::content
