/*
 * Runs the fielding side as one list of figures, with the keeper first and the bowler last, an
 * order that the loops and the Keeper and Bowler accessors rely on. NewBall dresses the figures
 * and resets them. After a hit, FieldingLogic lets a reaction time pass and then calls Chase in
 * each step, which sends the nearest figure to the predicted landing spot and lets them all try
 * for the ball. A wicket marks one figure as its taker, and that mark changes how Chase and
 * SetAnimSpeed treat the side until the next reset.
 */
#include "gameplay/zb_game_fielders_parent.h"

#include "art/figure/cricketer_creator.h"
#include "core/master_cricketer_list.h"
#include "core/zb_team.h"
#include "engine/base/random.h"
#include "gameplay/time_manager.h"
#include "gameplay/tutorial/zb_game_tutorial.h"
#include "gameplay/zb_game_control.h"

namespace luminars {
namespace {

// Difficulty blends between these two: 0 gives 0.4 seconds, 0.5 gives 0.75 and 1 gives 1.1, so a
// harder game has slower reactions.
constexpr float waitAfterBallMin = 0.4f;
constexpr float waitAfterBallMax = 1.1f;
constexpr int maxSpotDraws = 50;
// How much of their distance from the wicket-taker they keep when they crowd round.
constexpr float huddleSpread = 0.1f;
const Vec3 outOfSight{0, -50, 0};

// The point is brought to the node's own height, so that the node turns without tilting.
void FaceLevel(Node& node, Vec3 point)
{
    node.LookAt({point.x, node.Position().y, point.z});
}

} // namespace

ZBGameFieldersParent::ZBGameFieldersParent(ZBGameControl& control) : gameControl(control), gameBall(*control.gameBall)
{
    // Index 0 becomes the keeper. wicketTaker points into this list, so adding to it later could
    // leave that pointer dangling.
    for (int index = 0; index < fielderCount - 1; ++index) {
        Node& root = control.fieldersParent->CreateChild("fielder");
        Node& playerParent = root.CreateChild("playerParent");
        fielders.emplace_back(root, playerParent, CricketerCreator::AddTo(playerParent), index == 0);
    }
    fielders.emplace_back(*control.bowler, *control.bowlerPlayerParent, *control.creatorBowler, false);
    SetNewField();
    // The callback captures this object's address, so the object must not be moved while the
    // subscription lasts.
    ZBGameControl::OnEndOver.Subscribe(control.whileEnabled, [this] { SetNewField(); });
}

// The keeper takes spot 0 without a draw. That puts 0 among the taken spots, so the others, who
// also start at 0, have to draw at least once. After 50 draws the last one stands even if it is
// taken, which keeps the loop finite when too few spots are free.
void ZBGameFieldersParent::SetNewField()
{
    const std::vector<Vec3>& spots = gameControl.fielderPositions;
    std::vector<int> taken = gameControl.tutorial->GetFieldingPositionsUnavailable();
    for (int index = 0; index < fielderCount - 1; ++index) {
        int spot = 0;
        for (int draws = 0; index > 0 && draws < maxSpotDraws && Contains(taken, spot); ++draws)
            spot = Random::Range(0, Count(spots));
        taken.push_back(spot);

        ZBGameFielder& fielder = fielders[index];
        // The position has to be set before SetStartingPosition, which copies it from the node.
        fielder.transform->SetPosition(spots[spot]);
        FaceLevel(*fielder.transform, {});
        fielder.SetStartingPosition();
    }
}

// Needs a team from SetTeam. The list of cricketers is filled on first use, leaving out ids that
// the master list does not know.
void ZBGameFieldersParent::NewBall(int bowlerID, int keeperID, const Node& lookAt)
{
    if (cricketers.empty()) {
        for (const int id : myTeam->players) {
            if (const Cricketer* cricketer = MasterCricketerList::GetCricketer(id))
                cricketers.push_back(cricketer);
        }
    }

    const Cricketer* bowler = nullptr;
    const Cricketer* keeper = nullptr;
    std::vector<const Cricketer*> outfield;
    // The bowler is tested first, so a keeper who bowls counts as the bowler and leaves keeper
    // null. Of eleven players that makes ten for the outfield, and the loop below dresses only the
    // first nine.
    for (const Cricketer* cricketer : cricketers) {
        if (cricketer->intID == bowlerID)
            bowler = cricketer;
        else if (cricketer->intID == keeperID)
            keeper = cricketer;
        else
            outfield.push_back(cricketer);
    }

    const auto dress = [this](ZBGameFielder& fielder, const Cricketer* cricketer, Equipment equipment) {
        fielder.Creator().Create(cricketer, myTeam, equipment);
        fielder.SetPlayer(cricketer);
    };
    // The figures beyond a short side, and the keeper's while the keeper bowls, stay as they were.
    for (int index = 1; index < fielderCount - 1 && index <= Count(outfield); ++index)
        dress(fielders[index], outfield[index - 1], Equipment::CapOnly());
    if (keeper)
        dress(Keeper(), keeper, Equipment::Keeper());
    // A bowler who is not among the team's players is looked up in the master list.
    dress(Bowler(), bowler ? bowler : MasterCricketerList::GetCricketer(bowlerID), Equipment::Bare());
    // Comes after the dressing, because the ready stance depends on the cricketer each figure has
    // just been given.
    ResetPositions(lookAt);
}

void ZBGameFieldersParent::ResetPositions(const Node& lookAt)
{
    for (int index = 0; index < fielderCount - 1; ++index)
        fielders[index].ResetPosition(lookAt.Position());
    // The bowler has no starting position, so only his animation is reset and he stays where he
    // is.
    Bowler().ResetAnimation();
    currentWait.reset();
    timeSinceBall = 0;
    wicketTaker = nullptr;
    onFieldReset.Raise();
}

// The first call after a reset only picks the waiting time. Later calls count it down, and the one
// that ends it puts the figures into Idle if the ball is in play. The chase starts with the call
// after that.
void ZBGameFieldersParent::FieldingLogic()
{
    if (gameBall.IsInPlay())
        timeSinceBall += TimeManager::DeltaTime();
    gameControl.tutorial->CheckTimeElapsedAfterBall(timeSinceBall);

    if (!currentWait) {
        currentWait = Lerp(waitAfterBallMin, waitAfterBallMax, gameControl.Difficulty());
    } else if (*currentWait > 0) {
        *currentWait -= TimeManager::DeltaTime();
        if (*currentWait <= 0 && gameBall.IsInPlay())
            std::ranges::for_each(fielders, &ZBGameFielder::AfterBallHit);
    } else {
        Chase();
    }
    onFieldLogic.Raise();
}

void ZBGameFieldersParent::Chase()
{
    if (gameBall.IsInPlay()) {
        // The spot is predicted anew in each step, so the runner's speed is kept and he does not
        // start from a standstill every time.
        const Vec3 spot = gameBall.GetPredictedLandingSpot();
        FindClosestFielder(spot).SetRunTarget(spot, false);
    } else if (!wicketTaker) {
        // After a wicket the targets are left alone, since GatherTogether uses them to bring the
        // side together.
        fielders[closestFielderLast].ClearTarget();
    }

    const Vec3 keeperPosition = Keeper().transform->Position();
    FaceLevel(*Keeper().transform, gameBall.Position());
    // The keeper gets Field without the run, so he turns to the ball but does not leave his place
    // here.
    Keeper().Field(gameBall, timeSinceBall, keeperPosition);
    for (ZBGameFielder& fielder : fielders | std::views::drop(1))
        fielder.RunAndField(gameBall, timeSinceBall, keeperPosition);
}

// Skips the keeper but includes the bowler. It is more than a query: when the nearest figure
// changes, the former one loses his target, so that two do not chase the same ball.
ZBGameFielder& ZBGameFieldersParent::FindClosestFielder(Vec3 point)
{
    const auto closest = std::ranges::min_element(fielders.begin() + 1, fielders.end(), {}, [&](const auto& fielder) {
        return glm::distance(fielder.transform->Position(), point);
    });
    const int index = static_cast<int>(closest - fielders.begin());
    if (index != closestFielderLast)
        fielders[closestFielderLast].ClearTarget();
    closestFielderLast = index;
    return *closest;
}

void ZBGameFieldersParent::KeeperKeep(const Node& stumps)
{
    Node& keeper = *Keeper().transform;
    if (gameBall.IsInPlay() && gameBall.Position().z > stumps.Position().z) {
        // Only the sideways part of the direction is used. With the ball 3 to the right and 4
        // ahead at the keeper's height, he moves 0.6 in this call.
        const float sideways = Normalized(gameBall.Position() - keeper.Position()).x;
        keeper.SetPosition(keeper.Position() + worldRight * sideways);
        Keeper().AnimateTrigger(ZBGameFielder::eAnimationTrigger::CrabWalk);
    }
    Keeper().Field(gameBall, 0, keeper.Position());
}

void ZBGameFieldersParent::StartThrowBack()
{
    for (ZBGameFielder& fielder : fielders) {
        if (fielder.IsHoldingBall())
            fielder.StartThrowBack(gameBall);
    }
}

void ZBGameFieldersParent::SetAnimSpeed()
{
    const auto ball = gameBall.IsShown() ? std::optional(gameBall.ShownPosition()) : std::nullopt;
    for (ZBGameFielder& fielder : fielders) {
        // The wicket-taker plays at full speed through slow motion, but a pause stops him like the
        // others.
        const bool ignoresSlowMotion = &fielder == wicketTaker && !TimeManager::isPaused;
        fielder.Creator().GetAnimator().SetFloat("TimeScale", ignoresSlowMotion ? 1 : TimeManager::TimeMultiplier());
        fielder.Creator().Watch(ball);
    }
}

// The target may be a node inside a figure. If it belongs to none of them, they all celebrate and
// wicketTaker stays as it was.
void ZBGameFieldersParent::CelebrateWicket(const Node& target)
{
    for (ZBGameFielder& fielder : fielders) {
        if (target.IsUnder(*fielder.transform))
            wicketTaker = &fielder;
        else
            fielder.CelebrateWicket();
    }
}

void ZBGameFieldersParent::GatherTogether(const Node& target)
{
    // Has to come first, as it sets the wicketTaker whom the loop leaves out. The others stop
    // short of the target: one who stands 30 away is sent to a point 3 away from it.
    CelebrateWicket(target);
    for (ZBGameFielder& fielder : fielders) {
        if (&fielder != wicketTaker)
            fielder.SetRunTarget(Lerp(target.Position(), fielder.transform->Position(), huddleSpread), true);
    }
}

void ZBGameFieldersParent::StopRunning()
{
    std::ranges::for_each(fielders, &ZBGameFielder::ClearTarget);
}

// The starting positions are kept, so ResetPositions brings back everyone but the bowler, who has
// to be placed separately.
void ZBGameFieldersParent::HideAllFielders()
{
    for (ZBGameFielder& fielder : fielders)
        fielder.transform->SetPosition(outOfSight);
}

Vec3 ZBGameFieldersParent::GetBallPosition() const
{
    return gameBall.Position();
}

} // namespace luminars
