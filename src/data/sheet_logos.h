#pragma once

#include "core/zb_data.h"
#include "core/zb_logo.h"

namespace luminars::ZBDataTypes {

// A built-in team logo.
struct Logos : ZBLogo {};

class SheetLogos : public Sheet<Logos> {
public:
    using Sheet::Sheet;
};

} // namespace luminars::ZBDataTypes
