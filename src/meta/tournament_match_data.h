#pragma once

#include "engine/base/enums.h"
#include "meta/tournament_team_data.h"

namespace luminars {

enum class TournamentMatchWinner { Undecided, TeamA, TeamB, Tie };
NAMED_ENUM(TournamentMatchWinner, Undecided, TeamA, TeamB, Tie)

// A fixture of a tournament.
struct TournamentMatchData {
    // The group's id and a number. It is unique only within the group.
    std::string id;
    TournamentTeamData teamA;
    TournamentTeamData teamB;
    TournamentMatchWinner result = TournamentMatchWinner::Undecided;

    bool IsDecided() const { return result != TournamentMatchWinner::Undecided; }
    // Team B unless team A has won.
    const TournamentTeamData& GetWinner() const { return result == TournamentMatchWinner::TeamA ? teamA : teamB; }

    // Takes a team, its entry or its id.
    template <class Team>
    bool InvolvesTeam(const Team& team) const
    {
        return teamA.IsTeam(team) || teamB.IsTeam(team);
    }

    FIELDS(TournamentMatchData, id, teamA, teamB, result)
};

} // namespace luminars
