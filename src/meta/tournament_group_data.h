#pragma once

#include "meta/tournament_match_data.h"
#include "meta/zb_match_result.h"

#include <vector>

namespace luminars {

// A team's standing in its group.
struct TournamentTeamStats {
    int wins = 0;
    int losses = 0;
    int ties = 0;
    int points = 0;
};

// A group of the first stage, or a knockout pairing. A pairing of one team is a bye, or the champion.
struct TournamentGroupData {
    std::string id;
    std::vector<std::shared_ptr<TournamentMatchData>> matches;
    // In order of completion.
    std::vector<ZBMatchResult> matchDatas;
    // The best first.
    std::vector<TournamentTeamData> teams;
    int teamsAdvance = 1;

    void PopulateMatchesAndTeams(const std::vector<const ZBTeam*>& field, int matchesAgainstEachTeam, int advancing,
                                 const ZBTeam* playerTeam);
    void PopulateMatchesAndTeams(std::vector<TournamentTeamData> entries, int matchesAgainstEachTeam, int advancing);
    // A round robin, in which repeated meetings go alternately to the back and to the front of the list.
    void PopulateMatches(int matchesAgainstEachTeam);

    // The first undecided fixture, or null.
    std::shared_ptr<TournamentMatchData> GetNextMatch() const;
    bool HasTeam(std::string_view teamId) const;
    // Compares the object, since the fixtures of all knockout pairings share one id.
    bool HasMatch(const TournamentMatchData& fixture) const;
    const ZBMatchResult* FindSummary(const TournamentMatchData& fixture) const;

    void AfterLoad() { std::erase(matches, nullptr); }
    FIELDS(TournamentGroupData, id, matches, matchDatas, teams, teamsAdvance)
};

} // namespace luminars
