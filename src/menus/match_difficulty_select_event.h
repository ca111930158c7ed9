#pragma once

#include "match/zb_match_data.h"

namespace luminars {

// The answer of a difficulty picker.
struct MatchDifficultySelectEvent {
    // Null when the picker has no match.
    std::shared_ptr<ZBMatchData> matchData;
    ZBMatchData::Difficulty difficulty = ZBMatchData::Difficulty::Medium;
};

} // namespace luminars
