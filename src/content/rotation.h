#pragma once

#include "engine/base/date_time.h"

#include <span>
#include <string>
#include <string_view>

namespace luminars::content {

// One turn of something that runs back to back for ever, such as the seasons.
struct Round {
    // The round that `now` falls in. Rounds begin at midnight UTC, on a Monday unless shifted by some days.
    static Round At(DateTime now, int weeks, int shiftDays = 0);

    Round Later(int rounds) const;
    // Whose turn it is.
    template <class Theme>
    const Theme& Pick(std::span<const Theme> themes) const
    {
        return themes[number % std::ssize(themes)];
    }
    // The theme's id and the starting date, so no two rounds share one.
    std::string IdFor(std::string_view themeId) const;
    // From 0 at the start to 1 at the end.
    float Progress(DateTime now) const;

    int64_t number = 0;
    DateTime start;
    DateTime end;
};

// The theme's part of a round's id. An id without a date is answered whole.
std::string_view ThemeIdOf(std::string_view roundId);

} // namespace luminars::content
