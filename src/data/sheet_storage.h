#pragma once

#include "core/zb_data.h"

#include <string>
#include <string_view>

namespace luminars::ZBDataTypes {

// The folder of the picture catalogue that holds one kind of picture.
struct Storage {
    std::string d;
    std::string path;

    std::string_view Key() const { return d; }
    // The catalogue name of a picture in this folder. Names may come from the backend, so one that is empty, absolute
    // or has ".." in it gives an empty result.
    std::string Picture(std::string_view name) const;
};

class SheetStorage : public Sheet<Storage> {
public:
    using Sheet::Sheet;

    const Storage& Series() const { return Get("Series"); }
    const Storage& Icons() const { return Get("Icons"); }
    const Storage& Cards() const { return Get("Cards"); }
    const Storage& KitPatterns() const { return Get("KitPatterns"); }
    const Storage& Flags() const { return Get("Flags"); }
    const Storage& SeriesLogos() const { return Get("SeriesLogos"); }
    const Storage& TeamLogos() const { return Get("TeamLogos"); }
    const Storage& Sponsors() const { return Get("Sponsors"); }
    const Storage& KitRenders() const { return Get("KitRenders"); }
    const Storage& UpgradeIcons() const { return Get("UpgradeIcons"); }
};

} // namespace luminars::ZBDataTypes
