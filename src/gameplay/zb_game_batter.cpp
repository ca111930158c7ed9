// The batter's set-up for each ball, and the timing and aim of a shot.

#include "gameplay/zb_game_batter.h"

#include "core/cricketer.h"
#include "core/zb_team.h"
#include "core/zb_util.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/gfx/camera.h"
#include "gameplay/time_manager.h"
#include "gameplay/tutorial/zb_game_tutorial.h"
#include "gameplay/zb_game_control.h"
#include "gameplay/zb_game_input.h"
#include "match/zb_match.h"
#include "services/mp_center.h"
#include "services/zb_server_settings.h"

namespace luminars {
namespace {

using Settings = ZBServerSettings;

// The playable zones have the values 0 to 5, which the loop, the random choice and the change of
// hand rely on.
constexpr int zoneCount = 6;
// A press near the horizon meets the ground very far away, and is not taken as an aim.
constexpr float maxAimDistance = 100;
// So that the tap that resumes the match is not taken for a shot.
constexpr float secondsDeafAfterResume = 0.1f;

// Below these, a new player gets the widest timing bands, and slow motion.
constexpr float easiestNewness = 0.2f;
constexpr float slowMotionNewness = 0.6f;

// How far from the hitting point each band reaches, at its hardest and at its easiest.
struct Band {
    // The value that TimingBand returns for a ball within reach.
    float timing;
    float narrowest;
    float widest;
};
// Ordered from the tightest to the loosest, since TimingBand takes the first that fits. At an ease
// of 0.5 the reaches are 0.12, 0.55, 0.925, 2.65 and 3.25, so a distance of 0.7 is good.
constexpr Band bands[] = {
    {ZBGameBatter::TIMING_THRESHOLD_PERFECT, 0.04f, 0.2f}, {ZBGameBatter::TIMING_THRESHOLD_GREAT, 0.1f, 1},
    {ZBGameBatter::TIMING_THRESHOLD_GOOD, 0.25f, 1.6f},    {ZBGameBatter::TIMING_THRESHOLD_OKAY, 0.8f, 4.5f},
    {ZBGameBatter::TIMING_THRESHOLD_POOR, 1.5f, 5},
};

// A side that beats its opponent's rating, given the margin, gets slow motion in proportion.
float SkillMultiplier(int mine, int theirs)
{
    struct Tier {
        int upTo;
        int margin;
        float factor;
        float fallback;
    };
    constexpr Tier tiers[] = {
        {74, 3, 2.5f, 1}, {79, 1, 2, 1.2f}, {84, -2, 1.8f, 1.5f}, {std::numeric_limits<int>::max(), -5, 1.5f, 1.5f}};

    // The last tier has no upper limit, so one is always found.
    const Tier& tier = *std::ranges::find_if(tiers, [&](const Tier& each) { return mine <= each.upTo; });
    // A positive margin lets a slightly weaker side through, and a negative one asks for a lead.
    // With 76 against 75, 77 beats 75 and the result is 76 / 75 * 2, about 2.03; against 77 it
    // falls back to 1.2. The rating of the opponent must not be zero, which SetDifficultyOverride
    // sees to.
    return mine + tier.margin > theirs ? static_cast<float>(mine) / theirs * tier.factor : tier.fallback;
}

std::string NameOf(const Cricketer* cricketer)
{
    return cricketer ? cricketer->PrefName() : std::string();
}

} // namespace

// The control must already have its ball, its match and both batters: they are read here, and
// ResetBat moves the batters to their marks.
ZBGameBatter::ZBGameBatter(ZBGameControl& control)
    : transform(control.batter1), enableManualRunning(control.enableManualRunning),
      confidenceNervousStopSmash(Settings::GetFloat(Settings::CONFIDENCE_DISABLE_SMASH)), gameControl(control),
      gameBall(*control.gameBall), batter2(control.batter2), playerParent1(control.batter1PlayerParent),
      playerParent2(control.batter2PlayerParent), creator1(control.creatorBatter1), creator2(control.creatorBatter2),
      useConfidence(control.match->useConfidence),
      staminaTiredThreshold(Settings::GetFloat(Settings::STAMINA_TIRED_THRESHOLD)),
      ballHeightWhenLofted(Settings::GetFloat(Settings::BALL_HEIGHT_WHEN_LOFTED2)),
      ballSpeedOffBat(Settings::GetFloat(Settings::BALL_SPEED_OFF_BAT_STANDARD)),
      showAssistHex(Settings::GetFloat(Settings::ASSIST_HEXAGON)),
      showAssistTiming(Settings::GetFloat(Settings::ASSIST_TIMING))
{
    goodShot = Settings::GetFloat(Settings::BATTING_THRESHOLD_OKAY);
    badShot = Settings::GetFloat(Settings::BATTING_THRESHOLD_BAD);
    ResetBat();
}

void ZBGameBatter::SetDifficultyOverride(int opponentOverall, float newness)
{
    userNewness = newness;
    // Zero stands for no opponent to compare with. The multiplier is neutral then, and
    // userDifficulty keeps its value.
    if (opponentOverall == 0) {
        userSkillMultiplier = 1;
        return;
    }
    const int overall = myTeam->GetOvr();
    userSkillMultiplier = SkillMultiplier(overall, opponentOverall);
    Log::Info("Set user multiplier from overall: {} : vs {} : {}", overall, opponentOverall, userSkillMultiplier);
    userDifficulty = MPCenter::CalculateDifficulty(overall, opponentOverall);
}

void ZBGameBatter::NewBall(ZBBatter& batter, ZBBatter& runner, ZBBowler& bowler)
{
    // Set first, because the hand and the ratings below are read through these pointers. They are
    // kept after the call, so both objects must outlive the ball.
    batterData = &batter;
    bowlerData = &bowler;
    SetScale(RightHanded());

    battingSkillVsBowler =
        Clamp((BatterOverall() - BowlerOverall()) / maxOverallDifferenceBetweenBatterAndBowler, -1, 1);
    const float wrapped = battingSkillVsBowler < 0 ? battingSkillVsBowler + 2 : battingSkillVsBowler;
    battingSkillVsBowlerNormalised = Clamp(wrapped * 0.5f - 0.5f, 0.1f, 1);
    Log::Info("UserNewness: {} Difficulty: {}", userNewness, userDifficulty);

    ResetBat();
    UpdateCharacters(runner.GetCricketer());
    // With confidence in use, a batter below the threshold cannot smash. The mode otherwise
    // carries over from the ball before.
    smashModePossible = !useConfidence || batter.ConfidencePerc() >= confidenceNervousStopSmash;
    smashModeActive = smashModeActive && smashModePossible;
    Log::Info("BATTER: {} : {} vs. BOWLER: {} : {} BatskillvsBowlRaw = {} BatskillvsBowl = {}, BatVBowl*Difficulty: {}",
              NameOf(batter.GetCricketer()), BatterOverall(), NameOf(bowler.GetCricketer()), BowlerOverall(),
              battingSkillVsBowler, battingSkillVsBowlerNormalised, BatVsBowlDifficulty());

    Anim_Ready();
    OnBatNewBall.Raise(
        {battingSkillVsBowler, &batter, &runner, &bowler, ShowAssistsHexagon(), ShowAssistsTiming(), this});
}

// Puts the batters and the state of the shot back to the start of a ball. LiftShotButton also
// calls it in the middle of a ball, when the aim missed the ground; OnBatOver is then raised
// twice, here and there.
void ZBGameBatter::ResetBat()
{
    placedMarker = swungBat = hasPoweredBefore = false;
    powerupTime = powerupValue = timeSinceBallHit = 0;
    lastBallRunningRuns = 0;
    runningTowardsOtherEnd = true;
    isRunningBetweenWickets = canRun = false;
    StandAt(Mark(gameControl.batter1StartPos));
    batter2->SetPosition(Mark(gameControl.batter2StartPos));
    playerParent2->SetLocalRotation(noRotation);

    ToggleBallMarker(false);
    OnBatOver.Raise();
    DisableRunning();
}

// Has to be called again and again while the ball is on its way: each call measures the timing
// afresh, then lets the player or the computer act on it. Once the ball is hit or missed it is no
// longer Bowled, and further calls do nothing.
void ZBGameBatter::BatBall(const Action& onCompletedPlacement)
{
    if (TimeManager::isPaused || std::abs(TimeManager::TimeSinceResume()) < secondsDeafAfterResume ||
        gameBall.ballStatus != ZBGameBall::BallStatus::Bowled)
        return;

    // Falls as the ball comes on, is zero at the hitting point and negative beyond it.
    ballTimingRaw = transform->Position().z - gameBall.Position().z + TIMING_DISTANCE_OFFSET;
    absBallTiming = thisBallTiming = TimingBand(std::abs(ballTimingRaw), TimingEase());
    TimeScaleAdjust();
    // Only a ball that is past the hitting point can be missed; one that is still coming may be
    // just as far away.
    if (absBallTiming <= completelyMissedThreshold && ballTimingRaw < 0 && !hitConnected)
        gameBall.MissBall();

    // Raised at each call that gets this far, not just when a shot is released.
    OnFinishPoweringUp.Raise({&gameBall, CurrentShot(), thisBallTiming, ballTimingRaw, RightHanded(),
                              ShowAssistsHexagon(), ShowAssistsTiming()});
    if (isAI)
        BatAsComputer(onCompletedPlacement);
    else
        BatAsPlayer(onCompletedPlacement);
}

// How wide the timing bands are, from the match-up, the stamina and the confidence. A match-up of
// 0.5, a stamina of 0.8 and a confidence of 0.5 give 0.5 * 0.8 * 0.8 = 0.32. An overriding
// difficulty takes the place of the match-up and is turned round, since more difficulty means less
// ease. NewBall must have set the batter.
float ZBGameBatter::TimingEase() const
{
    const bool isOverridden = ZBUtil::overrideDifficulty != ZBUtil::noDifficultyOverride;
    const float ease =
        (isOverridden ? 1 - ZBUtil::overrideDifficulty : BatVsBowlDifficulty()) * batterData->GetStaminaPerc();
    if (!useConfidence)
        return ease;
    const float confidence = batterData->ConfidencePerc();
    return ease * (confidence <= 0.2f ? 0.6f : confidence <= 0.6f ? 0.8f : 1);
}

float ZBGameBatter::TimingBand(float distance, float ease)
{
    for (const Band& band : bands) {
        const float reach = Lerp(band.narrowest, band.widest, ease);
        // A distance right on the edge falls to the next band, except on the edge of the perfect
        // one.
        if (distance < reach || (distance == reach && band.timing == TIMING_THRESHOLD_PERFECT))
            return band.timing;
    }
    // Out of reach of even the loosest band.
    return 0;
}

void ZBGameBatter::TimeScaleAdjust() const
{
    constexpr float maxSlowing = 0.2f;

    if (isAI || userNewness >= slowMotionNewness)
        return;
    const float strength = bowlerData->IsBowlingSpin() ? 1.1f : 1.5f;
    const float slowing = Clamp(battingSkillVsBowler * userSkillMultiplier * strength, 0, maxSlowing);
    // Time slows as the timing value rises. With the full slowing of 0.2, a value of 0 keeps
    // normal speed and a value of 1 gives 0.8. A batter weaker than the bowler has his slowing
    // clamped to 0.
    TimeManager::SetTimeMultiplierUserMultiplier((1 - slowing) + slowing * (1 - absBallTiming));
}

void ZBGameBatter::BatAsPlayer(const Action& onCompletedPlacement)
{
    ZBGameTutorial& tutorial = *gameControl.tutorial;
    // The tutorial can hold back the input for this step.
    if (!tutorial.SlowdownTimeToHitBall(IsAbleToHitBallWell()))
        return;

    const ZBGameInput& input = *gameControl.input;
    // A release, real or made by the tutorial, plays the shot. Until then each call with the
    // finger down goes on aiming.
    if (input.HasJustDragged() || tutorial.OverrideLiftingFinger(powerupTime))
        LiftShotButton(onCompletedPlacement);
    else if (input.IsDragging())
        PressShotButton(input.LastPosition());
}

void ZBGameBatter::BatAsComputer(const Action& onCompletedPlacement)
{
    constexpr float loftedPowerupValue = 100;

    // One swing a ball, and not before the timing is at least good.
    if (swungBat || thisBallTiming < TIMING_THRESHOLD_GOOD)
        return;

    const float goodness = gameBall.BallGoodness();
    const float hardest = Lerp(0.9f, 1.0f, battingSkillVsBowlerNormalised);
    // The bowling must beat a threshold drawn anew for each ball. With a normalised skill of 0.1,
    // hardest is 0.91 and the threshold lies between 0.819 and 0.91.
    const float threshold = Random::Range(0.9f * hardest, hardest);
    const bool isBeaten = goodness > threshold;
    // Just under a half for a ball that is spot on, which is never lofted.
    const float looseness = (1 - gameBall.bowlerAccuracy) * 0.501f + 0.499f;
    const bool lofts = looseness > 0.5f && Random::Value() < 0.5f;
    // Replaces the measured band: an accuracy of 0 gives a timing of 1, and an accuracy of 1 about
    // 2. It comes after the check above, which needs the measured one.
    thisBallTiming = 1 / looseness;
    Log::Info("AI Batting: good ball {} gameBall.BallGoodness : {}", isBeaten, goodness);
    Log::Info("finalBallGoodness = {}, thresholtToBeatBatter: {} + timing {}", goodness, threshold, thisBallTiming);

    // Goes through the screen as a player's press does, because that sets placedMarker, without
    // which LiftShotButton plays no shot.
    PressShotButton(GetAIShotDirection(isBeaten));
    powerupValue = looseness + Random::Range(0.05f, 0.5f);
    if (lofts) {
        // Set before the second PowerUpShot, which reports the power and the loft to those who
        // listen for the aim.
        powerupValue = loftedPowerupValue;
        smashModeActive = true;
        powerupTime = POWER_HOLD_TIME_MAX;
        Log::Info("AI BAT: LOFTED SHOT!");
    }
    if (isBeaten)
        Log::Info("AI BAT: RANDOM SHOT! = bowler {} vs {}", goodness, threshold);
    // Aims again with the final power. A beaten batter draws another random zone here, and this
    // one stands.
    PowerUpShot(GetAIShotDirection(isBeaten));
    LiftShotButton(onCompletedPlacement);
}

// Gives a point in the world, not a direction: the batter's position plus ten times the zone's
// direction.
Vec3 ZBGameBatter::GetAIShotDirection(bool chooseNonIdealShot) const
{
    constexpr float aimDistance = 10;

    ShotPlaces chosen = ShotPlaces::LeftBottom;
    for (int index = zoneCount - 1; index >= 0; --index) {
        const auto zone = static_cast<ShotPlaces>(index);
        // Only a better zone replaces the choice, so in a tie LeftBottom stays, and otherwise the
        // higher index.
        if (GetShotSuitability(gameBall, zone) > GetShotSuitability(gameBall, chosen))
            chosen = zone;
    }
    if (chooseNonIdealShot) {
        Log::Info("CHOSE POTENTIALLY WRONG SHOT!");
        chosen = static_cast<ShotPlaces>(Random::Range(0, zoneCount));
    }
    return transform->Position() + GetDirectionFromShot(chosen) * aimDistance;
}

void ZBGameBatter::PressShotButton(Vec2 screenPressPosition)
{
    const gfx::Ray ray = gameControl.mainCamera->ScreenToRay(screenPressPosition);
    const std::optional<Vec3> point = ray.HitGround();
    placedMarker = point && glm::distance(*point, ray.origin) <= maxAimDistance;
    if (placedMarker)
        PowerUpShot(*point);
}

void ZBGameBatter::PressShotButton(Vec3 worldPressPosition)
{
    // Cleared first, so that a point the camera cannot place on the screen leaves no marker
    // behind.
    placedMarker = false;
    if (const auto onScreen = gameControl.mainCamera->WorldToScreen(worldPressPosition))
        PressShotButton(*onScreen);
}

// One step of aiming. It remembers where the aim began, works out the zone, and adds to the time
// held, which LiftShotButton has the tutorial check. A zone that is illegal or barred by the
// tutorial hides the marker and adds no time.
void ZBGameBatter::PowerUpShot(Vec3 placePoint)
{
    const bool isFirstStep = !std::exchange(hasPoweredBefore, true);
    if (isFirstStep)
        shotPlaceStart = placePoint;
    shotPlaceDir = Normalized(placePoint - transform->Position());
    currentShot = GetShotFromDirection(shotPlaceDir);
    if (!gameControl.tutorial->CanPlayShot(CurrentShot()) || currentShot == ShotPlaces::Illegal) {
        ToggleBallMarker(false);
        return;
    }

    powerupTime += Clock::step;
    // worldPosition is the drag since the aim began, while rawPosition is the point itself.
    OnAimShot.Raise({.worldPosition = placePoint - shotPlaceStart,
                     .origin = shotPlaceStart,
                     .normalisedDirection = shotPlaceDir,
                     .rawPosition = placePoint,
                     .shotPlacement = CurrentShot(),
                     .powerPercent = powerupValue,
                     .touchTime = powerupTime,
                     .isLofted = Smashed()});
    if (isFirstStep)
        OnStartAimShot.Raise();
    if (!isAI)
        ToggleBallMarker(true);
}

void ZBGameBatter::LiftShotButton(const Action& onCompletedPlacement)
{
    ZBGameTutorial& tutorial = *gameControl.tutorial;
    if (!tutorial.HasPoweredUpEnough(powerupTime) || !tutorial.CanPlayShot(CurrentShot())) {
        // Let go too soon, or on a barred shot: the aim starts afresh, and the same ball can still
        // be played.
        powerupTime = powerupValue = 0;
        hasPoweredBefore = false;
        return;
    }
    if (placedMarker) {
        FinishPoweringUp(onCompletedPlacement);
        tutorial.AfterShotPlayed(*this);
    } else {
        // No shot was played, so a frozen ball keeps its lesson.
        ResetBat();
    }
    OnBatOver.Raise();
}

ShotPlaces ZBGameBatter::GetShotFromDirection(Vec3 direction)
{
    using enum ShotPlaces;
    // The widest angle is tested first, so each test needs only a lower limit. An angle of
    // topZoneAngle or less belongs to no zone.
    const float angle = GetAngleFromShot(direction);
    const bool isRight = GetSignFromShot(direction) < 0;
    if (angle > bottomZoneAngle)
        return isRight ? RightBottom : LeftBottom;
    if (angle > middleZoneAngle)
        return isRight ? RightMiddle : LeftMiddle;
    if (angle > topZoneAngle)
        return isRight ? RightTop : LeftTop;
    return Illegal;
}

Vec3 ZBGameBatter::GetDirectionFromShot(ShotPlaces zone)
{
    // In the order of the zones' values, which index it. The slanting ones are longer than 1, so
    // callers get no unit vector.
    const Vec3 directions[] = {{0.5f, 0, 1}, {1, 0, 0},      {0.5f, 0, -1}, {-0.5f, 0, 1},
                               {-1, 0, 0},   {-0.5f, 0, -1}, {0, 0, -1}};
    return directions[static_cast<int>(zone)];
}

Vec3 ZBGameBatter::FixShotDirectionAvoidBehindBatter(Vec3 direction)
{
    // Only a direction in the illegal angle is bent, by adding to x. Its length changes, and it is
    // not normalised again.
    if (GetAngleFromShot(direction) < topZoneAngle)
        direction.x += GetSignFromShot(direction) < 0 ? 0.2f : -1;
    return direction;
}

ShotPlaces ZBGameBatter::GetShotAdjustedForHand(ShotPlaces chosenShot, bool isRightHanded)
{
    if (isRightHanded || chosenShot == ShotPlaces::Illegal)
        return chosenShot;
    // Half way round the six zones is the same zone on the other side: 1 becomes 4, and 4 becomes
    // 1. Illegal is kept out above, since the remainder would make a playable zone of it.
    return static_cast<ShotPlaces>((static_cast<int>(chosenShot) + zoneCount / 2) % zoneCount);
}

bool ZBGameBatter::RightHanded() const
{
    if (debug_overrideHand)
        return debug_overrideHandRight;
    const Cricketer* cricketer = batterData ? batterData->GetCricketer() : nullptr;
    // Right-handed as long as no batter is known.
    return !cricketer || cricketer->GetInfoBool(CricketerInfoType::BattingRightHanded);
}

void ZBGameBatter::OverrideSwitchHand()
{
    // The first call also switches the override on, and it stays on; each call changes the hand.
    debug_overrideHand = true;
    debug_overrideHandRight = !debug_overrideHandRight;
}

int ZBGameBatter::BatterOverall() const
{
    const Cricketer* cricketer = batterData ? batterData->GetCricketer() : nullptr;
    // An override other than zero wins. Without one and without a cricketer the rating is 0.
    return debug_overrideBatterOverall || !cricketer ? debug_overrideBatterOverall : cricketer->GetBattingOvr();
}

int ZBGameBatter::BowlerOverall() const
{
    const Cricketer* cricketer = bowlerData ? bowlerData->GetCricketer() : nullptr;
    return debug_overrideBowlerOverall || !cricketer ? debug_overrideBowlerOverall : cricketer->GetBowlingOvr();
}

float ZBGameBatter::BatVsBowlDifficulty() const
{
    // The higher, the easier, as it widens the timing bands. A newness of 0.1 gives 1 outright;
    // with a newness of 0.5, a normalised skill of 0.3 and a difficulty of 0.4, it is 0.6.
    return std::max({userNewness < easiestNewness ? 1.0f : 0.0f, battingSkillVsBowlerNormalised, 1 - userDifficulty});
}

bool ZBGameBatter::ShowAssistsHexagon() const
{
    return userNewness < showAssistHex || debug_overrideHexagons;
}

bool ZBGameBatter::ShowAssistsTiming() const
{
    return userNewness < showAssistTiming || debug_overrideTiming ||
           gameControl.match->difficulty == ZBMatchData::Difficulty::Easy;
}

bool ZBGameBatter::IsAbleToHitBallWell() const
{
    // Uses the timing that BatBall measured last, on either side of the hitting point.
    return std::abs(ballTimingRaw) < 0.5f;
}

} // namespace luminars
