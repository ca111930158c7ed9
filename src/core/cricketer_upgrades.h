#pragma once

#include "data/sheet_cricketer_upgrades.h"
#include "data/sheet_leveling.h"
#include "engine/base/fields.h"

#include <vector>

namespace luminars {

// How far a card has been improved in one way.
struct UpgradeStruct {
    ZBDataTypes::CricketerUpgrades::eUpgradeType upgradeType{};
    int val = 0;

    FIELDS(UpgradeStruct, upgradeType, val)
};

// The improvements that a card has bought with the tokens its confidence levels earn.
struct CricketerUpgrades {
    using Kind = ZBDataTypes::CricketerUpgrades;
    static constexpr int currentLevel = -1;

    std::vector<UpgradeStruct> upgrades;
    // Unspent tokens. Spending does not check it, so it can go below 0.
    int improvementsAvailable = 0;

    // Adds the entry if it is missing.
    UpgradeStruct& GetUpgrade(Kind::eUpgradeType type);
    // A value above 0 costs one token, whatever its size.
    UpgradeStruct& AddImprovement(Kind::eUpgradeType type, int value);

    int GetImprovementValue(const Kind& kind) const;
    // What a screen shows for the kind at that improvement value.
    int GetUpgradeDisplayValue(const Kind& kind, int level = currentLevel) const;
    int GetUpgradeNextDisplayValue(const Kind& kind) const;

    // The row that tunes the card's stamina and confidence in a match.
    const ZBDataTypes::Leveling& GetStaminaLevel() const;
    // Confidence cannot be improved by itself, so it has no row.
    const ZBDataTypes::Leveling* GetConfidenceLevel() const { return nullptr; }

    FIELDS(CricketerUpgrades, upgrades, improvementsAvailable)
};

} // namespace luminars
