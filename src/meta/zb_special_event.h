#pragma once

#include "engine/base/date_time.h"
#include "match/zb_match_tracker.h"
#include "meta/zb_quickmatch_format.h"
#include "meta/zb_tournament_data.h"

namespace luminars {

// A dated competition that the backend announces: a ladder of quick matches, or a tournament.
struct ZBSpecialEvent {
    std::string id;
    std::string name;
    std::string subtitle;
    std::string howToPlay;
    // This, the two backgrounds and `currency` are names in the picture catalogue.
    std::string logoId;
    ZBMatchTracker::ZBMatchGenre genre{};
    std::string bgId;
    std::string bgVert;
    std::string bgBtnColor;
    std::string bgPanelColor;
    std::string bgPanelColor2;
    std::string bgPanelColor3;
    std::string textColor1;
    std::string textColor2;
    // "yyyy/MM/dd/HH/mm", in UTC.
    std::string start;
    std::string end;
    // The objective that scores a won match, and its filter.
    std::string leaderboard;
    std::string leaderboardFilter;
    // A match's score is added to the event score instead of replacing it.
    bool leaderboardCumulative = true;
    std::string currency;
    ZBQuickmatchFormat format;
    ZBTournamentData tournamentData;

    bool IsTournament() const { return genre == ZBMatchTracker::ZBMatchGenre::Tournament; }

    bool HasReadableDates() const;
    DateTime GetStartTime() const;
    DateTime GetEndTime() const;
    // These three are judged on the estimated server clock.
    bool IsHappeningNow() const;
    bool HasEnded() const;
    // It has not ended, and starts within six days.
    bool IsCurrentOrFuture() const;

    FIELDS(ZBSpecialEvent, id, name, subtitle, howToPlay, logoId, genre, bgId, bgVert, bgBtnColor, bgPanelColor,
           bgPanelColor2, bgPanelColor3, textColor1, textColor2, start, end, leaderboard, leaderboardFilter,
           leaderboardCumulative, currency, format, tournamentData)
};

// Every event that the backend announces.
struct ZBQuickmatchEventDataDownload {
    std::vector<ZBSpecialEvent> events;

    // An event that cannot be read or played is logged and left out.
    static ZBQuickmatchEventDataDownload Parse(std::string_view text);

    FIELDS(ZBQuickmatchEventDataDownload, events)
};

} // namespace luminars
