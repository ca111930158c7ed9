#pragma once

#include "engine/base/enums.h"
#include "match/squad_requirements.h"
#include "meta/zb_reward.h"

#include <optional>
#include <string_view>

namespace luminars {

struct ZBPack;
struct ZBTeam;

namespace ZBDataTypes {
struct StarRequirements;
}

// A match before it is played: its length, target, opponent, objectives, rewards and cost.
struct ZBMatchData : SquadRequirements {
    enum class eMatchType { aITargetChase, coopPartnership, pvpHighestScore, slogFest, fullMatch };
    NESTED_ENUM(eMatchType, aITargetChase, coopPartnership, pvpHighestScore, slogFest, fullMatch)

    enum class Difficulty { Easy, Medium, Hard, Harder };
    NESTED_ENUM(Difficulty, Easy, Medium, Hard, Harder)

    enum class eOnlineType { offline, online };
    NESTED_ENUM(eOnlineType, offline, online)

    enum class ZBMatchResult {
        Unresolved,
        BattingTeamWon,
        BowlingTeamWon,
        Tie,
        Team1Won,
        Team2Won,
        Team1Forfeit,
        Team2Forfeit,
        SlogfestComplete,
        SlogfestForfeit,
    };
    NESTED_ENUM(ZBMatchResult, Unresolved, BattingTeamWon, BowlingTeamWon, Tie, Team1Won, Team2Won, Team1Forfeit,
                Team2Forfeit, SlogfestComplete, SlogfestForfeit)

    // One entry of `reqStar`, taken apart.
    struct StarObjective {
        const ZBDataTypes::StarRequirements* requirement = nullptr;
        std::string filter;
    };

    // Values of `opponentTeamID` that name no team: a side made up for the match, and one not collected yet.
    static constexpr const char* randomOpponent = "Random";
    static constexpr const char* uncollectedOpponent = "RandomNotYou";

    std::string id;
    std::string matchTitle;
    std::string subtitle;
    // The series or tournament the match belongs to.
    std::string seriesID;
    // The stamina levels of a made-up opponent. The upper bound is left out.
    int opponentMinUpgrades = 0;
    int opponentMaxUpgrades = 0;
    int reqLevel = 0;
    std::string rewardPack;
    Difficulty difficulty = Difficulty::Medium;
    int costEnergy = 0;
    int rewardXP = 0;
    int rewardCash = 0;
    int rewardGold = 0;
    int rewardCashLose = 0;
    int rewardBattlepassXPForWin = 0;
    // Each is an objective's id, ';' and its filter, such as "balls;10".
    std::vector<std::string> reqStar;
    // Before the difficulty scales it.
    int target = 0;
    int balls = 0;
    std::string opponentTeamID;
    // The side the player must play with in place of the squad.
    std::string overrideMyTeamID;
    bool isPlayerBatting = true;
    // The collections, separated by ',', that an uncollected opponent comes from.
    std::string requiredTeams;
    // Whether `overrideMyTeamID` means the player's collected version of that team.
    bool overrideTeamCollection = false;
    int opponentOverall = 0;
    eOnlineType onlineType = eOnlineType::online;
    eMatchType matchType = eMatchType::aITargetChase;
    ZBMatchResult matchResult = ZBMatchResult::Unresolved;
    bool useConfidence = false;
    int runsPerWicket = 0;

    // Made by the first GetRewards, whose result it keeps for every later call; a series read from JSON lists its
    // matches' rewards here outright. Not saved.
    mutable std::optional<std::vector<ZBReward>> rewards;
    // Kept, on a table row too, so that whoever asks meets the same opponent. Not saved.
    mutable std::shared_ptr<ZBTeam> createdOpponentTeam;

    static std::string_view MatchTypeString(eMatchType type);

    // The opponent's name when there is no title.
    std::string GetMatchTitle() const;
    int GetSquadRequirement() const;

    int GetTargetByDifficulty() const;
    int GetBallsByDifficulty() const { return balls; }
    int GetOpponentOverallByDifficulty() const;

    // Never null, and never a table's own row.
    std::shared_ptr<ZBTeam> GetOpponentTeam() const;
    // These two make a new side on every call.
    std::shared_ptr<ZBTeam> GetRandomlyGeneratedTeam() const;
    std::shared_ptr<ZBTeam> GetOpponentTeamNotMe() const;

    bool IsOverridingMyTeam() const;
    bool IsUsingTeamCollection() const { return overrideTeamCollection; }

    // Nothing, and an empty text, for a star that is not there or cannot be read.
    std::optional<StarObjective> GetStarObjective(int starIndex) const;
    std::string GetStarRequirements(int starIndex) const;

    bool HasRewardPack() const { return !rewardPack.empty(); }
    const ZBPack* GetRewardPack() const;
    // The amounts to show for a result, fixed by the first call whatever later calls ask. They are paid by opening
    // GetMatchRewardPack, which is null without its template.
    std::vector<ZBReward> GetRewards(bool didWin) const;
    const ZBPack* GetMatchRewardPack(bool didWin) const;

    DERIVED_FIELDS(ZBMatchData, SquadRequirements, id, matchTitle, subtitle, seriesID, opponentMinUpgrades,
                   opponentMaxUpgrades, reqLevel, rewardPack, difficulty, costEnergy, rewardXP, rewardCash, rewardGold,
                   rewardCashLose, rewardBattlepassXPForWin, reqStar, target, balls, opponentTeamID, overrideMyTeamID,
                   isPlayerBatting, requiredTeams, overrideTeamCollection, opponentOverall, onlineType, matchType,
                   matchResult, useConfidence, runsPerWicket)
};

} // namespace luminars
