#pragma once

#include "data/sheet_star_requirements.h"
#include "engine/base/fields.h"

#include <string>

namespace luminars {

class ZBBattlepassProgress;

// A task that pays battle-pass XP.
struct ZBQuest {
    std::string id;
    // The objective. A quest from the backend brings its own, whose id may also be the key of a player action.
    ZBDataTypes::StarRequirements req;
    // The progress needed.
    int amount = 0;
    // The objective's argument: a threshold or a nation.
    std::string filter;
    int xp = 0;
    bool isDaily = false;
    // The day of the season on which the quest unlocks.
    int dayIndex = 0;

    std::string GetReadableText() const;
    std::string ToString() const;
    // Its day has come in that season.
    bool IsActive(const ZBBattlepassProgress& progress) const;

    FIELDS(ZBQuest, id, req, amount, filter, xp, isDaily, dayIndex)
};

} // namespace luminars
