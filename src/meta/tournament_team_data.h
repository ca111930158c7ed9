#pragma once

#include "engine/base/fields.h"

#include <memory>
#include <string>
#include <string_view>

namespace luminars {

struct ZBTeam;

// A team's entry in a tournament.
class TournamentTeamData {
public:
    int runs = 0;
    int wickets = 0;
    std::string teamId;
    // The player leads this team.
    bool usePlayerTeam = false;

    TournamentTeamData() = default;
    explicit TournamentTeamData(std::string teamId, bool usePlayerTeam = false);

    // Made once from the team table. Never null: an id that the table lacks gives a team without players.
    const std::shared_ptr<ZBTeam>& GetTeam() const;

    bool IsTeam(std::string_view id) const { return id == teamId; }
    bool IsTeam(const TournamentTeamData& other) const { return IsTeam(other.teamId); }
    bool IsTeam(const ZBTeam& other) const;

private:
    mutable std::shared_ptr<ZBTeam> team;

    FIELDS(TournamentTeamData, runs, wickets, teamId, usePlayerTeam)
};

} // namespace luminars
