#pragma once

#include "core/zb_data.h"

#include <string>

namespace luminars::ZBDataTypes {

// One tier of the battle pass.
struct BattlepassRewards {
    std::string id;
    int delta = 0;      // The XP of this tier alone.
    int xpRequired = 0; // The total season XP at which this tier ends.
    int level = 0;

    // A prize's pack id is one of these, an underscore and the season's id. Empty where the track has no prize.
    std::string packPremium;
    std::string packFree;
};

class SheetBattlepassRewards : public Sheet<BattlepassRewards> {
public:
    using Sheet::Sheet;

    const BattlepassRewards& Bp_tier1() const { return (*this)[1]; }
};

} // namespace luminars::ZBDataTypes
