// How a ball ends: runs, boundaries and wickets.

#include "gameplay/zb_game_control.h"

#include "art/figure/cricketer_creator.h"
#include "core/master_cricketer_list.h"
#include "core/zb_main_data.h"
#include "core/zb_util.h"
#include "engine/base/log.h"
#include "gameplay/time_manager.h"
#include "gameplay/ui/zb_ui_control.h"
#include "gameplay/zb_cutscene.h"
#include "gameplay/zb_game_batter.h"
#include "gameplay/zb_game_bowler.h"
#include "gameplay/zb_game_camera.h"
#include "gameplay/zb_game_fielders_parent.h"
#include "gameplay/zb_stadium_environment_manager.h"
#include "match/zb_match.h"
#include "services/zb_achievements.h"

namespace luminars {
namespace {

using BallResult = ZBBallData::BallResult;
using HowOut = ZBBatter::HowOut;

// Runs that nobody runs by hand are worked out from the time the ball took and where it was stopped.
constexpr float runsPerSecondShare = 0.44f;
// Added to both squared thresholds in EstimateRuns, so the comparison there needs no square root.
constexpr float squaredDistanceToWicket = 84;
constexpr int maxEstimatedRuns = 3;
constexpr float secondsAfterDotBall = 1;

// Game speed while the stumps fall or the catch is shown. Waits counted in game time are
// multiplied by the current speed, so that 2 real seconds at 0.1 become 0.2 game seconds.
constexpr float wicketTimeMultiplier = 0.1f;
constexpr float walkOffTimeMultiplier = 0.8f;
// In real seconds.
constexpr float secondsBeforeOutPopup = 0.5f;
constexpr float secondsOnStumps = 2;
constexpr float secondsOnBowler = 2.5f;
constexpr float secondsOnCatcher = 3.5f;
constexpr float secondsOnBatter = 8;
constexpr float secondsMoreOnCaughtBatter = 4;

} // namespace

// Shared by every outcome. It does not check whether the ball is already dead, so a caller that
// must count a ball once tests isBallDead before calling.
void ZBGameControl::BallDead(bool hideBall)
{
    isBallDead = true;
    followThroughWaitPeriod.reset();
    gameBatter->DisableRunning();
    match->BattingTeam().GetRunner().IncreaseStaminaNonStriker();
    if (hideBall)
        gameBall->Hide();
    OnBallDead.Raise();
}

// With manual running the ball stays live while it is thrown back, since the batters may still be
// running. Otherwise the runs are settled here and now.
void ZBGameControl::Fielded(float timeSinceHit)
{
    if (enableManualRunning)
        gameFielders->StartThrowBack();
    else
        CalculateRunsAndKillBall(timeSinceHit, false);
}

// Settles a ball that was neither a boundary, bowled nor caught. The first outcome stands: a later
// call finds isBallDead set and leaves without recording anything.
void ZBGameControl::CalculateRunsAndKillBall(float timeSinceHit, bool keeperStopped)
{
    if (isBallDead)
        return;
    BallDead(true);
    const bool ranByHand = gameBatter->enableManualRunning;
    int runs = gameBatter->lastBallRunningRuns;
    // The estimate fills in only when the batter has no runs counted, the ball was hit and nobody
    // ran by hand. A hand-run zero therefore stays zero.
    if (runs == 0 && timeSinceHit > 0 && !ranByHand)
        runs = EstimateRuns(timeSinceHit);
    thisBallRuns = runs;
    OnEventRuns.Raise({runs});

    // A batter short of the crease loses the run in progress: 3 runs are recorded as 2, and 0
    // stays 0 through the max.
    if (ranByHand && gameBatter->IsNotInCrease()) {
        Log::Info("Run out");
        match->PlayBall(match->GetInning(), std::max(runs - 1, 0), BallResult::Wicket);
        match->RunOut(match->GetInning(), gameBatter->WhichBatterIsRunOut());
        BatterOut();
        return;
    }

    // The ball is recorded before Save, so the saved match includes it.
    match->PlayBall(match->GetInning(), runs, BallResult::Runs);
    Save();
    // Three ways on to the next ball: runs wait for their popup, a ball the keeper stopped
    // finishes at once, and any other dot ball lingers for a game second.
    if (runs > 0)
        uiControl->Popup(popup::RunsSmall{std::to_string(runs), this}, Then(&ZBGameControl::FinishBall));
    else if (keeperStopped)
        FinishBall();
    else
        SetDelayedCall(secondsAfterDotBall, [this] { FinishBall(); });
}

// Time gives the base figure and distance from the origin corrects it. If runsPerSecond were 1, 5
// seconds would give 0.44 * 5 = 2.2, so 2 runs: 3 beyond the far threshold, 0 inside the near one.
// After 8 seconds, 3.52 becomes 3, and the extra run for distance is cut back to 3.
int ZBGameControl::EstimateRuns(float timeSinceHit) const
{
    const float squaredDistance = SquaredLength(gameBall->Position());
    int runs = FloorToInt(runsPerSecondShare * runsPerSecond * timeSinceHit);
    if (squaredDistance > distanceScoreRunsDouble + squaredDistanceToWicket)
        ++runs;
    else if (squaredDistance < distanceScoreRuns + squaredDistanceToWicket)
        runs = 0;
    return std::min(runs, maxEstimatedRuns);
}

// A value other than hitSix counts as four. The ball is left visible, unlike in the other
// outcomes.
void ZBGameControl::Boundary(float value)
{
    if (isBallDead)
        return;
    BallDead(false);
    const bool isSix = value == ZBGameBall::hitSix;
    thisBallRuns = isSix ? 6 : 4;
    if (isSix && match->IsUserBatting())
        ZBAchievements::IncrementAchievement(ZBAchievements::Ids().sixes, 1);
    gameBatter->CalculateConfidenceBoundary(thisBallRuns);
    OnEventRuns.Raise({thisBallRuns});

    const popup::Boundary boundary{thisBallRuns, gameBall->GetPredictedLandingSpot(), this};
    match->PlayBall(match->GetInning(), thisBallRuns, BallResult::Runs);
    Save();

    // A head-to-head does not keep the opponent waiting for the celebration.
    const PopupRequest request = isSix ? PopupRequest(popup::Sixer{boundary}) : popup::Four{boundary};
    // The popup gets an empty action in a head-to-head because FinishBall is called directly
    // below. Passing it here as well would finish the ball twice.
    uiControl->Popup(request, IsHeadToHead() ? Action() : Then(&ZBGameControl::FinishBall));
    if (IsHeadToHead())
        FinishBall();
}

// Time is slowed first because the delay below is scaled by the current speed. The wicket is
// recorded before BatterOut, which reads the last batter out from the match.
void ZBGameControl::Bowled()
{
    TimeManager::SetTimeMultiplier(wicketTimeMultiplier);
    stumpsBatter->Bowled();
    gameBatter->Anim_Leave();
    gameCamera->Shake(0.07f, 0.01f);
    // FinishBall drops this call, so a player who closes the popup early skips the celebration.
    SetDelayedCall(secondsOnStumps * TimeManager::TimeMultiplier(), [this] { CelebrateBowled(); });

    thisBallRuns = 0;
    BallDead(true);
    const Cricketer* wicketTaker = match->BowlingTeam().GetCurrentBowler().GetCricketer();
    match->PlayBall(match->GetInning(), 0, BallResult::Wicket);
    match->Bowled(match->GetInning(), wicketTaker);
    BatterOut();
}

// Second step after a bowled wicket: the bowler's cutscene, then the batter's walk-off, then
// FinishBatterOutCutscene.
void ZBGameControl::CelebrateBowled()
{
    gameFielders->CelebrateWicket(*bowler);
    creatorBowler->SetAnimationTrigger(EnumName(ZBGameFielder::eAnimationTrigger::BowlerCelebrate));
    cutsceneBowled->PlayCutscene(secondsOnBowler * TimeManager::TimeMultiplier(), play.Guard([this] {
        StartBatterOutCutscene(secondsOnBatter, Then(&ZBGameControl::FinishBatterOutCutscene));
    }));
}

// The cutscenes chain from the catcher to the batter, then to a second, shorter stretch on the
// batter, whose end finishes the ball. BatterOut meanwhile schedules the popup, which can finish
// it sooner.
void ZBGameControl::CaughtOut(const Cricketer* whoCaught, CricketerCreator& creator)
{
    TimeManager::SetTimeMultiplier(wicketTimeMultiplier);
    BallDead(true);
    Log::Info("CAught out");
    thisBallRuns = gameBatter->lastBallRunningRuns;
    const Cricketer* wicketTaker = match->BowlingTeam().GetCurrentBowler().GetCricketer();
    match->PlayBall(match->GetInning(), std::max(thisBallRuns - 1, 0), BallResult::Wicket);
    match->CaughtOut(match->GetInning(), whoCaught, wicketTaker);

    gameFielders->GatherTogether(creator.GetNode());
    OnEventCaught.Raise();
    const auto walkOn = [this] {
        StartBatterOutCutscene(secondsMoreOnCaughtBatter, Then(&ZBGameControl::FinishBatterOutCutscene));
    };
    // Each step is guarded by play, so a forfeit in the middle of the chain stops the next
    // cutscene from starting.
    cutsceneFielded->PlayCutscene(secondsOnCatcher * TimeManager::TimeMultiplier(), play.Guard([this, walkOn] {
        StartBatterOutCutscene(secondsOnBatter, play.Guard(walkOn));
    }));
    BatterOut();
}

// The common end of a wicket. The match must already hold the dismissal, because the details come
// from LastBatterOut.
void ZBGameControl::BatterOut()
{
    const ZBBatter& out = match->BattingTeam().LastBatterOut();
    OnEventOut.Raise({out.outStatus});
    Save();
    thisBallWicket = true;
    OnHideScore.Raise();

    const bool hadHelp = out.outStatus == HowOut::Caught || out.outStatus == HowOut::Stumped;
    // Built now and copied into the delayed step, which then needs no reference to the batter's
    // record. A score of 30 from 20 balls gives a strike rate of 150; a batter who faced none gets
    // 0 instead of a division by zero.
    const popup::BatterOut summary{
        .batter = out.GetCricketer(),
        .score = out.GetScore(),
        .ballsFaced = out.ballsFaced,
        .strikeRate = out.ballsFaced > 0 ? 100.0f * out.GetScore() / out.ballsFaced : 0,
        .howOut = out.outStatus,
        .bowler = match->BowlingTeam().GetCurrentBowler().GetCricketer(),
        .fielder = hadHelp ? MasterCricketerList::GetCricketer(out.whoHelped) : nullptr,
        .fours = out.fours,
        .sixes = out.sixes,
    };
    play.After(secondsBeforeOutPopup,
               [this, summary] { uiControl->Popup(summary, Then(&ZBGameControl::FinishBatterOutCutscene)); });
}

void ZBGameControl::StartBatterOutCutscene(float time, Action onComplete)
{
    // Once the popup or a cutscene has finished the walk-off, a late step in the chain must not
    // start it again over the next ball.
    if (batterCutsceneOutOver)
        return;
    gameBatter->Anim_Out();
    // Nobody is moved from here on, so they would run on the spot.
    gameFielders->StopRunning();
    TimeManager::SetTimeMultiplier(walkOffTimeMultiplier);
    // The speed was set just above, so 8 real seconds become 8 * 0.8 = 6.4 game seconds.
    cutsceneBatterOut->PlayCutscene(time * TimeManager::TimeMultiplier(), std::move(onComplete));
    currentState = ThisBallState::Finished;
}

// Reached from the popup's action or from the end of the walk-off, whichever is first. FinishBall
// comes last because it can set up the next ball before it returns.
void ZBGameControl::FinishBatterOutCutscene()
{
    // Finishing the ball may set the next one up, which clears this again.
    batterCutsceneOutOver = true;
    uiControl->ClosePopup();
    gameFielders->GatherTogether(*bowler);
    batter1->SetPosition(batter1StartPos);
    gameCamera->SetAngle(ZBGameCamera::A_EndOfOver, true);
    FinishBall();
}

// Clears what the ball left behind and moves the match on. A step added here belongs before
// CheckTurnEnd, which may already begin the next ball.
void ZBGameControl::FinishBall()
{
    currentState = ThisBallState::Finished;
    BallDead(true);
    for (const auto& cutscene : {cutsceneFielded, cutsceneBowled, cutsceneBatterOut})
        cutscene->Clear();
    gameBatter->Anim_Idle();
    gameBowler->Anim_Idle();
    gameFielders->ResetPositions(*batter1);
    // Must be cleared before CheckTurnEnd, or the next ball would start dead and its runs would be
    // ignored.
    isBallDead = false;
    onTimeDelay = {};
    TimeManager::SetTimeMultiplier(1);
    CheckTurnEnd();
}

// The tracker's data is copied into the main data in any case; the conditions below decide only
// whether the file is written.
void ZBGameControl::Save()
{
    ZBMatchTracker::SetCurrentGenre(match);
    ZBMainData::file->progressData.currentMatchTrackerData = ZBMatchTracker::currentMatchTrackerData;
    if (!ZBUtil::isEditingGameplay && canSaveDuringMatch)
        ZBMainData::SaveFile();
}

} // namespace luminars
