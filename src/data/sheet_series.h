#pragma once

#include "core/zb_data.h"
#include "meta/zb_series.h"

namespace luminars::ZBDataTypes {

// A challenge series. Its matches are the rows of the match table that name it.
struct Series : ZBSeries {
    std::string backgroundImage;
};

class SheetSeries : public Sheet<Series> {
public:
    using Sheet::Sheet;

    // The tutorial series.
    const Series& S0101() const { return Get("S0101"); }
};

} // namespace luminars::ZBDataTypes
