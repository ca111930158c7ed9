#pragma once

#include "core/zb_city.h"
#include "core/zb_data.h"

namespace luminars::ZBDataTypes {

// A city that a club can be based in. Its `id` is the name shown.
struct Cities : ZBCity {};

class SheetCities : public Sheet<Cities> {
public:
    using Sheet::Sheet;
};

} // namespace luminars::ZBDataTypes
