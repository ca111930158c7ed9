#pragma once

#include "match/inning.h"
#include "match/zb_match_data.h"
#include "match/zb_match_participant.h"

#include <functional>
#include <variant>

namespace luminars {

struct ZBQuest;

// A match being played. DownloadMatchData makes one, and it is held as a shared_ptr.
//
// A ball is recorded in this order: StartBallPlacement as it is bowled; PlayBall once it is dead; Bowled, CaughtOut or
// RunOut for a wicket; IsMatchOver(won, lost); ChangeBowler on the bowling side at the end of an over; CheckNextBatter.
//
// The factory and the tracker's saved record only hand out matches that are playable (see IsPlayable), and everything
// here that concerns "the current innings" relies on that.
class ZBMatch {
public:
    using Type = ZBMatchData::eMatchType;
    using Result = ZBMatchData::ZBMatchResult;
    using BallResult = ZBBallData::BallResult;
    using PlayerOfTheMatch = std::variant<std::monostate, const ZBBatter*, const ZBBowler*>;

    static constexpr int headToHeadRunsPerWicket = -10;

    ZBMatch() = default;
    ZBMatch(std::string id, std::vector<ZBMatchParticipant> participants, Type matchType);

    std::string id;
    std::string matchTitle;
    int balls = 0;
    // 0 means the opposing side's own rating.
    int opponentOverall = 0;
    // In a chase the side that chases comes first; otherwise the player does.
    std::vector<ZBMatchParticipant> participants;
    // A chase has a made-up first innings before it. In a head-to-head the opponent's comes second and runs alongside.
    std::vector<Inning> innings;
    int currentInning = 0;
    bool hasStartedPlaying = false;
    ZBMatchData::eOnlineType onlineType = ZBMatchData::eOnlineType::offline;
    Type matchType = Type::aITargetChase;
    Result matchResult = Result::Unresolved;
    bool useConfidence = false;
    int runsPerWicket = 0;
    ZBMatchData::Difficulty difficulty = ZBMatchData::Difficulty::Medium;
    // Set once the tracker has booked the match into the cricketers' careers.
    bool isCompleted = false;

    // Setting up

    // Builds the innings of this type of match from the first two participants.
    void SetupInningValues(int runsToWin, int ballsLeft);
    // Rebuilds the current innings' sides after the eleven has changed. Fails, changing nothing, if a side is too
    // small.
    bool SetupInningTeams();
    void SetOpponentOverall(int overall) { opponentOverall = overall; }
    // Whether it has the player, an opponent, and innings whose sides are theirs and large enough.
    bool IsPlayable() const;

    // The current innings

    Inning& GetInning() { return innings[currentInning]; }
    const Inning& GetInning() const { return innings[currentInning]; }
    ZBBattingTeam& BattingTeam() { return GetInning().battingTeam; }
    const ZBBattingTeam& BattingTeam() const { return GetInning().battingTeam; }
    ZBBowlingTeam& BowlingTeam() { return GetInning().bowlingTeam; }
    const ZBBowlingTeam& BowlingTeam() const { return GetInning().bowlingTeam; }

    int Target() const { return GetInning().targetRuns; }
    int TargetBalls() const { return GetInning().targetBalls; }
    int RunsToWin() const { return GetInning().runsLeft; }
    int BallsLeft() const { return GetInning().ballsLeft; }
    int GetOvers() const { return TargetBalls() / ballsPerOver; }
    bool IsEndOfOver() const { return BowlingTeam().IsEndOfOver(); }

    // Who plays. None of the sides or participants is null in a playable match.

    bool IsUserBatting() const;
    std::shared_ptr<ZBTeam> GetBattingTeam() const;
    std::shared_ptr<ZBTeam> GetBowlingTeam() const;
    std::shared_ptr<ZBTeam> GetMyTeam(bool getOpponentInstead = false) const;
    std::shared_ptr<ZBTeam> GetOpponentTeam() const { return GetMyTeam(true); }
    int GetOpponentOvr() const;

    ZBMatchParticipant* GetPlayerParticipant();
    const ZBMatchParticipant* GetPlayerParticipant() const;
    ZBMatchParticipant* GetOpponentParticipant();
    const ZBMatchParticipant* GetOpponentParticipant() const;
    // Empty when neither side has the cricketer.
    std::string GetParticipantIDFromCricketer(int cricketerId) const;

