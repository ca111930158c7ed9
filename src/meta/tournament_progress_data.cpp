/*
 * Runs the course of a tournament: teams are dealt into groups, results order each group, and the
 * best go on to random pairings until one team is left. `groups`, `currentGroups` and
 * `previousGroups` share group objects, and some lookups tell groups and fixtures apart by
 * address, so a copy of either will not be recognised. The player's group and `currentMatchIndex`
 * together give the next and the previous fixture. A stage has to be played out before
 * GroupProgressToNext, which does not check for undecided fixtures.
 */
#include "meta/tournament_progress_data.h"

#include "core/zb_team.h"
#include "meta/find_pointer.h"
#include "meta/tournament_logic.h"

#include <algorithm>
#include <fmt/format.h>

namespace luminars {

// Expects a fresh object: new groups are appended to `groups`, and neither `previousGroups` nor
// `currentMatchIndex` is reset.
void TournamentProgressData::SetupNewProgress(const ZBTournamentData& definition,
                                              const std::vector<const ZBTeam*>& teams, std::shared_ptr<ZBTeam> myTeam,
                                              int oversPerMatch, ZBMatchData::Difficulty chosenDifficulty)
{
    setup = definition;
    overs = oversPerMatch;
    difficulty = chosenDifficulty;
    playerTeam = std::move(myTeam);

    // The number comes from the backend, and a wild one would make fixtures for ever.
    constexpr int mostMeetings = 10;
    // Only the upper end is limited: 25 becomes 10, while 2 stays 2.
    const int meetings = std::min(setup.groupMatchesAgainstEachTeam, mostMeetings);
    for (const auto& field : TournamentLogic::SplitTeamsIntoGroups(setup.groupCount, teams)) {
        const auto group = std::make_shared<TournamentGroupData>();
        group->id = fmt::format("Group{}", groups.size() + 1);
        group->PopulateMatchesAndTeams(field, meetings, setup.groupWinnerCount, playerTeam.get());
        groups.push_back(group);
    }
    // This copies pointers, not groups, so a result booked in a current group also shows in
    // `groups`.
    currentGroups = groups;
}

std::vector<TournamentProgressData::Stage> TournamentProgressData::GetAllGroupsSoFar() const
{
    auto stages = previousGroups;
    stages.push_back(currentGroups);
    return stages;
}

std::shared_ptr<TournamentGroupData> TournamentProgressData::GetMyGroup() const
{
    if (!playerTeam)
        return nullptr;
    return FindPointer(currentGroups, [&](const TournamentGroupData& group) { return group.HasTeam(playerTeam->id); });
}

std::shared_ptr<TournamentGroupData> TournamentProgressData::GetMyGroup(const TournamentMatchData& fixture) const
{
    return FindPointer(currentGroups, [&](const TournamentGroupData& group) { return group.HasMatch(fixture); });
}

TournamentProgressData::Fixture TournamentProgressData::GetNextMatch() const
{
    const auto group = GetMyGroup();
    // Once every fixture of the group is decided, the index equals their number, and the result is
    // null.
    return group && HasIndex(group->matches, currentMatchIndex) ? group->matches[currentMatchIndex] : nullptr;
}

bool TournamentProgressData::IsMyMatchNext() const
{
    const Fixture next = GetNextMatch();
    return next && IsMyMatch(*next);
}

bool TournamentProgressData::IsMyMatch(const TournamentMatchData& fixture) const
{
    return playerTeam && fixture.InvolvesTeam(*playerTeam);
}

TournamentProgressData::Fixture TournamentProgressData::GetPreviousMatch(const TournamentGroupData& group) const
{
    const int index = std::max(1, currentMatchIndex) - 1;
    return HasIndex(group.matches, index) ? group.matches[index] : nullptr;
}

int TournamentProgressData::GetPrevMatchIndex(bool onlyMine) const
{
    const auto group = GetMyGroup();
    // An index equal to the number of fixtures is still accepted: all are decided then, and the
    // last one is the previous.
    if (!group || currentMatchIndex <= 0 || currentMatchIndex > Count(group->matches))
        return -1;
    int index = currentMatchIndex - 1;
    // With the player in fixtures 0 and 3 and `currentMatchIndex` at 3, the search passes 2 and 1
    // and returns 0. If no earlier fixture is the player's, it runs down to -1.
    while (onlyMine && index >= 0 && !IsMyMatch(*group->matches[index]))
        --index;
    return index;
}

TournamentProgressData::Fixture TournamentProgressData::GetMyPrevMatch() const
{
    const int index = GetPrevMatchIndex(true);
    // An index of 0 or more implies that the player has a group, so GetMyGroup needs no null check
    // here.
    return index >= 0 ? GetMyGroup()->matches[index] : nullptr;
}

const ZBMatchResult* TournamentProgressData::GetMyPrevMatchData() const
{
    const Fixture previous = GetMyPrevMatch();
    return previous ? GetMyGroup()->FindSummary(*previous) : nullptr;
}

// The pointer leads into `matchDatas`, and booking another result in that group can invalidate it.
const ZBMatchResult* TournamentProgressData::GetThePreviousMatch() const
{
    const auto group = GetMyGroup();
    return group && !group->matchDatas.empty() ? &group->matchDatas.back() : nullptr;
}

const ZBMatchResult* TournamentProgressData::GetMatchData(const TournamentMatchData& fixture) const
{
    // Searching `groups` works in the knockout stages too, because it keeps the group stage after
    // `currentGroups` has moved on.
    const auto group = FindPointer(groups, [&](const TournamentGroupData& each) { return each.HasMatch(fixture); });
    return group ? group->FindSummary(fixture) : nullptr;
}

TournamentTeamStats TournamentProgressData::GetTeamStats(const TournamentGroupData& group,
                                                         const TournamentTeamData& team) const
{
    TournamentTeamStats stats;
    for (const Fixture& fixture : group.matches) {
        if (!fixture->IsDecided() || !fixture->InvolvesTeam(team))
            continue;
        if (fixture->result == TournamentMatchWinner::Tie)
            ++stats.ties;
        else if (fixture->GetWinner().IsTeam(team))
            ++stats.wins;
        else
            ++stats.losses;
    }
    // The sum is made in double, so that large point values cannot overflow an int on the way. Two
    // wins and a tie, at 2 points per win and 1 per tie, give 5.
    const auto pointsFor = [](int results, int each) { return static_cast<double>(results) * each; };
    stats.points = ToInt(pointsFor(stats.wins, setup.pointsPerWin) + pointsFor(stats.losses, setup.pointsPerLoss) +
                         pointsFor(stats.ties, setup.pointsPerTie));
    return stats;
}

void TournamentProgressData::SortGroupByPoints(TournamentGroupData& group) const
{
    // A pairing goes by its one fixture, so that the team reported as the winner advances even after a tie.
    const bool isPairing = std::ranges::none_of(groups, [&](const auto& first) { return first.get() == &group; });
    if (isPairing && group.matches.size() == 1 && group.matches[0]->IsDecided()) {
        // The reference leads into the fixture and not into `group.teams`, so it keeps its value
        // while the partition moves the entries.
        const TournamentTeamData& winner = group.matches[0]->GetWinner();
        std::ranges::stable_partition(group.teams, [&](const TournamentTeamData& team) { return team.IsTeam(winner); });
        return;
    }

    // The points are worked out once per team beforehand, since the sort asks for them repeatedly.
    std::map<std::string, int> points;
    for (const TournamentTeamData& team : group.teams)
        points[team.teamId] = GetTeamStats(group, team).points;
    std::ranges::stable_sort(group.teams, std::greater(),
                             [&](const TournamentTeamData& team) { return points[team.teamId]; });
}

bool TournamentProgressData::IsTournamentComplete() const
{
    // One remaining group is not enough, as it may be the last pairing. The champion stands alone
    // only after a further GroupProgressToNext.
    return currentGroups.size() == 1 && currentGroups[0]->teams.size() == 1;
}

const TournamentTeamData* TournamentProgressData::GetWinner() const
{
    return currentGroups.empty() || currentGroups[0]->teams.empty() ? nullptr : &currentGroups[0]->teams[0];
}

bool TournamentProgressData::DidPlayerWinTournament() const
{
    // The order matters: a complete tournament has a team in its first group, so GetWinner is not
    // null here.
    return IsTournamentComplete() && playerTeam && GetWinner()->IsTeam(*playerTeam);
}

void TournamentProgressData::GroupProgressToNext()
{
    if (IsTournamentComplete())
        return;

    std::vector<TournamentTeamData> advancing;
    for (const auto& group : currentGroups) {
        SortGroupByPoints(*group);
        // At least one team advances, and no more than the group has: a `teamsAdvance` of 0 counts
        // as 1, and 6 in a group of 4 counts as 4.
        const int count = std::min(std::max(1, group->teamsAdvance), Count(group->teams));
        advancing.insert(advancing.end(), group->teams.begin(), group->teams.begin() + count);
    }
    if (advancing.empty())
        return;

    Stage next;
    // Half the teams, rounded up, is the number of pairings: 5 teams make 3, dealt as 2, 2 and 1.
    // A single team gets a group to itself, which is what IsTournamentComplete looks for.
    for (auto& pair : TournamentLogic::SplitTeamsIntoGroups((Count(advancing) + 1) / 2, advancing)) {
        const auto group = std::make_shared<TournamentGroupData>();
        group->id = advancing.size() == 1 ? "Final" : "Round 2";
        group->PopulateMatchesAndTeams(std::move(pair), 1, 1);
        next.push_back(group);
    }
    // The finished stage goes to the back of the list, so the group stage stays at the front,
    // where AfterLoad looks for it.
    previousGroups.push_back(std::exchange(currentGroups, std::move(next)));
    currentMatchIndex = 0;
}

// Null entries go first, because the other methods dereference groups unchecked. Pointing `groups`
// at the played objects then restores the sharing that the address comparisons in
// SortGroupByPoints and GetMatchData need.
void TournamentProgressData::AfterLoad()
{
    std::erase(groups, nullptr);
    std::erase(currentGroups, nullptr);
    for (Stage& stage : previousGroups)
        std::erase(stage, nullptr);
    // A save without shared objects holds the group stage twice, and the copy that is played counts.
    groups = IsKnockoutStages() ? previousGroups.front() : currentGroups;
    // The position is derived from the results again, whatever the save held.
    UpdateMatchIndex();
}

void TournamentProgressData::UpdateMatchIndex()
{
    const auto group = GetMyGroup();
    currentMatchIndex = 0;
    // Fixtures simulated ahead of time are skipped: with 0, 1 and 3 decided the index is 2, and
    // once 2 is decided it becomes 4.
    while (group && HasIndex(group->matches, currentMatchIndex) && group->matches[currentMatchIndex]->IsDecided())
        ++currentMatchIndex;
}

} // namespace luminars
