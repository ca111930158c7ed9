#pragma once

#include "core/zb_data.h"

#include <string>

namespace luminars::ZBDataTypes {

// One rung of three ladders at once: team rarities, kinds of timed pack, and a team's upgrades. Only the first five
// rows are rarities and pack kinds.
struct TeamGacha {
    int id = 0;
    int shardsRequired = 0; // For the upgrade from this level to the next.
    int upgradeCost = 0;    // In cash.
    std::string rarityName;
    int itemsPerGachaPull = 0;
    float chance = 0;
    float reverseChance = 0; // The chance of drawing a rarer tier than this one.
    float minutesToOpen = 0;
    float goldPerHour = 0; // The price of skipping the wait.
};

// Read by position only.
class SheetTeamGacha : public Sheet<TeamGacha> {
public:
    using Sheet::Sheet;

    // Rarities count from 1. One that has no named row is "Basic".
    const TeamGacha& ForRarity(int rarity) const;

    // A pack type that has no row is "Basic".
    const TeamGacha& ForPackType(int packType) const;

    // The cost of leaving this upgrade level, or null when the team is fully upgraded.
    const TeamGacha* NextUpgrade(int upgradeLevel) const;
};

} // namespace luminars::ZBDataTypes
