/*
 * Finds the session that a time falls in, and when the next one starts, by whole division of
 * ticks.
 */
#include "meta/session_clock.h"

#include "services/zb_server_settings.h"

#include <algorithm>

namespace luminars {

// A negative setting counts as zero, which the methods below check before they divide.
SessionClock::SessionClock(std::string_view hoursSetting)
    : length(TimeSpan::FromHours(std::max(0, ZBServerSettings::GetInt(hoursSetting))))
{
}

int64_t SessionClock::NumberAt(DateTime time) const
{
    return length.ticks > 0 ? time.ticks / length.ticks : 0;
}

DateTime SessionClock::NextStart(DateTime time) const
{
    // With sessions of 8 hours, 13:00 lies in the one from 08:00, so the next starts at 16:00.
    return length.ticks > 0 ? DateTime{NumberAt(time) * length.ticks} + length : time;
}

} // namespace luminars
