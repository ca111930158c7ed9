/*
 * Moves and animates a single figure of the fielding side and settles what becomes of a ball that
 * comes within its reach. Each step goes through RunAndField, which runs towards the target if
 * there is one and then lets Field test the reach. Field turns a ball within reach into a catch, a
 * stop or a return to the keeper, depending on the ball's status and a random draw. A stop by an
 * outfielder leaves him holding the ball until StartThrowBack sets a delay, which later calls of
 * Field count down before the ball is released.
 */
#include "gameplay/zb_game_fielder.h"

#include "art/figure/cricketer_creator.h"
#include "core/cricketer.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "gameplay/time_manager.h"
#include "gameplay/zb_game_ball.h"
#include "services/zb_server_settings.h"

namespace luminars {
namespace {

using BallStatus = ZBGameBall::BallStatus;

constexpr float fielderReach = 1;
constexpr float keeperReach = 2.2f;
constexpr float keeperReachHeight = 2.8f;
// Of the rope's squared radius.
constexpr float runningLimit = 0.98f;
constexpr float accelerationRate = 10;
constexpr float turnRate = 5;
constexpr float throwDelay = 0.1f;
constexpr float longestFlatThrow = 25;

Vec3 Level(Vec3 vector)
{
    return {vector.x, 0, vector.z};
}

} // namespace

ZBGameFielder::ZBGameFielder(Node& root, Node& playerParent, CricketerCreator& creator, bool isKeeper)
    : transform(root), playerParent(playerParent), creator(creator), isKeeper(isKeeper),
      catchDropPercent(ZBServerSettings::GetFloat(ZBServerSettings::CATCH_DROPPED_PERCENT)),
      // The bowler, who has no spot to go back to, keeps this speed.
      runSpeed(13)
{
}

// The root goes back to its spot, while the turn towards lookAt is given to the child node.
// ResetAnimation has to come before the ready trigger, because it plays the idle clip and would
// otherwise replace the stance.
void ZBGameFielder::ResetPosition(Vec3 lookAt)
{
    transform->SetPosition(startingPosition);
    playerParent->SetRotation(LookRotation(Level(lookAt - startingPosition)));
    runSpeed = ZBServerSettings::GetFloat(ZBServerSettings::FIELDER_RUN_SPEED);
    ResetAnimation();
    // The stance follows the role, wherever the cricketer stands; a figure that shows nobody keeps its own.
    if (cricketer)
        AnimateTrigger(cricketer->IsKeeper() ? eAnimationTrigger::ReadyKeeper : eAnimationTrigger::ReadyFielder);
}

// Also drops a throw that is still being wound up, so that it cannot carry over into the next
// ball.
void ZBGameFielder::ResetAnimation()
{
    ClearTarget();
    isHoldingBall = false;
    currentThrowDelay.reset();
    creator->GetAnimator().SetBool("Celebrate", false);
    creator->PlayAnimation(CricketerCreator::eAnimation::Idle);
}

// The enumerator's own name serves as the trigger's name, so the two have to be renamed together.
void ZBGameFielder::AnimateTrigger(eAnimationTrigger trigger)
{
    creator->SetAnimationTrigger(EnumName(trigger));
}

void ZBGameFielder::AfterBallHit()
{
    AnimateTrigger(eAnimationTrigger::Idle);
}

void ZBGameFielder::CelebrateWicket()
{
    AnimateTrigger(eAnimationTrigger::FielderCelebrate);
    creator->GetAnimator().SetBool("Celebrate", true);
}

// The animator gets a tenth of the squared speed, so 5 is shown as 2.5 and 10 as 10.
void ZBGameFielder::ShowRunSpeed(float speed)
{
    creator->GetAnimator().SetFloat("RunSpeed", speed * speed * 0.1f);
}

// Closes only a part of the remaining angle in each step, so the turn slows as it nears its end. A
// point straight above or below gives no direction and leaves the heading alone.
void ZBGameFielder::TurnToFace(Vec3 point, float rate)
{
    const Vec3 way = Normalized(Level(point - transform->Position()));
    if (way != Vec3(0))
        playerParent->SetRotation(Slerp(playerParent->Rotation(), LookRotation(way), TimeManager::DeltaTime() * rate));
}

void ZBGameFielder::SetRunTarget(Vec3 point, bool resetSpeed)
{
    target = Level(point);
    if (resetSpeed)
        currentRunSpeed = 0;
}

void ZBGameFielder::ClearTarget()
{
    target.reset();
    ShowRunSpeed(0);
}

void ZBGameFielder::RunAndField(ZBGameBall& ball, float timeSinceBall, Vec3 keeperPosition)
{
    // Running comes first, so that the reach is tested from the place he has just moved to.
    if (target)
        Run(ball);
    Field(ball, timeSinceBall, keeperPosition);
}

void ZBGameFielder::Run(const ZBGameBall& ball)
{
    const float seconds = TimeManager::DeltaTime();
    const float squaredRadius = ball.GroundRadius() * ball.GroundRadius();
    const Vec3 position = transform->Position();
    Vec3 way = Normalized(*target - position);

    // At the rope he watches a six go over, but he still goes along it, or back in, for a ball that stays inside.
    if (SquaredLength(position) >= runningLimit * squaredRadius && glm::dot(way, position) > 0) {
        // A target beyond the rope stops him here. Otherwise the outward part of his way is taken
        // off: a way of (0.6, 0, 0.8) with outwards at (1, 0, 0) becomes (0, 0, 1), which leads
        // along the rope.
        if (SquaredLength(*target) > squaredRadius) {
            ShowRunSpeed(0);
            AnimateTrigger(eAnimationTrigger::Idle);
            return;
        }
        const Vec3 outwards = Normalized(position);
        way = Normalized(way - outwards * glm::dot(way, outwards));
    }

    // This step still moves at the previous step's speed. With steps of 0.02 seconds and a top
    // speed of 13, a fifth of the gap is closed each time: 0, 2.6, 4.68 and so on.
    const float speed = currentRunSpeed;
    const bool hasArrived = glm::distance(position, *target) < 1;
    currentRunSpeed = hasArrived ? 0 : Lerp(currentRunSpeed, runSpeed, seconds * accelerationRate);
    TurnToFace(hasArrived ? ball.Position() : *target, turnRate);
    transform->SetPosition(position + way * (speed * seconds));
    ShowRunSpeed(speed);
}

// An outfielder's reach is a sphere around his root. The keeper's is an upright cylinder, cut off
// at a fixed height above zero and not above his own position.
bool ZBGameFielder::Reaches(Vec3 ballPosition) const
{
    const Vec3 gap = ballPosition - transform->Position();
    if (!isKeeper)
        return glm::length(gap) < fielderReach;
    return ballPosition.y < keeperReachHeight && glm::length(Level(gap)) < keeperReach;
}

void ZBGameFielder::Field(ZBGameBall& ball, float timeSinceBall, Vec3 keeperPosition)
{
    // While the ball is not struck, an outfielder's only business is a throw already under way.
    if (!isKeeper && !ball.IsStruck()) {
        if (ball.ballStatus == BallStatus::Fielded)
            ThrowBack(ball, keeperPosition);
        return;
    }
    if (!Reaches(ball.Position()))
        return;

    ball.Freeze();
    ballPositionWhenFielded = ball.Position();
    ClearTarget();
    // The draw is made only for a ball with the status Hit. With a drop value of 0.1, a draw of
    // 0.3 holds the catch, while 0.05 drops it and falls through to the last branch as an ordinary
    // stop.
    if (ball.ballStatus == BallStatus::Hit && Random::Value() > catchDropPercent) {
        Log::Info("Caught with speed : {}", currentRunSpeed);
        // ClearTarget leaves currentRunSpeed as it was, so the pace of the run can still choose
        // the clip.
        AnimateTrigger(currentRunSpeed > 0 ? eAnimationTrigger::CatchFielderRunning
                                           : eAnimationTrigger::CatchFielderStanding);
        ball.Caught(timeSinceBall, cricketer, creator.Get());
    } else if (ball.ballStatus == BallStatus::Fielded) {
        ball.KeeperReturn(timeSinceBall);
    } else if (ball.ballStatus != BallStatus::Dead) {
        ball.ballStatus = BallStatus::Fielded;
        AnimateTrigger(eAnimationTrigger::FieldBall);
        // The keeper has nobody to throw to, so he never counts as holding the ball and
        // StartThrowBack passes him over.
        isHoldingBall = !isKeeper;
        if (isKeeper)
            ball.KeeperReturn(timeSinceBall);
        else
            ball.FielderStopped(timeSinceBall);
    }
}

void ZBGameFielder::StartThrowBack(ZBGameBall& ball)
{
    constexpr float sideways = 0.4f;
    constexpr float quickThrow = 0.4f;

    ball.Hide();
    // A ball that is picked up on the throwing side is on its way sooner.
    const Vec3 pickUp = Normalized(ballPositionWhenFielded - transform->Position());
    // The delay is 0.1 seconds, or 0.04 when the ball was picked up well to the figure's right.
    chosenThrowDelay = glm::dot(pickUp, playerParent->Right()) > sideways ? quickThrow * throwDelay : throwDelay;
    currentThrowDelay = chosenThrowDelay;
    creator->ResetAnimationTrigger(EnumName(eAnimationTrigger::FieldBall));
    creator->PlayAnimation(CricketerCreator::eAnimation::FielderThrowBall);
}

void ZBGameFielder::ThrowBack(ZBGameBall& ball, Vec3 keeperPosition)
{
    // Field comes here for each outfielder while the ball is Fielded, but only the one with a
    // delay set may throw.
    if (!currentThrowDelay)
        return;
    if (*currentThrowDelay > 0) {
        // He turns towards the middle of the ground at a rate of 4, or 10 for the quick throw, to
        // make up for its shorter delay.
        TurnToFace({}, throwDelay / chosenThrowDelay * 4);
        *currentThrowDelay -= TimeManager::DeltaTime();
        return;
    }

    const Vec3 way = keeperPosition - transform->Position();
    const float distance = glm::length(way);
    // Adding the distance as height aims a level throw 45 degrees upwards. From 30 away the power
    // is 20 / 10 * 3.35 + 10 = 16.7. From 20 away it is 13.35 * 1.5, about 20, with the rise
    // halved and the direction not normalised again.
    Vec3 direction = Normalized(way + worldUp * distance);
    float power = std::max(distance - 10, 0.0f) / 10 * 3.35f + 10;
    if (distance < longestFlatThrow) {
        Log::Info("Throw distance {} throw flat instead", distance);
        direction.y /= 2;
        power *= 1.5f;
    }
    ball.Show();
    ball.ThrowBall(direction, power);
    currentThrowDelay.reset();
    isHoldingBall = false;
}

} // namespace luminars