    // The first innings in which the participant bats. Null for the opponent in a slog fest.
    Inning* GetInning(const ZBMatchParticipant& participant);
    const Inning* GetInning(const ZBMatchParticipant& participant) const;

    // Recording a ball

    void StartBallPlacement() { BattingTeam().StartBallPlacement(); }
    // Returns whether the other batter now has the strike. A wicket comes with the runs completed before it.
    bool PlayBall(Inning& inning, int runsScored, BallResult result);
    // The cricketers are only named on the scorecard, and may be null.
    void Bowled(Inning& inning, const Cricketer* bowler);
    void CaughtOut(Inning& inning, const Cricketer* whoCaught, const Cricketer* bowler);
    // `which` is 0 for the batter who faced the ball and 1 for the other.
    void RunOut(Inning& inning, int which);
    // The batter who comes in, or null when none is needed or left.
    ZBBatter* CheckNextBatter() { return BattingTeam().NextBatter(); }
    // A whole ball of the head-to-head opponent's innings, with its wicket, next batter and change of bowler.
    void PlayOpponentBall(int runsScored, BallResult result);

    // The result

    // What the state of play amounts to, without storing it.
    Result GetCurrentMatchResult() const;
    // Stores the result and, if there is one, calls `won` or `lost`. A decided result is final.
    bool IsMatchOver(const std::function<void()>& won, const std::function<void()>& lost);
    bool IsMatchOver() const { return matchResult != Result::Unresolved; }
    // Does nothing to a match that is already decided.
    void ForfeitMatch(bool isOpponentForfeitingInstead);
    bool DidPlayerWinMatch() const;
    bool DidPlayerForfeit() const;

    std::shared_ptr<ZBTeam> GetWinningTeam() const;
    std::shared_ptr<ZBTeam> GetLosingTeam() const;
    // Only a chase has one.
    PlayerOfTheMatch GetPlayerOfTheMatch() const;

    // "VICTORY"
    std::string GetMatchResultText() const;
    // "India won by 7 wickets"
    std::string GetCurrentMatchResultText() const;
    // "12 RUNS FROM 6 BALLS"
    std::string GetCurrentSituationText() const;

    // Objectives and experience

    // 0 or 1 for a test, a count for an objective that adds up over matches. An unknown objective is worth 0.
    int GetCompletion(const ZBDataTypes::StarRequirements& requirement, const std::string& filter) const;
    int GetQuestProgression(const ZBQuest& quest) const;
    // The positions in `reqStar` of the stars earned. A lost match earns none.
    std::vector<int> CheckCompletedStars(const ZBMatchData& data) const;
    int GetCricketerXP(int cricketerId) const;
    // The player's side of the current innings, leaving out anyone the roster lacks.
    std::vector<const Cricketer*> GetMyCricketersUsed() const;

    // Lists of matches

    // Unfinished first, then those under way, then by fewest balls left.
    int CompareTo(const ZBMatch& other) const;
    bool operator==(const ZBMatch& other) const { return id == other.id; }
    bool operator<(const ZBMatch& other) const;
    bool operator>(const ZBMatch& other) const { return !(*this < other); }

    std::string GetSerializedData() const;
    std::string ToString() const;

    void AfterLoad();

private:
    Inning& AddInning(const ZBMatchParticipant& batting, const ZBMatchParticipant& bowling, int runsToWin,
                      int ballsLeft);
    void AddRandomisedInningBefore(int runsToWin, int ballsLeft);
    void SetupSides(Inning& inning, const ZBTeam& batting, const ZBTeam& bowling) const;
    const ZBMatchParticipant* FindParticipant(const std::vector<std::string>& ids) const;
    const std::string& PlayerID() const;
    bool IsPlayerBattingIn(const Inning& inning) const;
    bool IsHeadToHead() const;
    bool IsPlayerTeam1() const;

    // Who the player was when the match was made, so that it is still theirs after a sign-in under another id.
    std::string playerID;

    FIELDS(ZBMatch, id, matchTitle, balls, opponentOverall, participants, innings, currentInning, hasStartedPlaying,
           onlineType, matchType, matchResult, useConfidence, runsPerWicket, difficulty, playerID, isCompleted)
};

} // namespace luminars
