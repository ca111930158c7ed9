#pragma once

#include "core/zb_data.h"
#include "engine/base/fields.h"

#include <string>

namespace luminars::ZBDataTypes {

// A kind of objective for a star, a quest or an event's score. ZBMatch::GetCompletion measures it by its id.
struct StarRequirements {
    std::string id;
    // '@' stands for the amount or filter, and '#' for a nation.
    std::string description;
    // Only for the kinds that events are scored by.
    std::string howTo;
    std::string howToShort;

    FIELDS(StarRequirements, id, description, howTo, howToShort)
};

// An objective's accessor name is its id, so code reaches a row with Get("sixesCume").
class SheetStarRequirements : public Sheet<StarRequirements> {
public:
    using Sheet::Sheet;
};

} // namespace luminars::ZBDataTypes
