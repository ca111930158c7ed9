/*
 * Sets up a group's teams and fixtures, and answers questions about them. Populating stores the
 * teams first and then pairs them off, and the order of the resulting list is the order of play.
 * Results are kept in a separate list and are found through the fixture's id.
 */
#include "meta/tournament_group_data.h"

#include "core/zb_team.h"
#include "engine/base/maths.h"
#include "meta/find_pointer.h"

#include <algorithm>
#include <fmt/format.h>

namespace luminars {

// Turns plain teams into entries, marking the player's by id. With a null playerTeam no entry is
// marked.
void TournamentGroupData::PopulateMatchesAndTeams(const std::vector<const ZBTeam*>& field, int matchesAgainstEachTeam,
                                                  int advancing, const ZBTeam* playerTeam)
{
    std::vector<TournamentTeamData> entries;
    for (const ZBTeam* team : field)
        entries.emplace_back(team->id, playerTeam && team->id == playerTeam->id);
    PopulateMatchesAndTeams(std::move(entries), matchesAgainstEachTeam, advancing);
}

void TournamentGroupData::PopulateMatchesAndTeams(std::vector<TournamentTeamData> entries, int matchesAgainstEachTeam,
                                                  int advancing)
{
    teams = std::move(entries);
    teamsAdvance = advancing;
    PopulateMatches(matchesAgainstEachTeam);
}

// Each pair meets the given number of times, so 4 teams meeting twice make 12 matches. Earlier
// fixtures are discarded.
void TournamentGroupData::PopulateMatches(int matchesAgainstEachTeam)
{
    matches.clear();
    for (size_t home = 0; home < teams.size(); ++home) {
        for (size_t away = home + 1; away < teams.size(); ++away) {
            for (int meeting = 0; meeting < matchesAgainstEachTeam; ++meeting) {
                // The id takes the list's size before the insertion, so it is unique in the group
                // but does not give the position.
                const TournamentMatchData fixture{fmt::format("{}_{}", id, matches.size()), teams[home], teams[away]};
                // Every second meeting goes to the front, which spreads a pair's meetings apart.
                // For three teams meeting twice, the ids end in 5, 3, 1, 0, 2, 4 from front to
                // back.
                matches.insert(meeting % 2 == 0 ? matches.end() : matches.begin(),
                               std::make_shared<TournamentMatchData>(fixture));
            }
        }
    }
}

std::shared_ptr<TournamentMatchData> TournamentGroupData::GetNextMatch() const
{
    // Null once all are decided. The caller shares the group's own object, so a change to it shows
    // here.
    return FindPointer(matches, [](const TournamentMatchData& fixture) { return !fixture.IsDecided(); });
}

bool TournamentGroupData::HasTeam(std::string_view teamId) const
{
    return std::ranges::any_of(teams, [teamId](const TournamentTeamData& team) { return team.IsTeam(teamId); });
}

bool TournamentGroupData::HasMatch(const TournamentMatchData& fixture) const
{
    // Compares addresses, so a copy with the same id does not count.
    return std::ranges::any_of(matches, [&](const auto& own) { return own.get() == &fixture; });
}

const ZBMatchResult* TournamentGroupData::FindSummary(const TournamentMatchData& fixture) const
{
    const auto summary = std::ranges::find(matchDatas, fixture.id, &ZBMatchResult::id);
    // Points into the list of results, so it must not be kept across a change to that list.
    return summary != matchDatas.end() ? &*summary : nullptr;
}

} // namespace luminars
