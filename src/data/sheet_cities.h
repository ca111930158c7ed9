#pragma once

#include "core/zb_city.h"
#include "core/zb_data.h"

namespace luminars::ZBDataTypes {

// A city that a club can be based in. Its `id` is the name shown.
struct Cities : ZBCity {};

// A city's accessor is its name in camel case, without hyphens and apostrophes: "Port of Spain" gives portOfSpain,
// "Saint George's" saintGeorges and "Ras-al-Khaimah" rasalKhaimah.
std::vector<std::string> CityAccessorNames(const std::vector<std::string_view>& keys);

class SheetCities : public Sheet<Cities> {
public:
    constexpr explicit SheetCities(Rows (*build)()) : Sheet(build, CityAccessorNames) {}
};

} // namespace luminars::ZBDataTypes
