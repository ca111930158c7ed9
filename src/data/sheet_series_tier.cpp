/*
 * Lists the six pages of the challenge list; ids count from 1 but indexes from 0, so
 * "SeriesTier_4" has index 3. Icon and pack stay empty.
 */
#include "data/sheet_series_tier.h"

namespace luminars {

using namespace ZBDataTypes;

namespace {

SheetSeriesTier::Rows BuildRows()
{
    return {
        // id, index, name
        {"SeriesTier_1", 0, "Bronze"},     {"SeriesTier_2", 1, "Silver I"}, {"SeriesTier_3", 2, "Silver II"},
        {"SeriesTier_4", 3, "Silver III"}, {"SeriesTier_5", 4, "Gold I"},   {"SeriesTier_6", 5, "Gold II"},
    };
}

} // namespace

constinit const SheetSeriesTier ZBData::seriesTier{BuildRows};

} // namespace luminars
