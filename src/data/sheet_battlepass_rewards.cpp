/*
 * Turns a list of running XP totals into the tiers of the battle pass. A tier's number is its
 * position in the list, its own XP is the gap from the total before it, and both prizes follow
 * from the number alone.
 */
#include "data/sheet_battlepass_rewards.h"

#include <fmt/format.h>

namespace luminars {

using namespace ZBDataTypes;

namespace {

// clang-format off
constexpr int tierEnds[] = {
    0, 100, 400, 800, 1200, 1650, 2150, 2700, 3500, 4100, 4800, 5550, 6150, 6800, 7450, 8100, 8750, 9400, 10050, 10700,
    11350, 12000, 12650, 13300, 14000, 14700, 15400, 16100, 16800, 17500, 18200, 18900, 19600, 20300, 21000, 21700,
    22400, 23100, 23800, 24600, 25400, 26200, 27000, 27800, 28700, 29600, 30500, 31500, 32500, 33500, 34500, 35500,
    36500, 38000, 39500, 41000, 43000, 45000, 47000, 49000, 51000, 53000, 55000, 58000,
};
// clang-format on

// The tiers after this one have no packs of their own, and repeat two prizes of the premium track.
constexpr int lastOwnTier = 49;

std::string PremiumPrize(int tier)
{
    if (tier > lastOwnTier)
        return "pack_bp_premium_21";
    // The last own tier is odd, so the parity rule below would leave it without a prize. Tier 48
    // gives 48 / 2 = 24, and this one carries on with 25.
    if (tier == lastOwnTier)
        return "pack_bp_premium_25";
    return tier % 2 == 0 ? fmt::format("pack_bp_premium_{}", tier / 2) : "";
}

std::string FreePrize(int tier)
{
    return tier > lastOwnTier ? "pack_bp_premium_22" : fmt::format("pack_bp_free_{}", tier);
}

SheetBattlepassRewards::Rows BuildRows()
{
    SheetBattlepassRewards::Rows rows;
    int start = 0;
    for (int end : tierEnds) {
        // Read before the push, so it is the new row's index. Tier 3 gets 800 - 400 = 400 XP. The
        // leading 0 makes tier 0, which keeps tier 1 at the index Bp_tier1 reads.
        const int tier = Count(rows);
        rows.push_back({fmt::format("bp_tier{}", tier), end - start, end, tier, PremiumPrize(tier), FreePrize(tier)});
        start = end;
    }
    return rows;
}

} // namespace

constinit const SheetBattlepassRewards ZBData::battlepassRewards{BuildRows};

} // namespace luminars
