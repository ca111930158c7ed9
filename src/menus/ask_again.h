#pragma once

#include "engine/base/clock.h"

#include <cmath>
#include <optional>

namespace luminars {

// What other players do moves on with the clock, so whatever shows it asks the backend again while it is shown: once
// a minute of the clock has passed since the last ask, and at once when the clock jumps, forwards or back. Before the
// first ask it is due.
class AskAgain {
public:
    static constexpr double secondsBetweenAsks = 60;

    // An ask goes out now.
    void Asked() { askedAt = Clock::UtcNow(); }

    bool IsDue() const
    {
        return !askedAt || std::abs((Clock::UtcNow() - *askedAt).TotalSeconds()) >= secondsBetweenAsks;
    }

private:
    std::optional<DateTime> askedAt;
};

} // namespace luminars
