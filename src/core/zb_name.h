#pragma once

#include "engine/base/fields.h"

#include <string>

namespace luminars {

// A word for a club's name, or a sample user name. The id is the word itself.
struct ZBName {
    std::string id;
    bool isTeamTitle = false;
    bool isSubtitle = false;
    bool isUsername = false;

    bool operator==(const ZBName&) const = default;
    FIELDS(ZBName, id, isTeamTitle, isSubtitle, isUsername)
};

} // namespace luminars
