#pragma once

#include "engine/base/date_time.h"

#include <string>

namespace luminars {

// The two largest units of a wait: "2d 05h", "5h 07m", "3m 04s" or "09s". A wait that is over reads "00s".
std::string FormatCountdown(TimeSpan left);

} // namespace luminars
