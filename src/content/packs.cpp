#include "content/packs.h"

#include "content/drops.h"
#include "core/zb_data.h"
#include "data/sheet_kits.h"
#include "data/sheet_pack.h"
#include "engine/base/text.h"

namespace luminars::content {
namespace {

constexpr const char* welcomeGiftId = "welcome-gift";
constexpr const char* welcomeGiftName = "Welcome Gift";

// A series pays what the one before it does.
ZBPack SeriesPack(std::string id, std::string_view neighbour)
{
    ZBPack pack = ZBData::pack.Get(neighbour);
    pack.id = std::move(id);
    return pack;
}

ZBPack FirstLoan()
{
    ZBPack pack = MakePack("firstBigPlayerLoan", "Superstar on Loan", "pack-loan-luminar",
                           {drop::Player("CardType:luminar|Type:bat", "A Luminar batter, on loan")});
    pack.onlyLoanPlayers = true;
    return pack;
}

} // namespace

std::vector<ZBPack> EssentialPacks()
{
    return {
        FirstLoan(),
        // Only its picture is used: each match fills it with its own winnings.
        MakePack("template-matchrewardpack", "Match Winnings", "pack-cash", {drop::Cash(100)}),
        SeriesPack("S0403", "S0402"),
        SeriesPack("S0503", "S0502"),
        SeriesPack("S0403Win", "S0402Win"),
        SeriesPack("S0503Win", "S0502Win"),
        // Its team opens the first tournament.
        MakePack(welcomeGiftId, welcomeGiftName, "pack-gift",
                 {drop::Shards("Tri15", 4), drop::Player("CardType:silver|Type:bowl", "Silver bowler"),
                  drop::Cash(1000), drop::Gold(25)}),
    };
}

std::vector<ZBKit> MissingKits()
{
    std::vector<ZBKit> kits;
    for (const std::string city :
         {"Chennai", "Bengaluru", "Hyderabad", "Kolkata", "Mumbai", "Rajasthan", "Delhi", "Punjab"}) {
        ZBKit kit = ZBData::kits.Get("kit_bp_r2n21_" + ToLower(city) + "20");
        kit.id = "Kit_IPL20_" + city;
        // The kit that it copies is already listed among those still to be won.
        kit.showLocked = false;
        kits.push_back(std::move(kit));
    }
    return kits;
}

platform::ItemInstance WelcomeGift()
{
    return {.itemId = welcomeGiftId,
            .displayName = welcomeGiftName,
            .customData = {{"reason", "A little something to get your club started."}}};
}

std::vector<std::string> RunsPackIds()
{
    return {"packRuns_AusIndEng", "packRuns_WorldCup15",   "packRuns_AsiaCup",
            "packRuns_IPL15",     "packRuns_AussieBash16", "packRuns_WorldCup19"};
}

} // namespace luminars::content
