#pragma once

#include "engine/base/event.h"
#include "engine/scene/node.h"
#include "gameplay/match_events.h"

namespace luminars {

class CricketerCreator;
struct ZBTeam;

// Chooses each delivery, runs up and lets the ball go.
class ZBGameBowler {
public:
    enum class BowlingState { Waiting, RunningUp, Bowled, Finished };
    using BallPitchPoint = luminars::BallPitchPoint;
    using BallPitchData = luminars::BallPitchData;
    using EvtBowlNewBall = luminars::EvtBowlNewBall;

    ZBGameBowler(ZBGameControl& control, Action onStartRunup);

    void SetTeam(std::shared_ptr<ZBTeam> team) { myTeam = std::move(team); }
    // Dresses the figure.
    void SetBowler(const ZBBowler& bowlerToShow);
    void NewBall(ZBBowler& newBowler, ZBBatter& batter);
    void ResetBall();

    // One step of waiting or running up. The callback runs at the moment of release.
    BowlingState PlaceBall(const Action& onCompletedPlacement);
    void BowlBall();
    void Followthrough();

    BallPitchData AIBowlerPickDelivery(bool overrideAnyway);
    // For the player's bowl button. `timing` is how far the slider was from its sweet spot.
    BallPitchData BowlerPickDelivery(bool overrideAnyway, float timing, float power);
    void SetDelivery();
    // Where that delivery pitches from the side in use. It also sets the spin.
    Vec3 GetPlacementByPitchingEnum(const BallPitchData& delivery);
    static BallPitchData GetBall(BallPitchPoint id);

    BowlingState State() const { return state; }
    // Whether a delivery has been chosen for this ball.
    bool CanBowlNow() const { return canBowlNow; }
    ZBBatter* BatterData() const { return batterData; }
    ZBBowler* BowlerData() const { return bowlerData; }
    int BatterOverall() const;
    int BowlerOverall() const;
    bool BowlerRightHanded() const;

    void Anim_Idle();
    void Anim_Generic_Idle();
    void EndMatchCelebrate(bool didPlayerWinMatch);

    void Debug_OverrideBattingOverall(int overall) { debug_overrideBatterOverall = overall; }
    void Debug_OverrideBowlingOverall(int overall) { debug_overrideBowlerOverall = overall; }
    void OverrideSwitchHand();

    bool isAI = true;

    static inline Event<const EvtBowlNewBall&> OnBowlNewBall;
    // As the run-up starts.
    static inline Event<const ZBEventBowled&> OnEventBowled;
    // As the ball is released.
    static inline Event<const ZBEventBowledComplete&> OnEventBowledComplete;

private:
    void ChooseDelivery(bool overrideAnyway);
    void SetRunupPosition();
    void StartRunup();
    void RunUp(const Action& onCompletedPlacement);
    void SetBowlingAnimation();
    float SecondsToRelease() const;
    void FinishPoweringUp(const Action& onCompletedPlacement);

    ZBGameControl& gameControl;
    ZBGameBall& ball;
    Handle<Node> bowler;
    Handle<Node> playerParent;
    Handle<CricketerCreator> creator;
    Action onStartRunup;
    std::shared_ptr<ZBTeam> myTeam;
    ZBBatter* batterData = nullptr;
    ZBBowler* bowlerData = nullptr;

    BowlingState state = BowlingState::Waiting;
    bool placedMarker = false;
    bool canBowlNow = false;
    bool isBowlingSpin = false;
    bool isBowlingFromLeftSide = true;
    BallPitchData chosenPitchPoint;
    Vec3 placePoint{};
    float bowlerSpin = 0;
    float thisBallTurn = 0;

    // Speeds are in units a second.
    float standardBallSpeedMultiplier = 0;
    float slowestBallPercentage = 0;
    float bowlerSpeedSlowest = 0;
    float bowlerSpeedFastest = 0;
    float currentBallSpeed = 0;
    float currentBallAccuracy = 1;
    float lastBallPower = 1;
    float lastBallPowerUnpressed = 1;

    float waitTime = 0;
    float placeBallTime = 0;
    Vec3 runupTarget{};
    float runupSpeed = 0;
    float finalRunupSpeed = 0;
    bool hasPlayedBowlingAnimation = false;

    int debug_overrideBatterOverall = 0;
    int debug_overrideBowlerOverall = 0;
    bool debug_overrideBowlerHand = false;
    bool debug_overrideBowlerHandRight = false;
};

} // namespace luminars
