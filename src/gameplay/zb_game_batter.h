#pragma once

#include "engine/base/event.h"
#include "engine/scene/node.h"
#include "gameplay/match_events.h"

namespace luminars {

class CricketerCreator;
struct ZBTeam;

// The two batters: the timing and aim of a shot, what comes of it, and the running between the wickets.
class ZBGameBatter {
public:
    using ShotPlaces = luminars::ShotPlaces;
    using HitTiming = luminars::HitTiming;
    using OnAimShotEvent = luminars::OnAimShotEvent;
    using PowerUp = luminars::PowerUp;
    using StructHitBall = luminars::StructHitBall;
    using EvtBatNewBall = luminars::EvtBatNewBall;

    // The hitting point lies this far along z from the striker.
    static constexpr float TIMING_DISTANCE_OFFSET = -0.8f;
    static constexpr float TIMING_THRESHOLD_PERFECT = StructHitBall::perfectTiming;
    static constexpr float TIMING_THRESHOLD_GREAT = StructHitBall::niceTiming;
    static constexpr float TIMING_THRESHOLD_GOOD = 0.7f;
    static constexpr float TIMING_THRESHOLD_OKAY = 0.5f;
    static constexpr float TIMING_THRESHOLD_POOR = 0.2f;
    // A press that is held this long lofts the shot.
    static constexpr float POWER_HOLD_TIME_MAX = 0.2f;
    static constexpr float POWERUP_LOFT_THRESHOLD = 0.15f;
    static constexpr float completelyMissedThreshold = 0.3f;
    static constexpr float batterSpeedFastest = 32;
    static constexpr float maxOverallDifferenceBetweenBatterAndBowler = 15;
    // From the swing until the bat is seen to meet the ball.
    static constexpr float secondsToContact = 0.06f;
    // Degrees from +z at which the Top, Middle and Bottom zones begin, on either side.
    static constexpr float topZoneAngle = 20;
    static constexpr float middleZoneAngle = 80;
    static constexpr float bottomZoneAngle = 120;

    // The factors of the zones. The middle two are server settings.
    static constexpr float perfectShot = 1;
    static inline float goodShot = 0.75f;
    static inline float badShot = 0.75f;

    explicit ZBGameBatter(ZBGameControl& control);

    void SetTeam(std::shared_ptr<ZBTeam> team) { myTeam = std::move(team); }
    void SetDifficultyOverride(int opponentOverall, float newness);
    void NewBall(ZBBatter& batter, ZBBatter& runner, ZBBowler& bowler);
    void ResetBat();

    // Timing and aiming.

    // One step of a delivery. The callback runs when the bat meets the ball.
    void BatBall(const Action& onCompletedPlacement);
    void PressShotButton(Vec2 screenPressPosition);
    void PressShotButton(Vec3 worldPressPosition);
    void PowerUpShot(Vec3 placePoint);
    void LiftShotButton(const Action& onCompletedPlacement);
    void ToggleBallMarker(bool isOn) const { OnAimToggleUI.Raise(isOn); }
    void SmashModeToggle() { smashModeActive = smashModePossible && !smashModeActive; }

    // The band for a ball that far from the hitting point. A larger ease, from 0 to 1, widens every band.
    static float TimingBand(float distance, float ease);
    static ShotPlaces GetShotFromDirection(Vec3 direction);
    // -1 to the right and 1 to the left.
    static float GetSignFromShot(Vec3 direction) { return direction.x > 0 ? -1 : 1; }
    static float GetAngleFromShot(Vec3 direction) { return AngleBetween(direction, worldForward); }
    static Vec3 GetDirectionFromShot(ShotPlaces zone);
    static Vec3 FixShotDirectionAvoidBehindBatter(Vec3 direction);
    static ShotPlaces GetShotAdjustedForHand(ShotPlaces chosenShot, bool isRightHanded);
    // A point of the ground.
    Vec3 GetAIShotDirection(bool chooseNonIdealShot) const;

    static TimingAndDirectionAndPower GetShotSuitabilityTiming(const ZBGameBall& ball, ShotPlaces chosenShot);
    static float GetShotSuitability(const ZBGameBall& ball, ShotPlaces chosenShot);
    static float GetShotSuitabilityAdjustHand(const ZBGameBall& ball, ShotPlaces chosenShot, bool isRightHanded);
    TimingAndDirectionAndPower GetShotMisdirection(const BallPitchData& pitchPoint, ShotPlaces chosenShot) const;

    bool RightHanded() const;
    // From the striker's point of view.
    ShotPlaces CurrentShot() const { return GetShotAdjustedForHand(currentShot, RightHanded()); }
    ZBBatter* BatterData() const { return batterData; }
    ZBBowler* BowlerData() const { return bowlerData; }
    int BatterOverall() const;
    int BowlerOverall() const;
    // From 0 to 1. Larger is easier.
    float BatVsBowlDifficulty() const;
    bool ShowAssistsHexagon() const;
    bool ShowAssistsTiming() const;
    bool IsAbleToHitBallWell() const;
    bool Smashed() const { return powerupTime >= POWER_HOLD_TIME_MAX; }
    // How far the ball has still to come to the hitting point.

