/*
 * Works out rounds of equal length that follow one another, by whole-number arithmetic on ticks.
 * At builds round zero and lets Later shift it by the count of lengths that have passed, so both
 * keep to one formula.
 */
#include "content/rotation.h"

#include <algorithm>
#include <fmt/format.h>

namespace luminars::content {

// Ticks are counted from a Monday.
Round Round::At(DateTime now, int weeks, int shiftDays)
{
    const int64_t length = weeks * 7 * TimeSpan::ticksPerDay;
    const int64_t first = shiftDays * TimeSpan::ticksPerDay;
    return Round{0, {first}, {first + length}}.Later(static_cast<int>((now.ticks - first) / length));
}

Round Round::Later(int rounds) const
{
    const TimeSpan shift{(end - start).ticks * rounds};
    // Only the number stops at zero; the dates still move back.
    return {std::max<int64_t>(number + rounds, 0), start + shift, end + shift};
}

std::string Round::IdFor(std::string_view themeId) const
{
    return fmt::format("{}.{}", themeId, start.ToString("yyyyMMdd"));
}

float Round::Progress(DateTime now) const
{
    return static_cast<float>(std::clamp((now - start).TotalDays() / (end - start).TotalDays(), 0.0, 1.0));
}

std::string_view ThemeIdOf(std::string_view roundId)
{
    return roundId.substr(0, roundId.find('.'));
}

} // namespace luminars::content
