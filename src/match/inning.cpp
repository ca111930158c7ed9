/*
 * Keeps the score of one innings by counting down from a target while recording each ball in two
 * parallel lists, which the look-back methods read and AfterLoad brings back into step.
 */
#include "match/inning.h"

#include "match/saved_count.h"

namespace luminars {

void Inning::SetTarget(int runsToWin, int balls)
{
    runsLeft = targetRuns = runsToWin;
    ballsLeft = targetBalls = balls;
}

void Inning::PlayedBall(int runsScored, ZBBallData::BallResult result)
{
    --ballsLeft;
    // A six with 4 runs left gives -2, which is kept as it is.
    runsLeft -= runsScored;
    ballsPlayed.push_back(result);
    runsPlayed.push_back(runsScored);
}

ZBBallData::BallResult Inning::GetBallResultFromBallsPrev(int back) const
{
    const int index = Count(ballsPlayed) - back;
    return HasIndex(ballsPlayed, index) ? ballsPlayed[index] : ZBBallData::BallResult::Runs;
}

int Inning::GetRunsFromBallsPrev(int back) const
{
    const int index = Count(runsPlayed) - back;
    return HasIndex(runsPlayed, index) ? runsPlayed[index] : 0;
}

bool Inning::IsPlayable() const
{
    return Count(battingTeam.batters) >= ZBBattingTeam::minBatters && !bowlingTeam.bowlers.empty();
}

void Inning::AfterLoad()
{
    RepairCounts(targetRuns, targetBalls);
    // Unlike the targets, these may be negative, so RepairCounts, which stops at 0, would lose
    // valid values.
    ballsLeft = Clamp(ballsLeft, -maxSavedCount, maxSavedCount);
    runsLeft = Clamp(runsLeft, -maxSavedCount, maxSavedCount);
    runsPlayed.resize(ballsPlayed.size());
}

} // namespace luminars
