#pragma once

#include "engine/base/maths.h"

namespace luminars {

// No match comes near this many runs or balls, and sums of such numbers cannot overflow.
inline constexpr int maxSavedCount = 1'000'000;

// Brings counters read from a damaged save back into range.
template <class... Counters>
void RepairCounts(Counters&... counters)
{
    ((counters = Clamp(counters, 0, maxSavedCount)), ...);
}

} // namespace luminars
