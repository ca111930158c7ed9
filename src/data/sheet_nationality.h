#pragma once

#include "core/zb_data.h"

#include <string>

namespace luminars::ZBDataTypes {

// A nation, with the colours its cricketers wear on their cards.
struct Nationality {
    std::string id;
    std::string name;
    std::string shirtColor;
    std::string hatColor;
};

class SheetNationality : public Sheet<Nationality> {
public:
    using Sheet::Sheet;

    const Nationality& None() const { return Get("none"); }
};

} // namespace luminars::ZBDataTypes
