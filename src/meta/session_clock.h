#pragma once

#include "engine/base/date_time.h"

#include <string_view>

namespace luminars {

// Cuts time into sessions of whole hours, counted from the start of the calendar, so that a daily one begins at
// midnight UTC.
class SessionClock {
public:
    // The server setting that holds the number of hours. Without a length there is only session 0.
    explicit SessionClock(std::string_view hoursSetting);

    TimeSpan Length() const { return length; }
    int64_t NumberAt(DateTime time) const;
    // At the very start of a session it is a whole session away.
    DateTime NextStart(DateTime time) const;

private:
    TimeSpan length;
};

} // namespace luminars
