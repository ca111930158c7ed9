#pragma once

#include "engine/base/random.h"
#include "match/zb_match_data.h"
#include "match/zb_match_participant.h"
#include "meta/zb_trophies_progress_data.h"

namespace luminars {

// The made-up player who owns the other side of a league or event match.
inline ZBMatchParticipant MakeSimulatedRival(const ZBMatchData& matchData, int trophies)
{
    constexpr int firstNumber = 105301;
    constexpr int numberLimit = 9382412;
    return {
        .id = "4470tmhvk",
        .displayName = "p" + std::to_string(Random::Range(firstNumber, numberLimit)),
        .team = matchData.GetOpponentTeam(),
        .trophies = trophies,
        .level = ZBTrophiesProgressData::GetLevel(trophies),
    };
}

} // namespace luminars
