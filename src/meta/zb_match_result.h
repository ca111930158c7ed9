#pragma once

#include "engine/base/fields.h"
#include "match/zb_match_data.h"

#include <string>

namespace luminars {

// The summary of a completed fixture, from which the tournament's news is written.
struct ZBMatchResult {
    // The fixture's id.
    std::string id;
    // The ids of the winning and of the losing team.
    std::string teamA;
    std::string teamB;
    std::string playerOfMatchName;
    std::string playerOfMatchStat;
    // The best player of the winning and of the losing team.
    std::string teamAPlayer;
    std::string teamBPlayer;
    ZBMatchData::ZBMatchResult result = ZBMatchData::ZBMatchResult::Unresolved;

    FIELDS(ZBMatchResult, id, teamA, teamB, playerOfMatchName, playerOfMatchStat, teamAPlayer, teamBPlayer, result)
};

} // namespace luminars
