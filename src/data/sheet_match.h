#pragma once

#include "core/zb_data.h"
#include "match/zb_match_data.h"

namespace luminars::ZBDataTypes {

// A built-in match. To change one for a launch, take DownloadMatchData::MakeCopyOfMatchData.
struct Match : ZBMatchData {
    float randomizeDifficultyMin = 0;
    float randomizeDifficultyMax = 0;
};

// Tournament templates, trophy-league matches, the first match, the series, event matches and one co-op match.
class SheetMatch : public Sheet<Match> {
public:
    using Sheet::Sheet;

    const Match& Tournament_2() const { return Get("Tournament_2"); }
    const Match& Tournament_5() const { return Get("Tournament_5"); }
    const Match& Tournament_10() const { return Get("Tournament_10"); }
    const Match& Tournament_20() const { return Get("Tournament_20"); }
    const Match& Tournament_50() const { return Get("Tournament_50"); }
    const Match& TrophyMatch_00() const { return Get("TrophyMatch_00"); }
    const Match& TrophyMatch_01() const { return Get("TrophyMatch_01"); }
    const Match& Tutorial_01() const { return Get("Tutorial_01"); }

    // A level or step past the last one gives the last one's match.
    const Match& TrophyMatch(int level) const;
    const Match& Quickmatch(int step) const;
};

} // namespace luminars::ZBDataTypes
