#pragma once

#include "engine/base/maths.h"
#include "engine/base/random.h"
#include "meta/tournament_progress_data.h"

namespace luminars {

// Starts and finds the player's tournaments.
class TournamentLogic {
public:
    // The tournament whose fixture is being played.
    static inline std::shared_ptr<TournamentProgressData> progress;

    // Saves. Null when the definition has no known team.
    static std::shared_ptr<TournamentProgressData> CreateNewTournament(const ZBTournamentData& tournament,
                                                                       std::shared_ptr<ZBTeam> myTeam, int overs,
                                                                       ZBMatchData::Difficulty difficulty);
    // The running tournament of a definition, or null.
    static std::shared_ptr<TournamentProgressData> LoadTournament(const ZBTournamentData& tournament);
    static std::shared_ptr<TournamentProgressData> GetTourament(const ZBTournamentData& tournament);

    // Deals the teams at random, one to each group in turn. There is at least one group, and none is left empty.
    template <class Team>
    static std::vector<std::vector<Team>> SplitTeamsIntoGroups(int groupCount, std::vector<Team> teams)
    {
        std::vector<std::vector<Team>> groups(std::max(1, std::min(groupCount, Count(teams))));
        Random::Shuffle(teams);
        for (size_t index = 0; index < teams.size(); ++index)
            groups[index % groups.size()].push_back(std::move(teams[index]));
        return groups;
    }
};

} // namespace luminars
