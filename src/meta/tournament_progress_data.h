#pragma once

#include "meta/tournament_group_data.h"
#include "meta/zb_tournament_data.h"

namespace luminars {

class ZBMatch;

// A running tournament. The player plays the fixtures of their own team; all others are simulated.
class TournamentProgressData {
public:
    using Fixture = std::shared_ptr<TournamentMatchData>;
    using Stage = std::vector<std::shared_ptr<TournamentGroupData>>;

    ZBTournamentData setup;
    // The group stage. It shares its groups with `currentGroups`, and later with the first of `previousGroups`.
    Stage groups;
    // Finished stages, oldest first.
    std::vector<Stage> previousGroups;
    Stage currentGroups;
    std::shared_ptr<ZBTeam> playerTeam;
    // The position of the next fixture in the player's group.
    int currentMatchIndex = 0;
    int overs = 0;
    ZBMatchData::Difficulty difficulty = ZBMatchData::Difficulty::Medium;

    // Deals the teams into groups at random.
    void SetupNewProgress(const ZBTournamentData& definition, const std::vector<const ZBTeam*>& teams,
                          std::shared_ptr<ZBTeam> myTeam, int oversPerMatch, ZBMatchData::Difficulty chosenDifficulty);

    const Stage& GetCurrentGroups() const { return currentGroups; }
    std::vector<Stage> GetAllGroupsSoFar() const;
    // Null once the player is out.
    std::shared_ptr<TournamentGroupData> GetMyGroup() const;
    // The current group that holds this very fixture.
    std::shared_ptr<TournamentGroupData> GetMyGroup(const TournamentMatchData& fixture) const;

    // The next fixture of the player's group, whoever plays it.
    Fixture GetNextMatch() const;
    bool IsMyMatchNext() const;
    bool IsMyMatch(const TournamentMatchData& fixture) const;
    Fixture GetPreviousMatch(const TournamentGroupData& group) const;
    // A position in the player's group, or -1.
    int GetPrevMatchIndex(bool onlyMine) const;
    Fixture GetMyPrevMatch() const;
    const ZBMatchResult* GetMyPrevMatchData() const;
    const ZBMatchResult* GetThePreviousMatch() const;
    // The summary of a fixture of the group stage.
    const ZBMatchResult* GetMatchData(const TournamentMatchData& fixture) const;

    TournamentTeamStats GetTeamStats(const TournamentGroupData& group, const TournamentTeamData& team) const;
    // Teams on equal points keep their order. In a knockout pairing the winner comes first.
    void SortGroupByPoints(TournamentGroupData& group) const;

    bool IsKnockoutStages() const { return !previousGroups.empty(); }
    bool IsTournamentComplete() const;
    // The leader of the first current group.
    const TournamentTeamData* GetWinner() const;
    bool DidPlayerWinTournament() const;
    // Pairs the advancing teams at random. An odd one out gets a bye.
    void GroupProgressToNext();

    std::shared_ptr<ZBMatchData> CreateMatchData(const TournamentMatchData& fixture) const;
    // Null when the fixture cannot be played, because a team is unknown.
    std::shared_ptr<ZBMatch> PrepareMatch(const TournamentMatchData& fixture) const;
    // Books the result, once. The caller saves.
    void CompleteMatch(TournamentMatchData& fixture, const ZBMatch& match);
    void SimulateCompletedMatch(TournamentMatchData& fixture);
    // Simulates what is left of the stage, apart from the next fixture and the player's own. False if that is nothing.
    bool SimulateAllCurrentGroups();
    static ZBMatchResult GetMatchResultFromMatch(const ZBMatch& match);

    void AfterLoad();

private:
    void Book(TournamentMatchData& fixture, TournamentMatchWinner result, ZBMatchResult summary);
    // Moves the position to the first undecided fixture of the player's group.
    void UpdateMatchIndex();

    FIELDS(TournamentProgressData, setup, groups, previousGroups, currentGroups, playerTeam, currentMatchIndex, overs,
           difficulty)
};

} // namespace luminars
