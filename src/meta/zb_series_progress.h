#pragma once

#include "engine/base/fields.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace luminars {

class ZBMatch;
struct ZBMatchData;
struct ZBSeries;

// The player's progress in one series. A record whose series is unknown has no matches and is never complete.
class ZBSeriesProgress {
public:
    std::string id;
    // The matches below this index have been won.
    int nextMatchIndex = 0;
    // The prize was claimed.
    bool did = false;
    // For a match's index, the positions of the star requirements met.
    std::map<int, std::vector<int>> starsEarned;

    ZBSeriesProgress() = default;
    explicit ZBSeriesProgress(const ZBSeries& series);

    const ZBSeries* GetSeries() const;

    int GetStarsEarned() const;
    std::vector<int> GetStars(const ZBMatchData& match) const;
    // From 0 to 1.
    float CompletionPercent() const;
    float CompletionPercentStars() const;
    std::string SeriesCompletionString() const;

    bool IsMatchComplete(const ZBMatchData& match) const;
    // Null when all are won.
    const ZBMatchData* GetNextMatch() const;
    bool IsSeriesComplete() const;
    bool CanPlayMatch(const ZBMatchData& match) const;
    const ZBMatchData* FindMatchDataByMatch(const ZBMatch& match) const;
    // Books a win and its stars. True when that opened the next match.
    bool SetMatchComplete(const ZBMatch& match);

    bool IsPrizeClaimed() const { return did; }
    // True the first time. The caller grants the series' rewards and saves.
    bool ClaimPrize();

private:
    std::vector<const ZBMatchData*> GetMatches() const;
    // -1 for a match of another series.
    int IndexOf(std::string_view matchId) const;

    FIELDS(ZBSeriesProgress, id, nextMatchIndex, did, starsEarned)
};

} // namespace luminars
