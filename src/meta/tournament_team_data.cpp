/*
 * Links a tournament entry, which stores a team's id, to the full team, made on first use and then
 * kept.
 */
#include "meta/tournament_team_data.h"

#include "data/sheet_team.h"
#include "engine/base/log.h"

namespace luminars {

TournamentTeamData::TournamentTeamData(std::string teamId, bool usePlayerTeam)
    : teamId(std::move(teamId)), usePlayerTeam(usePlayerTeam)
{
}

const std::shared_ptr<ZBTeam>& TournamentTeamData::GetTeam() const
{
    if (team)
        return team;
    if (const ZBTeam* row = ZBData::team.Find(teamId)) {
        team = row->Copy();
    } else {
        // Logged once per entry, because the substitute is kept like a real team.
        Log::Error("The tournament team {} is unknown", teamId);
        team = std::make_shared<ZBTeam>(ZBTeam{.id = teamId, .name1 = teamId, .players = {}});
    }
    return team;
}

bool TournamentTeamData::IsTeam(const ZBTeam& other) const
{
    // Only ids are compared, so different copies of a team count as the same.
    return IsTeam(other.id);
}

} // namespace luminars
