/*
 * Plays the bowler's part of one ball, from the choice of delivery to the last stride. NewBall
 * works out the speed range and puts the figure at its mark. PlaceBall, called step by step, then
 * waits for a delivery, eases the figure towards the crease and, once it is close enough, fixes
 * speed and accuracy and runs the release callback. BowlBall belongs in that callback, since it
 * hands those results to the ball, and Followthrough moves the figure the rest of the way.
 * ResetBall clears the last choice of delivery, which NewBall leaves standing.
 */
#include "gameplay/zb_game_bowler.h"

#include "art/figure/cricketer_creator.h"
#include "art/figure/figure_clips.h"
#include "core/cricketer.h"
#include "core/zb_main_data.h"
#include "engine/base/random.h"
#include "gameplay/time_manager.h"
#include "gameplay/tutorial/zb_game_tutorial.h"
#include "gameplay/zb_game_batter.h"
#include "gameplay/zb_game_control.h"
#include "match/zb_bowler.h"
#include "services/zb_server_settings.h"

namespace luminars {
namespace {

using Settings = ZBServerSettings;

// In km/h.
constexpr float slowestTheoreticalSpeed = 130;
constexpr float fastestTheoreticalSpeed = 165;
// A bowler whose last top speed was not above the threshold is sped up. With the usual settings that is all of them.
constexpr float spinnerThresholdSpeed = 116;
constexpr float slowerBowlerSpeedMultiplier = 1.35f;
// Below this newness every ball is the bowler's slowest.
constexpr float beginnerNewness = 0.1f;

constexpr float timeWaitBeforeStartRunup = 0.4f;
constexpr float timeWaitBeforeAnimateBowl = 0.6f;
constexpr float runupDistanceFast = 40;
constexpr float runupDistanceSpin = 28;
constexpr float runupLerp = 2;
constexpr float runupLerpSpin = 1;
constexpr float releaseSquaredDistance = 0.5f;
constexpr float followthroughRate = 3;

constexpr float heldBallHeight = 1.365f;
constexpr float releaseHeight = 2;

} // namespace

// The control's ball has to exist already, but its batter is not touched before NewBall.
ZBGameBowler::ZBGameBowler(ZBGameControl& control, Action onStartRunup)
    : gameControl(control), ball(*control.gameBall), bowler(control.bowler), playerParent(control.bowlerPlayerParent),
      creator(control.creatorBowler), onStartRunup(std::move(onStartRunup)),
      standardBallSpeedMultiplier(Settings::GetFloat(Settings::BOWL_SPEED2)),
      slowestBallPercentage(Settings::GetFloat(Settings::CONTROLS_SLOWESTBALLPERC2))
{
    // Newness is read once, so the multiplier chosen here holds for the life of this object.
    if (ZBMainData::GetNewness() <= Settings::GetFloat(Settings::CONTROLS_SLOWERBALLNEWNESS_THRESHOLD))
        standardBallSpeedMultiplier *= Settings::GetFloat(Settings::CONTROLS_NEWESS_BALLSPEEDMULTIPLIER);
    ResetBall();
}

void ZBGameBowler::SetBowler(const ZBBowler& bowlerToShow)
{
    // `myTeam` goes into the figure, so SetTeam has to come first.
    creator->Create(bowlerToShow.GetCricketer(), myTeam, Equipment::Bare());
}

void ZBGameBowler::NewBall(ZBBowler& newBowler, ZBBatter& batter)
{
    batterData = &batter;
    // The figure is rebuilt only when the bowler differs from the last ball's.
    if (std::exchange(bowlerData, &newBowler) != &newBowler)
        SetBowler(newBowler);

    const Cricketer* cricketer = newBowler.GetCricketer();
    const float kilometresAnHour = cricketer ? cricketer->GetBowlingSpeed() : 0;
    // 130 km/h gives 0.5 and 165 gives 1, so a bowler of 147.5 gets 0.75 of the standard speed
    // before any boost.
    const float pace = InverseLerp(slowestTheoreticalSpeed, fastestTheoreticalSpeed, kilometresAnHour) * 0.5f + 0.5f;
    const float boost = bowlerSpeedFastest <= spinnerThresholdSpeed ? slowerBowlerSpeedMultiplier : 1;
    bowlerSpeedFastest = pace * standardBallSpeedMultiplier * boost;
    bowlerSpeedSlowest = bowlerSpeedFastest * slowestBallPercentage;

    state = BowlingState::Waiting;
    waitTime = 0;
    placeBallTime = 0;
    isBowlingSpin = newBowler.IsBowlingSpin();
    // This ball's delivery is not chosen yet, so it turns as the last one was meant to.
    thisBallTurn = bowlerSpin * Random::Range(0.8f, 1.0f);

    // Needs `isBowlingSpin` from above, and sets the `runupTarget` that the figure is then turned
    // to.
    SetRunupPosition();
    Anim_Idle();
    playerParent->LookAt(runupTarget);

    // Equal sides give 0.5 and each point of difference moves it by 0.1. A bowler 2 points better
    // gets 0.7; the limits are reached at 4 points better and 3 points worse.
    const float skillVsBatter = Clamp((BowlerOverall() - BatterOverall()) / 5.0f * 0.5f + 0.5f, 0.2f, 0.9f);
    OnBowlNewBall.Raise({skillVsBatter, batterData, bowlerData, this});
}

// Leaves the chosen delivery, the place point and the speed alone, because BowlBall calls this
// just before it passes them to the ball.
void ZBGameBowler::ResetBall()
{
    ball.SetPosition(bowler->Position() + worldUp * heldBallHeight);
    ball.Hide();
    // While this is set, ChooseDelivery keeps the old pick instead of drawing a new one.
    placedMarker = false;
    canBowlNow = false;
    placeBallTime = 0;
    waitTime = 0;
    finalRunupSpeed = 0;
}

void ZBGameBowler::SetRunupPosition()
{
    isBowlingFromLeftSide = gameControl.gameBatter->RightHanded();
    // The points' own x signs are dropped below, so this alone decides the side: negative x for a
    // right-handed batter.
    const float side = isBowlingFromLeftSide ? -1 : 1;
    const Vec3 start = gameControl.bowlingStart;
    const Vec3 end = gameControl.bowlingEnd;
    // A spinner starts 1 - 28 / 40 = 0.3 of the way along z, a fast bowler at the very start.
    const float skipped = isBowlingSpin ? 1 - runupDistanceSpin / runupDistanceFast : 0;

    // Serves as an easing rate, not as distance a second: RunUp multiplies it by the step's
    // seconds to get the share of the remaining way to cover.
    runupSpeed = SquaredLength(end - start) / (isBowlingSpin ? runupDistanceSpin : runupDistanceFast);
    runupTarget = {side * std::abs(end.x), end.y, end.z};
    bowler->SetRotation(noRotation);
    bowler->SetPosition({side * std::abs(start.x), start.y, Lerp(start.z, end.z, skipped)});
}

// Draws once per ball unless overridden. The place point is worked out on every call, even when
// the pick is kept.
void ZBGameBowler::ChooseDelivery(bool overrideAnyway)
{
    if (!placedMarker || overrideAnyway) {
        const Cricketer* cricketer = bowlerData->GetCricketer();
        const BowlType type = cricketer ? cricketer->info.GetBowlType() : BowlType::Medium;
        const auto list = type == BowlType::OffSpin   ? Deliveries::OffSpin()
                          : type == BowlType::LegSpin ? Deliveries::LegSpin()
                                                      : Deliveries::Fast();
        // What the tutorial returns is kept, whatever was drawn.
        chosenPitchPoint = gameControl.tutorial->OverrideBowlerPlacement(Random::Pick(list));
        placedMarker = true;
    }
    placePoint = GetPlacementByPitchingEnum(chosenPitchPoint);
    canBowlNow = true;
}

BallPitchData ZBGameBowler::AIBowlerPickDelivery(bool overrideAnyway)
{
    ChooseDelivery(overrideAnyway);
    return chosenPitchPoint;
}

BallPitchData ZBGameBowler::BowlerPickDelivery(bool overrideAnyway, float timing, float power)
{
    ChooseDelivery(overrideAnyway);
    // ChooseDelivery has just set the point afresh, so the offsets of repeated calls do not add
    // up. FinishPoweringUp turns this shift into lost accuracy.
    placePoint.x -= timing;
    lastBallPowerUnpressed = power;
    return chosenPitchPoint;
}

// Runs on every waiting step. For a player it does nothing, and the run-up is held until
// BowlerPickDelivery sets `canBowlNow`.
void ZBGameBowler::SetDelivery()
{
    if (isAI)
        AIBowlerPickDelivery(false);
}

Vec3 ZBGameBowler::GetPlacementByPitchingEnum(const BallPitchData& delivery)
{
    // From the other side both line and spin change sign: a delivery at x 0.5 pitches at -0.5.
    const float mirror = isBowlingFromLeftSide ? 1 : -1;
    bowlerSpin = delivery.spinAmount * mirror;
    return {delivery.positioning.x * mirror, gameControl.ballParts.pitchLevel, delivery.positioning.z};
}

BallPitchData ZBGameBowler::GetBall(BallPitchPoint id)
{
    for (const auto list : {Deliveries::Fast(), Deliveries::LegSpin(), Deliveries::OffSpin()}) {
        if (const auto found = std::ranges::find(list, id, &BallPitchData::id); found != list.end())
            return *found;
    }
    // An unknown id falls back to this one, which has to be in one of the lists for the call to
    // end.
    return GetBall(BallPitchPoint::WideHalfVolley);
}

// Returns the state after the step, so the step of release already gives Bowled.
ZBGameBowler::BowlingState ZBGameBowler::PlaceBall(const Action& onCompletedPlacement)
{
    playerParent->SetRotation(noRotation);
    if (state == BowlingState::Waiting) {
        SetDelivery();
        StartRunup();
    } else if (state == BowlingState::RunningUp) {
        RunUp(onCompletedPlacement);
    }
    return state;
}

void ZBGameBowler::StartRunup()
{
    SetRunupPosition();
    waitTime += TimeManager::DeltaTime();
    // The wait runs on while a player is choosing, so a pick made after 0.4 seconds starts the
    // run-up at the next step.
    if (waitTime <= timeWaitBeforeStartRunup || !canBowlNow)
        return;

    state = BowlingState::RunningUp;
    placeBallTime = 0;
    hasPlayedBowlingAnimation = false;
    Invoke(onStartRunup);
    OnEventBowled.Raise({placePoint});
}

void ZBGameBowler::RunUp(const Action& onCompletedPlacement)
{
    const float seconds = TimeManager::DeltaTime();
    SetBowlingAnimation();
    finalRunupSpeed = Lerp(finalRunupSpeed, runupSpeed, (isBowlingSpin ? runupLerpSpin : runupLerp) * seconds);
    // Each step covers a share of what is left, so the figure nears the target without landing on
    // it. The ball therefore goes at a squared distance below 0.5, about 0.7 units short.
    bowler->SetPosition(Lerp(bowler->Position(), runupTarget, finalRunupSpeed * seconds));
    placeBallTime += seconds;
    if (SquaredLength(runupTarget - bowler->Position()) < releaseSquaredDistance)
        FinishPoweringUp(onCompletedPlacement);
}

void ZBGameBowler::SetBowlingAnimation()
{
    if (hasPlayedBowlingAnimation)
        return;

    // The action is timed so that the arm is at the top when the ball leaves.
    const float lateBy = art::BowlingRelease(isBowlingSpin).time - SecondsToRelease();
    // The running clip goes on until the time left is no longer than the bowling clip needs. With
    // its release at 0.8 seconds and 0.75 left, `lateBy` is 0.05 and the clip starts that far in,
    // so both moments meet.
    if (placeBallTime <= timeWaitBeforeAnimateBowl || lateBy < 0) {
        creator->SetAnimationTrigger(isBowlingSpin ? "BowlerRunningSpin" : "BowlerRunning");
        return;
    }
    creator->GetAnimator().Restart(isBowlingSpin ? "BowlerBowlSpin" : "BowlerBowlFast");
    creator->GetAnimator().SetTime(lateBy);
    hasPlayedBowlingAnimation = true;
}

// Plays the rest of the run-up ahead with the same two easings as RunUp; a change to one has to be
// made in the other, or the arm and the ball come apart.
float ZBGameBowler::SecondsToRelease() const
{
    constexpr float horizon = 3;

    float distance = glm::distance(bowler->Position(), runupTarget);
    float speed = finalRunupSpeed;
    float seconds = 0;
    // The horizon ends the loop even if the speed stays at zero.
    for (; distance * distance >= releaseSquaredDistance && seconds < horizon; seconds += Clock::step) {
        speed = Lerp(speed, runupSpeed, (isBowlingSpin ? runupLerpSpin : runupLerp) * Clock::step);
        distance = Lerp(distance, 0.0f, speed * Clock::step);
    }
    return seconds;
}

void ZBGameBowler::FinishPoweringUp(const Action& onCompletedPlacement)
{
    constexpr float hopelessSquaredError = 10;

    // Only the player's timing moves the point off its ideal place. An offset of 2 gives 4 / 10
    // and so an accuracy of 0.6; from about 3.2 it is 0.
    const float squaredError = SquaredLength(placePoint - GetPlacementByPitchingEnum(chosenPitchPoint));
    currentBallAccuracy = 1 - Clamp01(squaredError / hopelessSquaredError);

    lastBallPower = lastBallPowerUnpressed;
    const float fullSpeed = Clamp(lastBallPower * bowlerSpeedFastest, bowlerSpeedSlowest, bowlerSpeedFastest);
    const float newness = ZBMainData::GetNewness();
    // With a range of 28 to 40, power 0.8 asks for 32, and newness 0.5 brings that to 30. Power
    // 0.5 would ask for 20 and is held at 28.
    currentBallSpeed = newness < beginnerNewness ? bowlerSpeedSlowest : Lerp(bowlerSpeedSlowest, fullSpeed, newness);

    // Comes after speed and accuracy are set, because the callback leads to BowlBall, which reads
    // them.
    Invoke(onCompletedPlacement);
    state = BowlingState::Bowled;
    TimeManager::SetTimeMultiplier(1);
}

void ZBGameBowler::BowlBall()
{
    ball.Freeze();
    ResetBall();
    // Has to follow ResetBall, which puts the ball at the lower held height.
    ball.SetPosition(bowler->Position() + worldUp * releaseHeight);
    ball.BowlBall(placePoint, currentBallSpeed, chosenPitchPoint, currentBallAccuracy, lastBallPower, thisBallTurn);
    OnEventBowledComplete.Raise({placePoint});
}

void ZBGameBowler::Followthrough()
{
    constexpr float arrivalDistance = 0.001f;

    if (state != BowlingState::Bowled)
        return;
    bowler->SetPosition(Lerp(bowler->Position(), runupTarget, followthroughRate * TimeManager::DeltaTime()));
    if (glm::distance(bowler->Position(), runupTarget) < arrivalDistance)
        state = BowlingState::Finished;
}

int ZBGameBowler::BatterOverall() const
{
    const Cricketer* cricketer = batterData ? batterData->GetCricketer() : nullptr;
    // An override of 0 means none. Without a cricketer the override is returned as it is, so 0 if
    // unset.
    return debug_overrideBatterOverall || !cricketer ? debug_overrideBatterOverall : cricketer->GetBattingOvr();
}

int ZBGameBowler::BowlerOverall() const
{
    const Cricketer* cricketer = bowlerData ? bowlerData->GetCricketer() : nullptr;
    return debug_overrideBowlerOverall || !cricketer ? debug_overrideBowlerOverall : cricketer->GetBowlingOvr();
}

bool ZBGameBowler::BowlerRightHanded() const
{
    if (debug_overrideBowlerHand)
        return debug_overrideBowlerHandRight;
    const Cricketer* cricketer = bowlerData ? bowlerData->GetCricketer() : nullptr;
    // An unknown bowler counts as right-handed.
    return !cricketer || cricketer->GetInfoBool(CricketerInfoType::BowlingRightHanded);
}

// From the first call on, the cricketer's own hand is no longer asked: calls give right, left,
// right and so on.
void ZBGameBowler::OverrideSwitchHand()
{
    debug_overrideBowlerHand = true;
    debug_overrideBowlerHandRight = !debug_overrideBowlerHandRight;
}

void ZBGameBowler::Anim_Idle()
{
    creator->SetAnimationTrigger(CricketerCreator::eAnimationTrigger::Idle);
}

void ZBGameBowler::Anim_Generic_Idle()
{
    creator->PlayAnimation(CricketerCreator::eAnimation::Idle);
}

void ZBGameBowler::EndMatchCelebrate(bool didPlayerWinMatch)
{
    using enum CricketerCreator::eAnimationTrigger;
    playerParent->SetLocalRotation(noRotation);
    creator->SetAnimationTrigger(didPlayerWinMatch ? CelebrateWin : MournLoss);
}

} // namespace luminars
