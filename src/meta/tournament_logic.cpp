/*
 * Turns a tournament definition into a running tournament in the player's save data, and finds a
 * running one again. Team ids are first resolved to rows of the team table; the save data then
 * starts the tournament with those rows, and the file is written before the result is returned.
 * Lookups do not save.
 */
#include "meta/tournament_logic.h"

#include "core/zb_main_data.h"
#include "data/sheet_team.h"
#include "engine/base/log.h"
#include "engine/base/reset.h"

namespace luminars {

namespace {

const ResetHook resetHook{[] { TournamentLogic::progress.reset(); }};

} // namespace

std::shared_ptr<TournamentProgressData> TournamentLogic::CreateNewTournament(const ZBTournamentData& tournament,
                                                                             std::shared_ptr<ZBTeam> myTeam, int overs,
                                                                             ZBMatchData::Difficulty difficulty)
{
    std::vector<const ZBTeam*> teams;
    for (const std::string& teamId : tournament.teams) {
        const ZBTeam* team = ZBData::team.Find(teamId);
        // Rows are compared by pointer, so the list A, B, A gives A and B, and the second A is
        // only logged.
        if (team && !Contains(teams, team))
            teams.push_back(team);
        else
            Log::Error("The team {} of the tournament {} is unknown, or listed twice", teamId, tournament.id);
    }
    // Checked before StartTournament, so a definition without known teams starts and saves
    // nothing.
    if (teams.empty()) {
        Log::Error("The tournament {} has no teams", tournament.id);
        return nullptr;
    }

    const auto started =
        ZBMainData::file->progressData.StartTournament(tournament, teams, std::move(myTeam), overs, difficulty);
    ZBMainData::SaveFile();
    return started;
}

std::shared_ptr<TournamentProgressData> TournamentLogic::LoadTournament(const ZBTournamentData& tournament)
{
    return ZBMainData::file->progressData.GetCurrentTournament(tournament);
}

std::shared_ptr<TournamentProgressData> TournamentLogic::GetTourament(const ZBTournamentData& tournament)
{
    return LoadTournament(tournament);
}

} // namespace luminars
