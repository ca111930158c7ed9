#pragma once

#include "meta/tournament_progress_data.h"

#include <functional>

namespace luminars {

// One move in a tournament, as its screen makes them: the player's fixture if it is next, else a round of other teams'
// fixtures, else the rest of the stage, else the next stage.
inline void AdvanceTournament(TournamentProgressData& tournament,
                              const std::function<void(TournamentMatchData&)>& playOwnFixture)
{
    const auto next = tournament.GetNextMatch();
    if (!next) {
        if (!tournament.SimulateAllCurrentGroups())
            tournament.GroupProgressToNext();
    } else if (tournament.IsMyMatchNext()) {
        playOwnFixture(*next);
    } else {
        for (const auto& group : tournament.GetCurrentGroups()) {
            if (const auto fixture = group->GetNextMatch())
                tournament.SimulateCompletedMatch(*fixture);
        }
    }
}

} // namespace luminars
