#pragma once

#include "core/master_cricketer_list.h"
#include "data/sheet_zb_cricketer.h"
#include "services/zb_backend.h"

namespace luminars {

// Serves the built-in roster as the backend's list, as the default content does, and makes its cricketers.
inline void LoadBuiltInRoster()
{
    ZBBackend::cricketersFromServer.clear();
    for (const auto& record : ZBData::zBCricketer)
        ZBBackend::cricketersFromServer.push_back(&record);
    MasterCricketerList::RepopulateCricketers();
}

} // namespace luminars