    void CalculateConfidenceBoundary(int thisBallRuns);

    // Running.

    void RunningLogic();
    void StartRunning();
    void DisableRunning() const { OnRunningDisable.Raise(); }
    bool IsNotInCrease() const { return isRunningBetweenWickets; }
    // 0 for the striker and 1 for the other.
    int WhichBatterIsRunOut() const;

    // The figures.

    void SetScale(bool isRightHanded);
    void Anim_Ready();
    void Anim_Idle();
    void Anim_Generic_Idle();
    void Anim_Running();
    void Anim_Generic(std::string_view name);
    // The backlift, as the ball is released.
    void Anim_SwingWindup();
    // The ball has gone by without a stroke.
    void Anim_Leave();
    // Dresses the striker's figure as the batter who has come in.
    void Anim_NewBatter(const ZBBatter& newcomer);
    void Anim_Out();
    void EndMatchCelebrate(bool didPlayerWinMatch);
    void SetAnimSpeed();

    void Debug_OverrideBattingOverall(int overall) { debug_overrideBatterOverall = overall; }
    void Debug_OverrideBowlingOverall(int overall) { debug_overrideBowlerOverall = overall; }
    void OverrideSwitchHand();

    // The striker.
    Handle<Node> transform;
    bool isAI = false;
    bool enableManualRunning = false;
    bool smashModeActive = true;
    bool smashModePossible = true;
    float confidenceNervousStopSmash = 0;
    StructHitBall lastBallHit;
    int lastBallRunningRuns = 0;
    bool debug_overrideHexagons = false;
    bool debug_overrideTiming = false;

    static inline Event<const EvtBatNewBall&> OnBatNewBall;
    static inline Event<> OnStartAimShot;
    static inline Event<const OnAimShotEvent&> OnAimShot;
    static inline Event<bool> OnAimToggleUI;
    // In every step of a delivery.
    static inline Event<const PowerUp&> OnFinishPoweringUp;
    static inline Event<> OnBatOver;
    static inline Event<> OnMissedBall;
    static inline Event<const StructHitBall&> OnHitBall;
    static inline Event<ZBGameBatter&> OnRunningAble;
    static inline Event<> OnRunningDisable;
    // With the striker's way from his own crease, from 0 to 1.
    static inline Event<float> OnRunning;
    static inline Event<float> OnConfidenceChange;
    static inline Event<float> OnStaminaChange;

private:
    float TimingEase() const;
    void TimeScaleAdjust() const;
    void BatAsComputer(const Action& onCompletedPlacement);
    void BatAsPlayer(const Action& onCompletedPlacement);

    void FinishPoweringUp(const Action& onCompletedPlacement);
    void SetShotPower(float band, float stamina);
    void SetShotHeight(float timing);
    void SetMishitShot(float timing);
    void ReactToHit(StructHitBall& hit);

    Vec3 Mark(Vec3 forRightHander) const;
    void Run();
    void FinishRun();
    void UpdateCharacters(const Cricketer* runner);
    void Anim_BeginSwing(bool smash, ShotPlaces shot);
    Vec3 ContactPoint() const;
    void StandAt(Vec3 position);

    ZBGameControl& gameControl;
    ZBGameBall& gameBall;
    Handle<Node> batter2;
    Handle<Node> playerParent1;
    Handle<Node> playerParent2;
    Handle<CricketerCreator> creator1;
    Handle<CricketerCreator> creator2;
    std::shared_ptr<ZBTeam> myTeam;
    ZBBatter* batterData = nullptr;
    ZBBowler* bowlerData = nullptr;

    // For the match.
    bool useConfidence = false;
    float staminaTiredThreshold = 0;
    float ballHeightWhenLofted = 0;
    float ballSpeedOffBat = 0;
    float showAssistHex = 0;
    float showAssistTiming = 0;
    float userSkillMultiplier = 0;
    float userNewness = 0;
    float userDifficulty = 0;

    // For the ball.
    float battingSkillVsBowler = 0;
    float battingSkillVsBowlerNormalised = 0;
    float ballTimingRaw = 0;
    float thisBallTiming = 0;
    float absBallTiming = 0;
    bool placedMarker = false;
    bool hasPoweredBefore = false;
    bool swungBat = false;
    // It stays set from one ball to the next, until there is another swing.
    bool hitConnected = false;
    float powerupTime = 0;
    float powerupValue = 0;
    float thisBallPower = 0;
    Vec3 shotPlaceStart{};
    Vec3 shotPlaceDir{};
    ShotPlaces currentShot = ShotPlaces::RightTop;

    Vec3 targetMovePosition{};
    bool runningTowardsOtherEnd = true;
    bool isRunningBetweenWickets = false;
    bool canRun = false;
    float timeSinceBallHit = 0;

    int debug_overrideBatterOverall = 0;
    int debug_overrideBowlerOverall = 0;
    bool debug_overrideHand = false;
    bool debug_overrideHandRight = false;
};

} // namespace luminars
