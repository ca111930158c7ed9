#pragma once

#include "engine/base/enums.h"
#include "engine/scene/node.h"

#include <optional>

namespace luminars {

class Cricketer;
class CricketerCreator;
class ZBGameBall;

// One figure of the fielding side, who runs to the ball and catches it, stops it or throws it in.
class ZBGameFielder {
public:
    enum class eAnimationTrigger {
        Idle,
        ReadyFielder,
        ReadyKeeper,
        CatchFielderStanding,
        CatchFielderRunning,
        FieldBall,
        FielderCelebrate,
        BowlerCelebrate,
        CrabWalk,
    };
    NESTED_ENUM(eAnimationTrigger, Idle, ReadyFielder, ReadyKeeper, CatchFielderStanding, CatchFielderRunning,
                FieldBall, FielderCelebrate, BowlerCelebrate, CrabWalk)

    // The root is moved, and its child `playerParent`, which holds the figure, is turned.
    ZBGameFielder(Node& root, Node& playerParent, CricketerCreator& creator, bool isKeeper);

    void SetPlayer(const Cricketer* player) { cricketer = player; }
    void SetStartingPosition() { startingPosition = transform->Position(); }
    void ResetPosition(Vec3 lookAt);
    void ResetAnimation();
    void AnimateTrigger(eAnimationTrigger trigger);
    void AfterBallHit();
    void CelebrateWicket();
    void TurnToFace(Vec3 point, float rate);

    void SetRunTarget(Vec3 point, bool resetSpeed);
    void ClearTarget();
    void RunAndField(ZBGameBall& ball, float timeSinceBall, Vec3 keeperPosition);
    void Field(ZBGameBall& ball, float timeSinceBall, Vec3 keeperPosition);
    void StartThrowBack(ZBGameBall& ball);
    // Whether it was he who stopped the ball, and he has not thrown it yet.
    bool IsHoldingBall() const { return isHoldingBall; }

    CricketerCreator& Creator() const { return *creator; }

    Handle<Node> transform;
    const Cricketer* cricketer = nullptr;

private:
    void Run(const ZBGameBall& ball);
    bool Reaches(Vec3 ballPosition) const;
    void ThrowBack(ZBGameBall& ball, Vec3 keeperPosition);
    void ShowRunSpeed(float speed);

    Handle<Node> playerParent;
    Handle<CricketerCreator> creator;
    bool isKeeper;
    float catchDropPercent;
    float runSpeed;
    float currentRunSpeed = 0;
    Vec3 startingPosition{};
    std::optional<Vec3> target;

    bool isHoldingBall = false;
    Vec3 ballPositionWhenFielded{};
    float chosenThrowDelay = 0;
    // Nothing unless a throw is being wound up.
    std::optional<float> currentThrowDelay;
};

} // namespace luminars
