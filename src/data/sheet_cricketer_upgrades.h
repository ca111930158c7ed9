#pragma once

#include "core/zb_data.h"

#include <string>

namespace luminars::ZBDataTypes {

// A kind of improvement that a cricketer can receive.
struct CricketerUpgrades {
    // Stored in the save by value.
    enum class eUpgradeType { stamina = 0 };

    std::string id;
    eUpgradeType upgradeType = eUpgradeType::stamina;
    std::string name;
    std::string icon;
    std::string description;
};

class SheetCricketerUpgrades : public Sheet<CricketerUpgrades> {
public:
    using Sheet::Sheet;

    const CricketerUpgrades& Stamina() const { return (*this)[0]; }
};

} // namespace luminars::ZBDataTypes
