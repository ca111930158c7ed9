/*
 * Calling All() on a sheet makes it build its rows.
 */
#include "core/zb_data.h"

#include "data/all_sheets.h"

namespace luminars {

void ZBData::BuildAll()
{
    ForEachSheet([](const char*, const auto& sheet) { sheet.All(); });
}

} // namespace luminars
