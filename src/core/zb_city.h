#pragma once

#include "engine/base/fields.h"

#include <string>

namespace luminars {

// A club's home. The id is the name that is shown.
struct ZBCity {
    std::string id;
    std::string name;

    bool operator==(const ZBCity&) const = default;
    FIELDS(ZBCity, id, name)
};

} // namespace luminars
