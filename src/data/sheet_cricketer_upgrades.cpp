/*
 * Builds the table of cricketer upgrades, which has one row. Stamina() reads row 0, so stamina
 * must stay the first entry.
 */
#include "data/sheet_cricketer_upgrades.h"

namespace luminars {

using namespace ZBDataTypes;

namespace {

SheetCricketerUpgrades::Rows BuildRows()
{
    return {
        {"stamina", ZBDataTypes::CricketerUpgrades::eUpgradeType::stamina, "Stamina", "ability_icon_energy",
         "Perform at a higher level for longer without getting tired"},
    };
}

} // namespace

constinit const SheetCricketerUpgrades ZBData::cricketerUpgrades{BuildRows};

} // namespace luminars
