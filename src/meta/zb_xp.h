#pragma once

#include "data/sheet_zb_cricketer.h"

namespace luminars {

// Experience that can be fed to a cricketer.
struct ZBXP {
    int amount = 0;
    ZBDataTypes::ZBCricketer::eBattingOrder battingOrder{};
    ZBDataTypes::ZBCricketer::eBatOrBowl playerType{};
};

} // namespace luminars
