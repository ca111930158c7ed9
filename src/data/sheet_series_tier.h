#pragma once

#include "core/zb_data.h"

#include <string>

namespace luminars::ZBDataTypes {

// A page of the challenge list.
struct SeriesTier {
    std::string id;
    int index = 0;
    std::string name;
    std::string tierIcon;
    std::string packID;
};

class SheetSeriesTier : public Sheet<SeriesTier> {
public:
    using Sheet::Sheet;
};

} // namespace luminars::ZBDataTypes
