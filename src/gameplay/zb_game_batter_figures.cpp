// The two batters' running between the wickets, and how they look and move.

#include "gameplay/zb_game_batter.h"

#include "art/figure/cricketer_creator.h"
#include "art/figure/figure_clips.h"
#include "art/ground/ground_layout.h"
#include "core/cricketer.h"
#include "engine/base/log.h"
#include "gameplay/time_manager.h"
#include "gameplay/tutorial/zb_game_tutorial.h"
#include "gameplay/zb_game_control.h"

namespace luminars {
namespace {

using Clip = CricketerCreator::eAnimation;
using Trigger = CricketerCreator::eAnimationTrigger;

// Multiplied by TimeManager::DeltaTime(), so a step of 0.02 carries a batter 0.1.
constexpr float runningSpeed = 5;
constexpr float arrivalDistance = 0.1f;
constexpr float computerRunsAfter = 0.5f;
constexpr float runOfferedAfter = 0.1f;

// The feet cover this much of the gap between bat and ball, up to one stride. The arms do the rest.
constexpr float footworkShare = 0.8f;
// With a share of 0.8, a gap of 1 gives a step of 0.8, and gaps from 1.375 upwards are held at
// 1.1.
constexpr float longestStride = 1.1f;
constexpr float footworkSpeed = 12;
// How far in front of the striker a stroke can meet a ball that has not come that near yet.
constexpr float farthestContact = 1.3f;
// Above this height a stroke to RightTop uses the lofted clip even when the shot is not a smash.
constexpr float bouncerHeight = 0.8f;
constexpr float strokeFadeSeconds = 0.03f;

// The turn is skipped once the runner stands exactly on his mark, because there is then no
// direction left to look in.
void RunTowards(Node& runner, Node& playerParent, Vec3 mark)
{
    runner.SetPosition(MoveTowards(runner.Position(), mark, runningSpeed * TimeManager::DeltaTime()));
    if (runner.Position() != mark)
        playerParent.LookAt(mark);
}

} // namespace

// One step of movement. Either a run is under way and Run() moves both figures, or the striker's
// feet go towards targetMovePosition, which the swing, StandAt and FinishRun set.
void ZBGameBatter::RunningLogic()
{
    // The computer needs no button. StartRunning sets the flag tested just below, so its run
    // begins in this same step, and while these conditions hold it sets off again after each
    // finished run.
    if (isAI && enableManualRunning && gameBall.IsStruck() && timeSinceBallHit > computerRunsAfter)
        StartRunning();

    if (isRunningBetweenWickets) {
        Run();
    } else {
        const bool isBallDead = gameBall.ballStatus == ZBGameBall::BallStatus::Dead;
        const float stride = footworkSpeed * TimeManager::DeltaTime();
        // With a dead ball he is put straight on his target, and otherwise he walks there at
        // footworkSpeed. A full stride of 1.1 takes about 0.09 seconds.
        transform->SetPosition(isBallDead ? targetMovePosition
                                          : MoveTowards(transform->Position(), targetMovePosition, stride));
        // canRun makes this a single offer rather than one in each step. StartRunning clears it,
        // so a further run can be offered after this one ends.
        if (enableManualRunning && !canRun && timeSinceBallHit > runOfferedAfter &&
            gameControl.tutorial->CanShowRunningButton()) {
            canRun = true;
            OnRunningAble.Raise(*this);
        }
    }
    timeSinceBallHit += TimeManager::DeltaTime();
}

// Changes state only. The figures move when RunningLogic next gets to Run().
void ZBGameBatter::StartRunning()
{
    isRunningBetweenWickets = true;
    canRun = false;
}

void ZBGameBatter::Run()
{
    Anim_Running();
    gameControl.tutorial->CheckStartRunning();

    const Vec3 home = gameControl.batter1StartPos;
    // Each figure shuttles between its own start and its own far mark, and one flag turns both, so
    // they always run in opposite phases of the same leg.
    const Vec3 mark = runningTowardsOtherEnd ? gameControl.batter1RunTo : home;
    RunTowards(*transform, *playerParent1, mark);
    RunTowards(*batter2, *playerParent2,
               runningTowardsOtherEnd ? gameControl.batter2RunTo : gameControl.batter2StartPos);
    // The striker alone decides when the run is complete; the other batter's distance is not
    // looked at. The direction is flipped here so that the next run goes back the other way.
    if (glm::distance(transform->Position(), mark) < arrivalDistance) {
        runningTowardsOtherEnd = !runningTowardsOtherEnd;
        FinishRun();
    }
    // Also raised in the step that finishes a run, so a leg out ends near 1 and a leg back near 0.
    // The two marks must lie apart, or this divides by zero.
    OnRunning.Raise(glm::distance(transform->Position(), home) / glm::distance(gameControl.batter1RunTo, home));
}

void ZBGameBatter::FinishRun()
{
    Anim_Idle();
    isRunningBetweenWickets = false;
    // He waits at the end he has reached.
    targetMovePosition = transform->Position();
    Log::Info("ADD RUN");
    // Counts one for each leg, so going out and back makes 2.
    ++lastBallRunningRuns;
    gameControl.tutorial->FinishRunning();
}

// Picks the batter nearer to batter2RunTo. At distances 3 and 5 the striker is out and the result
// is 0; equal distances give 1.
int ZBGameBatter::WhichBatterIsRunOut() const
{
    const Vec3 keepersEnd = gameControl.batter2RunTo;
    return glm::distance(transform->Position(), keepersEnd) < glm::distance(batter2->Position(), keepersEnd) ? 0 : 1;
}

// Mirrors a position across x for a left-hander, so (0.4, 0, 1) becomes (-0.4, 0, 1).
Vec3 ZBGameBatter::Mark(Vec3 forRightHander) const
{
    return RightHanded() ? forRightHander : forRightHander * Vec3(-1, 1, 1);
}

void ZBGameBatter::StandAt(Vec3 position)
{
    transform->SetPosition(position);
    playerParent1->SetLocalRotation(noRotation);
    // Without this, RunningLogic would walk him back towards his previous target.
    targetMovePosition = position;
}

void ZBGameBatter::SetScale(bool isRightHanded)
{
    Node& model = creator1->GetNode();
    Vec3 scale = model.LocalScale();
    // A negative x mirrors the model for a left-hander. Taking the absolute value first keeps its
    // size and lets repeated calls give the same result.
    scale.x = isRightHanded ? std::abs(scale.x) : -std::abs(scale.x);
    model.SetLocalScale(scale);
}

void ZBGameBatter::UpdateCharacters(const Cricketer* runner)
{
    creator1->Create(batterData->GetCricketer(), myTeam, Equipment::Batter());
    creator2->Create(runner, myTeam, Equipment::Batter());
}

// Where the delivery, going on as it is, comes within the striker's reach.
Vec3 ZBGameBatter::ContactPoint() const
{
    const Vec3 ball = gameBall.Position();
    // How far along z the ball still has to travel. With the striker at 10 and the ball at 6 this
    // is 2.7, and a velocity of 27 puts the point 0.1 seconds ahead. It is 0 for a ball already
    // nearer than that or past him.
    const float gap = std::max(transform->Position().z - farthestContact - ball.z, 0.0f);
    // A straight line without gravity. A ball not moving towards +z is taken where it is, which
    // also avoids dividing by zero.
    Vec3 point = gameBall.velocity.z > 0 ? ball + gameBall.velocity * (gap / gameBall.velocity.z) : ball;
    // The straight line of a falling ball could otherwise end below the ground.
    point.y = std::max(point.y, art::ground::ballRadius);
    return point;
}

// Chooses the clip, plans the step and starts the clip close to its moment of contact. The feet do
// not move here: RunningLogic carries them to targetMovePosition in the steps that follow.
void ZBGameBatter::Anim_BeginSwing(bool smash, ShotPlaces shot)
{
    // Clips are named after the zone, as in RightTop_Lofted. Illegal takes the general slog or
    // drive clip instead.
    std::string stroke(EnumName(shot));
    if (shot == ShotPlaces::Illegal)
        stroke = EnumName(smash ? Clip::BatterShotSlog : Clip::BatterShotDrive);
    else if (smash || (shot == ShotPlaces::RightTop && gameBall.Position().y > bouncerHeight))
        stroke += "_Lofted";

    const art::ClipMoment contact = art::StrokeContact(stroke).value_or(art::ClipMoment{});
    // From where the clip would put the contact to where the ball will be. A gap of 1 to the side
    // becomes a step of 0.8.
    Vec3 stride = (ContactPoint() - creator1->GetNode().LocalToWorld(contact.point)) * footworkShare;
    // The height difference is dropped so that the feet stay at their level.
    stride.y = 0;
    targetMovePosition = MoveTowards(transform->Position(), transform->Position() + stride, longestStride);
    // A ball that has gone past him is met with the arms: the feet never take him back from his mark onto the stumps.
    targetMovePosition.z = std::min(targetMovePosition.z, gameControl.batter1StartPos.z);

    gfx::Animator& animator = creator1->GetAnimator();
    animator.SetBool("Lofted", smash);
    // The clip is entered part-way, so that its contact falls secondsToContact from now, the same
    // delay FinishPoweringUp gives to ShowContact. For a contact at 0.5 it starts at 0.44 less one
    // step.
    animator.Restart(stroke, strokeFadeSeconds);
    // The figure is posed once in this step before the ball first moves.
    animator.SetTime(std::max(contact.time - secondsToContact - Clock::step, 0.0f));
}

void ZBGameBatter::Anim_Ready()
{
    creator1->PlayAnimation(Clip::BatterStance);
    creator2->PlayAnimation(Clip::RunnerStance);
    creator1->SetAnimationTrigger(Trigger::Idle);
    creator2->SetAnimationTrigger(Trigger::RunnerIdle);
}

// Unlike Anim_Ready, this puts the striker in the runner's stance too, as both are waiting after a
// run.
void ZBGameBatter::Anim_Idle()
{
    creator1->PlayAnimation(Clip::RunnerStance);
    creator2->PlayAnimation(Clip::RunnerStance);
}

void ZBGameBatter::Anim_Generic_Idle()
{
    creator1->PlayAnimation(Clip::Idle);
}

void ZBGameBatter::Anim_Running()
{
    creator1->PlayAnimation(Clip::RunningLoop);
    creator2->PlayAnimation(Clip::RunningLoop);
}

void ZBGameBatter::Anim_Generic(std::string_view name)
{
    creator1->GetAnimator().SetTrigger(name);
}

void ZBGameBatter::Anim_SwingWindup()
{
    creator1->PlayAnimation(Clip::BattingReady);
}

// Once he has swung, the stroke is left to play on.
void ZBGameBatter::Anim_Leave()
{
    if (!swungBat)
        creator1->PlayAnimation(Clip::Leave);
}

void ZBGameBatter::Anim_NewBatter(const ZBBatter& newcomer)
{
    const Cricketer* cricketer = newcomer.GetCricketer();
    creator1->Create(cricketer, myTeam, Equipment::Batter());
    // A newcomer without a cricketer is shown as right-handed.
    SetScale(!cricketer || cricketer->GetInfoBool(CricketerInfoType::BattingRightHanded));
    creator1->SetAnimationTrigger(Trigger::NewBatter);
}

void ZBGameBatter::Anim_Out()
{
    // The cutscene after a catch comes in two lengths, and he walks on through both.
    if (creator1->GetAnimator().CurrentClip() == EnumName(Trigger::Out))
        return;
    StandAt(gameControl.batter1StartPos);
    creator1->SetAnimationTrigger(Trigger::Out);
    // Undoes a left-hander's mirroring, which stays off until SetScale is called again for a
    // batter.
    SetScale(true);
}

void ZBGameBatter::EndMatchCelebrate(bool didPlayerWinMatch)
{
    playerParent1->SetLocalRotation(noRotation);
    creator1->SetAnimationTrigger(didPlayerWinMatch ? Trigger::CelebrateWin : Trigger::MournLoss);
    SetScale(true);
}

void ZBGameBatter::SetAnimSpeed()
{
    for (const auto& figure : {creator1, creator2}) {
        figure->GetAnimator().speed = TimeManager::TimeMultiplier();
        // When the ball is not shown the figures are handed an empty optional instead of a stale
        // position.
        figure->Watch(gameBall.IsShown() ? std::optional(gameBall.ShownPosition()) : std::nullopt);
    }
}

} // namespace luminars
