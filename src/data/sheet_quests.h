#pragma once

#include "core/zb_data.h"
#include "meta/zb_quest.h"

namespace luminars::ZBDataTypes {

// A built-in battle-pass quest.
struct Quests : ZBQuest {
    int difficulty = 0; // 0 for a long-term quest; 1, 10 or 100 for a daily one.
};

class SheetQuests : public Sheet<Quests> {
public:
    using Sheet::Sheet;
};

} // namespace luminars::ZBDataTypes
