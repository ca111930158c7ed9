/*
 * Looks up and raises a card's improvements, kept as a list with one entry for each kind, and
 * turns them into rows of the levelling sheet.
 */
#include "core/cricketer_upgrades.h"

#include <algorithm>

namespace luminars {

UpgradeStruct& CricketerUpgrades::GetUpgrade(Kind::eUpgradeType type)
{
    const auto entry = std::ranges::find(upgrades, type, &UpgradeStruct::upgradeType);
    // A later call that adds another kind can move the vector's contents, so the returned
    // reference should not be kept.
    return entry != upgrades.end() ? *entry : upgrades.emplace_back(UpgradeStruct{type});
}

UpgradeStruct& CricketerUpgrades::AddImprovement(Kind::eUpgradeType type, int value)
{
    UpgradeStruct& entry = GetUpgrade(type);
    if (value > 0) {
        --improvementsAvailable;
        entry.val += value;
    }
    return entry;
}

int CricketerUpgrades::GetImprovementValue(const Kind& kind) const
{
    const auto entry = std::ranges::find(upgrades, kind.upgradeType, &UpgradeStruct::upgradeType);
    return entry != upgrades.end() ? entry->val : 0;
}

int CricketerUpgrades::GetUpgradeDisplayValue(const Kind& kind, int level) const
{
    if (kind.upgradeType != Kind::eUpgradeType::stamina)
        return 0;
    // currentLevel, which is -1, stands for the card's own improvement value; a value of 3 shows
    // row 3's staminaMax.
    return ZBData::leveling.Clamped(level == currentLevel ? GetImprovementValue(kind) : level).staminaMax;
}

int CricketerUpgrades::GetUpgradeNextDisplayValue(const Kind& kind) const
{
    return GetUpgradeDisplayValue(kind, SaturatingAdd(GetImprovementValue(kind), 1));
}

const ZBDataTypes::Leveling& CricketerUpgrades::GetStaminaLevel() const
{
    return ZBData::leveling.Clamped(GetImprovementValue(ZBData::cricketerUpgrades.Stamina()));
}

} // namespace luminars
