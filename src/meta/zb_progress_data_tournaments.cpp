/*
 * Runs the player's tournaments from start to archive. A running one sits in currentTournaments
 * and is found by the id in its setup; FinishTournament turns it into a summary in
 * finishedTournaments, from which access to later tournaments and the list of wins are answered.
 * Nothing here saves, so that is left to the caller.
 */
#include "core/zb_progress_data.h"

#include "engine/base/log.h"
#include "engine/base/maths.h"
#include "meta/find_pointer.h"
#include "meta/zb_special_event.h"

#include <algorithm>

namespace luminars {

// There is one run per tournament id. While it lasts, the teams, overs and difficulty passed in
// are ignored and the existing progress is returned.
std::shared_ptr<TournamentProgressData> ZBProgressData::StartTournament(const ZBTournamentData& definition,
                                                                        const std::vector<const ZBTeam*>& teams,
                                                                        std::shared_ptr<ZBTeam> myTeam, int overs,
                                                                        ZBMatchData::Difficulty difficulty)
{
    if (auto running = GetCurrentTournament(definition))
        return running;
    const auto progress = std::make_shared<TournamentProgressData>();
    progress->SetupNewProgress(definition, teams, std::move(myTeam), overs, difficulty);
    currentTournaments.push_back(progress);
    return progress;
}

std::shared_ptr<TournamentProgressData> ZBProgressData::GetCurrentTournament(std::string_view tournamentId) const
{
    return FindPointer(currentTournaments,
                       [&](const TournamentProgressData& progress) { return progress.setup.id == tournamentId; });
}

std::shared_ptr<TournamentProgressData> ZBProgressData::GetCurrentTournament(const ZBTournamentData& definition) const
{
    return GetCurrentTournament(definition.id);
}

// A tournament match carries the tournament's id in its seriesID field.
std::shared_ptr<TournamentProgressData> ZBProgressData::GetCurrentTournament(const ZBMatchData& matchData) const
{
    return GetCurrentTournament(matchData.seriesID);
}

// A result counts only for the fixture the tournament is waiting for. One that arrives twice,
// after the next fixture has moved on, is logged and leaves the progress as it was.
void ZBProgressData::CompleteTournamentMatch(const TournamentMatchData& fixture, const ZBMatch& match,
                                             const ZBMatchData& matchData)
{
    const auto tournament = GetCurrentTournament(matchData);
    const auto next = tournament ? tournament->GetNextMatch() : nullptr;
    // Every knockout round has the same fixture id, so the teams must agree as well.
    if (next && next->id == fixture.id && next->teamA.IsTeam(fixture.teamA) && next->teamB.IsTeam(fixture.teamB))
        tournament->CompleteMatch(*next, match);
    else
        Log::Warning("The fixture {} is not the next one of {}", fixture.id, matchData.seriesID);
}

// The argument only supplies the id; the summary is built from the record in the list. A second
// call finds nothing running and returns false, so a run is not archived twice.
bool ZBProgressData::FinishTournament(const TournamentProgressData& progress)
{
    const auto running = GetCurrentTournament(progress.setup);
    if (!running)
        return false;
    finishedTournaments.push_back(TournamentCompleteData::From(*running));
    // The local pointer keeps the record alive and gives erase a value that does not change while
    // the list shifts.
    std::erase(currentTournaments, running);
    return true;
}

void ZBProgressData::RemoveTournament(const TournamentProgressData& progress)
{
    std::erase(currentTournaments, GetCurrentTournament(progress.setup));
}

// The date is tested first, so a current or future event never loses its tournament. True means
// that a run was really removed, not merely that the event is over.
bool ZBProgressData::CheckHasTournamentExpired(const ZBSpecialEvent& evt)
{
    return !evt.IsCurrentOrFuture() && std::erase(currentTournaments, GetCurrentTournament(evt.tournamentData)) > 0;
}

bool ZBProgressData::HasFinishedTournament(std::string_view tournamentId) const
{
    return std::ranges::any_of(
        finishedTournaments, [&](const TournamentCompleteData& record) { return record.tournamentID == tournamentId; });
}

bool ZBProgressData::CanAccessTournament(const ZBTournamentData& definition) const
{
    return definition.requiredTournamentID.empty() || HasFinishedTournament(definition.requiredTournamentID);
}

std::vector<TournamentCompleteData> ZBProgressData::GetWonTournaments() const
{
    std::vector<TournamentCompleteData> won;
    std::ranges::copy_if(finishedTournaments, std::back_inserter(won), &TournamentCompleteData::didWin);
    return won;
}

// Holds one entry per win, so a team that won twice appears twice.
std::vector<std::string> ZBProgressData::GetTeamsWonTournamentWith(const ZBTournamentData& definition) const
{
    std::vector<std::string> teamIds;
    for (const TournamentCompleteData& record : finishedTournaments) {
        if (record.didWin && record.tournamentID == definition.id)
            teamIds.push_back(record.teamID);
    }
    return teamIds;
}

} // namespace luminars
