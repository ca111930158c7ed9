/*
 * Builds the 150 rows of the level curve, each worked out from its own number and the row before
 * it. BuildRows goes through the rows in order and hands the finished one to MakeRow, because the
 * cash, account XP and upgrade XP columns carry on from earlier values. A tuned column reads its
 * table while that lasts and its formula afterwards. Most formulas use a row number capped at the
 * plateau, while a few, such as the one for the XP required, keep growing to the last row.
 */
#include "data/sheet_leveling.h"

#include <algorithm>
#include <type_traits>

namespace luminars {

using namespace ZBDataTypes;

namespace {

// Levels count from 0, so row 150 serves level 149.
constexpr int rowCount = 150;

// Most columns stop growing at this row. Rows are numbered from 1 throughout this file.
constexpr int plateau = 100;

// The first rows of each column are tuned by hand, and a formula takes over after them.
// clang-format off
constexpr const char* levelNames[] = {
    "Starter", "Bronze 1", "Silver 2", "Gold 3", "Gold 4", "Gold 5", "Gold 6", "Diamond 1", "Diamond 2", "Diamond 3",
};
// These 99 values end just before the plateau. Row 100 is the first to use the formula, which
// gives 1883279, and each later row adds 35333.
constexpr int xpRequired[] = {
    0, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 80000, 100000, 200000, 203500, 207100, 210900, 214900,
    219100, 223500, 228300, 233300, 238800, 244600, 253600, 263600, 271458, 279688, 288289, 297261, 306605, 316320,
    326406, 336863, 347692, 358892, 370463, 382405, 394719, 407404, 420461, 433888, 447687, 461857, 476399, 491311,
    506595, 522251, 538277, 554675, 571444, 588584, 606096, 623979, 642233, 660859, 679855, 699223, 718963, 739073,
    759555, 780408, 801633, 823229, 845196, 867534, 890243, 913324, 936776, 960600, 984794, 1009360, 1034298, 1059606,
    1085286, 1111337, 1137759, 1164553, 1191718, 1219254, 1247161, 1275440, 1304090, 1333111, 1362504, 1392268, 1422403,
    1452909, 1483787, 1515036, 1546656, 1578648, 1611010, 1643744, 1676850, 1710326, 1744174, 1778393, 1812984, 1847946,
};
constexpr int upgradePoints[] = {1, 2, 4, 10, 20, 50, 100, 200, 400, 800, 1200, 2000};
constexpr int contractCaps[] = {5, 10, 12, 15, 18, 20, 22, 25, 28, 30, 32};
constexpr int cashRequired[] = {
    100, 500, 800, 1500, 2000, 3000, 4000, 8000, 15000, 20000, 30000, 40000, 80000, 100000, 200000, 400000, 800000,
    1500000, 2000000, 4000000,
};
constexpr int metaXPFromUpgrade[] = {
    10, 20, 40, 80, 100, 200, 400, 800, 1000, 2000, 4000, 8000, 10000, 20000, 40000, 80000, 100000,
};
constexpr int cardWorthFromRow60[] = {
    20, 22, 23, 25, 27, 28, 29, 30, 35, 35, 40, 42, 45, 47, 48, 50, 60, 70, 80, 90, 100, 150, 250, 500, 700, 800, 1000,
    2000,
};
// clang-format on

template <class Value, size_t size>
Value TunedOr(const Value (&tuned)[size], int row, std::type_identity_t<Value> formula)
{
    // Row 1 reads tuned[0], so rows must start at 1. The caller has computed the formula even when
    // the table wins, so it must be computable for early rows too.
    return row <= static_cast<int>(size) ? tuned[row - 1] : formula;
}

int CardWorth(int row)
{
    if (row < 45)
        return 0;
    if (row < 55)
        return 10;
    if (row < 60)
        return 15;
    // Row 60 becomes 1 and reads the first entry. The 28 entries last until row 87, worth 2000,
    // and row 88 gives 1000 * 4 = 4000.
    return TunedOr(cardWorthFromRow60, row - 59, 1000 * (row - 84));
}

// Dividing whole hundredths gives the float nearest to the decimal, which summing steps would miss.
float Hundredths(int count)
{
    return count / 100.0f;
}

// Columns that read `previous` are running values, so the rows can't be built out of order.
// metaXPForLevel adds five times the upgrade XP of the row before: 0, then 5 * 10 = 50, then 50 +
// 5 * 20 = 150. cashRequired repeats its last tuned value, 4000000, from row 21 on.
Leveling MakeRow(int row, const Leveling& previous)
{
    const int capped = std::min(row, plateau);
    // Row 1 gives 2 and so a staminaMax of 100; the plateau gives 101 and 5050.
    const int stamina = capped + 1;
    return {
        .id = row,
        .levelName = TunedOr(levelNames, row, ""),
        .xpRequired = TunedOr(xpRequired, row, 1883279 + 35333 * (row - plateau)),
        .goldReward = std::max(10, 20 * (capped - 1)),
        .upgradePoints = TunedOr(upgradePoints, row, 943 + 197 * (capped - 13) / 2),
        .contractCap = TunedOr(contractCaps, row, capped + 21),
        .cashRequired = TunedOr(cashRequired, row, previous.cashRequired),
        .metaXPForLevel = previous.metaXPForLevel + 5 * previous.metaXPFromUpgrade,
        .metaXPFromUpgrade = TunedOr(metaXPFromUpgrade, row, previous.metaXPFromUpgrade + 50 * (capped + 1)),
        .runsPackReq = row <= 5 ? 100 * row : 1000,
        .staminaMax = 50 * stamina,
        .staminaGoodShot = 1.5f * stamina,
        .staminaBadShot = 1.5f * stamina,
        .staminaRegainNonStriker = 0.5f * stamina,
        .staminaDamageBowler = 2.5f * stamina,
        .confidenceMax = 100,
        .confidenceStart = row < plateau ? 50 + 5 * (row - 1) / 2 : 300,
        .confidenceIncrease = 100 + 2 * (capped - 1),
        .confidenceDecreaseStat = 300 - 2 * capped,
        .confidenceDecreaseFloat = Hundredths(150 + 3 * (capped - 1)),
        .confidenceIncreaseFloat = Hundredths(350 + 7 * (capped - 1)),
        .xpFromCricketer = CardWorth(row),
    };
}

SheetLeveling::Rows BuildRows()
{
    SheetLeveling::Rows rows;
    // The first row has no predecessor, so it continues from a Leveling whose columns are all
    // zero.
    for (int row = 1; row <= rowCount; ++row)
        rows.push_back(MakeRow(row, rows.empty() ? Leveling{} : rows.back()));
    return rows;
}

} // namespace

constinit const SheetLeveling ZBData::leveling{BuildRows};

} // namespace luminars
