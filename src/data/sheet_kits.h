#pragma once

#include "core/zb_data.h"
#include "core/zb_kit.h"

namespace luminars::ZBDataTypes {

// A built-in kit.
struct Kits : ZBKit {};

class SheetKits : public Sheet<Kits> {
public:
    using Sheet::Sheet;
};

} // namespace luminars::ZBDataTypes
