/*
 * Holds the shared ladder of rarities, timed packs and team upgrades, and turns each of the three
 * kinds of number into a row position.
 */
#include "data/sheet_team_gacha.h"

namespace luminars {

using namespace ZBDataTypes;

namespace {

constexpr int rarityCount = 5;

// The five chances add up to 1, and each reverseChance is the sum of the chances below it: for
// "Common", 0.006 + 0.0035 + 0.0005 = 0.01. Change them together.
SheetTeamGacha::Rows BuildRows()
{
    // clang-format off
    return {
        {1, 2, 500, "Basic", 3, 0.86f, 0.14f, 0.05f, 1},
        {2, 4, 1000, "Common", 1, 0.13f, 0.01f, 3, 1},
        {3, 10, 5000, "Rare", 1, 0.006f, 0.004f, 60, 10},
        {4, 20, 15000, "Epic", 1, 0.0035f, 0.0005f, 180, 10},
        {5, 50, 40000, "Legendary", 1, 0.0005f, 0, 360, 15},
        {6, 100, 100000, "", 0, 0, 0, 0, 0},
        {7, 200, 200000, "", 0, 0, 0, 0, 0},
        {8, 500, 400000, "", 0, 0, 0, 0, 0},
        {9, 1000, 800000, "", 0, 0, 0, 0, 0},
        {10, 2000, 1200000, "", 0, 0, 0, 0, 0},
    };
    // clang-format on
}

} // namespace

constinit const SheetTeamGacha ZBData::teamGacha{BuildRows};

const TeamGacha& SheetTeamGacha::ForRarity(int rarity) const
{
    // Rarity 3 reads position 2, "Rare".
    return (*this)[rarity >= 1 && rarity <= rarityCount ? rarity - 1 : 0];
}

const TeamGacha& SheetTeamGacha::ForPackType(int packType) const
{
    // Pack types count from 0, so "Rare" is type 2 here.
    return (*this)[HasIndex(All(), packType) ? packType : 0];
}

const TeamGacha* SheetTeamGacha::NextUpgrade(int upgradeLevel) const
{
    // Level 0 reads the first row, 2 shards and 500 cash; level 10 gives null.
    return upgradeLevel < Length() ? &Clamped(upgradeLevel) : nullptr;
}

} // namespace luminars
