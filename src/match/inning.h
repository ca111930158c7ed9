#pragma once

#include "match/zb_batting_team.h"
#include "match/zb_bowling_team.h"

namespace luminars {

// One side's turn to bat: both sides, the target, and every ball so far.
struct Inning {
    std::vector<std::string> battingParticipantIDs;
    std::vector<std::string> bowlingParticipantIDs;
    ZBBattingTeam battingTeam;
    ZBBowlingTeam bowlingTeam;
    // Both can go below zero.
    int ballsLeft = 0;
    int runsLeft = 0;
    int targetRuns = 0;
    int targetBalls = 0;
    // One entry a ball in each.
    std::vector<ZBBallData::BallResult> ballsPlayed;
    std::vector<int> runsPlayed;

    void SetTarget(int runsToWin, int balls);
    std::string GetTarget() const { return std::to_string(targetRuns); }
    void PlayedBall(int runsScored, ZBBallData::BallResult result);

    // 1 is the last ball. A ball that has not been bowled reads as a dot ball.
    ZBBallData::BallResult GetBallResultFromBallsPrev(int back) const;
    int GetRunsFromBallsPrev(int back) const;

    // Whether the side has used up its balls or its wickets.
    bool IsClosed() const { return ballsLeft <= 0 || battingTeam.AllOut(); }
    // Whether there are enough cricketers on both sides.
    bool IsPlayable() const;

    void AfterLoad();

    FIELDS(Inning, battingParticipantIDs, bowlingParticipantIDs, battingTeam, bowlingTeam, ballsLeft, runsLeft,
           targetRuns, targetBalls, ballsPlayed, runsPlayed)
};

} // namespace luminars
