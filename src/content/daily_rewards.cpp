#include "content/daily_rewards.h"

#include "content/drops.h"

namespace luminars::content {
namespace {

// The calendar does not start again at its end, so it is made to outlast a player: ten years of daily visits.
constexpr int calendarWeeks = 522;

} // namespace

// Every week builds up to a new cricketer, and every fourth to a rare one. The first week opens with a team, so
// that the tournaments can be entered.
DailyRewardPrizes DailyRewardCalendar()
{
    const DailyRewardWeek month[] = {
        {{"day-cash", "day-gold", "day-training", "day-silver", "day-tokens", "day-purse", "day-star"},
         {"day-tri", "day-kit", "day-cash", "day-gold", "day-world", "day-training", "day-ingots"}},
        {{"day-cash", "day-training", "day-gold", "day-world", "day-tokens", "day-purse", "day-star"},
         {"day-gold", "day-silver", "day-kit", "day-cash", "day-training", "day-league", "day-ingots"}},
        {{"day-gold", "day-cash", "day-tokens", "day-silver", "day-training", "day-purse", "day-star"},
         {"day-training", "day-league", "day-cash", "day-gold", "day-kit", "day-tri", "day-ingots"}},
        {{"day-cash", "day-gold", "day-league", "day-training", "day-tokens", "day-purse", "day-rare"},
         {"day-kit", "day-world", "day-gold", "day-silver", "day-cash", "day-training", "day-ingots"}},
    };
    DailyRewardPrizes calendar;
    for (int week = 0; week < calendarWeeks; ++week)
        calendar.weeks.push_back(month[week % std::size(month)]);
    return calendar;
}

std::vector<ZBPack> DailyRewardPacks()
{
    using namespace drop;
    return {
        MakePack("day-cash", "Pocket Money", "pack-cash", {Cash(750)}),
        MakePack("day-purse", "Gate Takings", "pack-cash", {Cash(2500)}),
        MakePack("day-gold", "Gold Coins", "pack-basic-gold", {Gold(5)}),
        MakePack("day-ingots", "Gold Bars", "pack-basic-gold", {Gold(25)}),
        MakePack("day-tokens", "Event Tokens", "pack-tokens", {Tokens(5)}),
        MakePack("day-training", "Coaching Day", "pack-training", {Training(7)}),
        MakePack("day-kit", "Kit Bag", "pack-kit", {BuiltIn("kit_WC15"), BuiltIn("logo_WC15")}),
        MakePack("day-silver", "Silver Player", "pack-basic-bronzesilver", {BuiltIn("playerMainlySilver")}),
        MakePack("day-star", "Gold Player", "pack-basic-goldpremium", {BuiltIn("playerMainlyGold")}),
        MakePack("day-rare", "Rare Gold Player", "pack-store-mega", {BuiltIn("playerGoldRare")}),
        MakePack("day-tri", "Tri Series Team", "pack-tri15", {Shards("Tri15", 4)}),
        MakePack("day-world", "World Teams", "pack-wc15", {BuiltIn("team_WC15"), BuiltIn("team_Asia15")}),
        MakePack("day-league", "League Teams", "pack-ipl15", {BuiltIn("team_IPL15"), BuiltIn("team_BBL16")}),
    };
}

} // namespace luminars::content
