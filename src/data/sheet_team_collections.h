#pragma once

#include "core/zb_data.h"

#include <string>

namespace luminars::ZBDataTypes {

// The teams of one competition's edition.
struct TeamCollections {
    std::string id;
    std::string name;
    // Collections with a higher one are sorted first.
    int index = 0;
    int reward = 0;
    std::string logo;
};

class SheetTeamCollections : public Sheet<TeamCollections> {
public:
    using Sheet::Sheet;

    const TeamCollections& WC15() const { return Get("WC15"); }
};

} // namespace luminars::ZBDataTypes
