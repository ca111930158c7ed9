#pragma once

#include "core/zb_data.h"
#include "meta/zb_gacha_item.h"

#include <string>

namespace luminars::ZBDataTypes {

// A fixed amount of a currency or of XP. Its `id` is the text of the drop-table entry that gives it.
struct CurrencyDropItems : ZBGachaItem {
    std::string currencyType;
    int amount = 0;
};

class SheetCurrencyDropItems : public Sheet<CurrencyDropItems> {
public:
    using Sheet::Sheet;

    // The amounts from which an XP card shows its medium and its large picture.
    const CurrencyDropItems& XP_Level_03() const { return Get("XP_Level_03"); }
    const CurrencyDropItems& XP_Level_05() const { return Get("XP_Level_05"); }
};

} // namespace luminars::ZBDataTypes
