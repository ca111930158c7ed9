#pragma once

#include "core/zb_data.h"
#include "core/zb_name.h"

namespace luminars::ZBDataTypes {

// A first or second word of a team name, or a sample user name.
struct Names : ZBName {};

class SheetNames : public Sheet<Names> {
public:
    using Sheet::Sheet;
};

} // namespace luminars::ZBDataTypes
