#pragma once

namespace luminars {

struct SaveFile;

// Brings the counters of a damaged save back into range, so that adding to them cannot overflow. A sound save stays
// as it is. A saved match repairs itself as it is read.
void RepairCounters(SaveFile& save);

} // namespace luminars
