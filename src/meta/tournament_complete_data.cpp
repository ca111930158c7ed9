/*
 * Copies what should outlast a tournament out of its progress, so that the record can be kept
 * without it.
 */
#include "meta/tournament_complete_data.h"

#include "core/zb_team.h"
#include "meta/tournament_progress_data.h"

namespace luminars {

TournamentCompleteData TournamentCompleteData::From(const TournamentProgressData& progress)
{
    // Without a player's team the id is left empty.
    return {
        .tournamentID = progress.setup.id,
        .teamID = progress.playerTeam ? progress.playerTeam->id : "",
        .overs = progress.overs,
        .difficulty = progress.difficulty,
        .didWin = progress.DidPlayerWinTournament(),
        .title = progress.setup.title,
    };
}

} // namespace luminars
