#pragma once

#include "core/zb_data.h"
#include "meta/zb_battlepass.h"

namespace luminars::ZBDataTypes {

// A built-in season. It holds only its quests: its prizes come from the tier table, and its dates from the backend.
struct Battlepass : ZBBattlepass {};

class SheetBattlepass : public Sheet<Battlepass> {
public:
    using Sheet::Sheet;
};

} // namespace luminars::ZBDataTypes
