/*
 * Takes the largest unit that is not zero and shows the next one down beside it, cutting off the
 * rest: 1 hour, 59 minutes and 59 seconds reads "1h 59m".
 */
#include "core/countdown.h"

#include <algorithm>
#include <fmt/format.h>

namespace luminars {

std::string FormatCountdown(TimeSpan left)
{
    left = std::max(left, TimeSpan{});
    if (left.Days() > 0)
        return fmt::format("{}d {:02}h", left.Days(), left.Hours());
    if (left.Hours() > 0)
        return fmt::format("{}h {:02}m", left.Hours(), left.Minutes());
    if (left.Minutes() > 0)
        return fmt::format("{}m {:02}s", left.Minutes(), left.Seconds());
    return fmt::format("{:02}s", left.Seconds());
}

} // namespace luminars
