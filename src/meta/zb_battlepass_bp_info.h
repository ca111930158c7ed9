#pragma once

#include "engine/base/color.h"
#include "engine/base/date_time.h"
#include "engine/base/fields.h"

#include <string>
#include <vector>

namespace luminars {

// When a season runs, and its colours.
struct ZBBattlepassBPInfo {
    // Also names the season's pass, progress record, pictures and leaderboard.
    std::string id;
    // "yyyy/MM/dd/HH/mm", in UTC.
    std::string startTime;
    std::string endTime;
    std::string bgColorMiddle;
    std::string bgColorEdge;
    std::string bgColorStars;

    // A season without readable dates is never current and never comes next.
    bool HasReadableDates() const;
    DateTime GetStartTime() const;
    DateTime GetEndTime() const;
    DateTime GetDateFromIndex(int dayIndex) const { return GetStartTime().AddDays(dayIndex); }

    Color GetBgMiddleColor() const;
    Color GetBgEdgeColor() const;
    Color GetBgStarsColor() const;

    FIELDS(ZBBattlepassBPInfo, id, startTime, endTime, bgColorMiddle, bgColorEdge, bgColorStars)
};

// The seasons that the backend announces.
struct ZBBattlepassEventInfo {
    std::vector<ZBBattlepassBPInfo> seasons;

    FIELDS(ZBBattlepassEventInfo, seasons)
};

} // namespace luminars
