// What comes of a swing: its power, height and edges, and what it does to the batter.

#include "gameplay/zb_game_batter.h"

#include "art/figure/cricketer_creator.h"
#include "core/cricketer_modified.h"
#include "data/sheet_leveling.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "gameplay/tutorial/zb_game_tutorial.h"
#include "gameplay/zb_game_control.h"
#include "match/zb_bowler.h"
#include "platform/platform.h"

namespace luminars {
namespace {

// A swing at a ball further off than this is only shown, and the batter may swing again.
constexpr float maxReach = 4;
// Kept just under POWERUP_LOFT_THRESHOLD, which is 0.15, so the two kinds of shot stay
// distinguishable by powerupValue.
constexpr float groundPowerupValue = 0.135f;
// Shots this badly timed can be edged, but not against the strongest opponents.
constexpr float mishitTiming = 0.5f;
// Compared with userDifficulty; from this value up SetMishitShot changes nothing.
constexpr float noMishitDifficulty = 0.7f;

// With goodShot at 0.75, a timing of 0.8 is Good, 0.5 is Poor and exactly 0.3 is a Miss. goodShot
// can be changed at run time, and the border between Good and Poor moves with it.
HitTiming Classify(float finalTiming)
{
    if (finalTiming >= ZBGameBatter::perfectShot)
        return HitTiming::Perfect;
    if (finalTiming >= ZBGameBatter::goodShot)
        return HitTiming::Good;
    return finalTiming > ZBGameBatter::completelyMissedThreshold ? HitTiming::Poor : HitTiming::Miss;
}

} // namespace

// Turns the finished press into a result. Power comes first, then the judgement of timing and
// zone, then the swing, and only a ball within reach that is not missed goes on to height, edges,
// the hit itself and the batter's reaction. The callback runs on that last path alone.
void ZBGameBatter::FinishPoweringUp(const Action& onCompletedPlacement)
{
    // The length of the press decides here and replaces whatever SmashModeToggle had set.
    // SetShotPower and SetMishitShot read it, so it must come before them.
    smashModeActive = powerupTime > POWER_HOLD_TIME_MAX;
    const float stamina = batterData->GetStaminaPerc();
    // A tired batter's band is capped, so 0.9 counts as 0.5 for power and for the zone's
    // forgiveness. finalTiming below still uses the uncapped absBallTiming.
    const float band =
        stamina <= staminaTiredThreshold ? std::min(thisBallTiming, TIMING_THRESHOLD_OKAY) : thisBallTiming;
    SetShotPower(band, stamina);
    thisBallPower = gameControl.tutorial->GetBallPower(thisBallPower);

    // ContactPoint() reads the ball's position and velocity, so the point is taken before HitBall
    // sends the ball away.
    StructHitBall hit{.batter = batterData,
                      .timing = band,
                      .power = 1,
                      .rawTiming = ballTimingRaw,
                      .ballPosition = ContactPoint(),
                      .isLofted = Smashed(),
                      .idealHitPlacement = GetShotSuitabilityTiming(gameBall, CurrentShot())};
    // Perfect timing makes up for any choice of zone.
    hit.wrongShotMultiplier = band >= TIMING_THRESHOLD_PERFECT ? perfectShot : hit.idealHitPlacement.timing;
    // A timing of 0.9 in a zone worth 0.75 gives 0.675, which is Poor while goodShot is 0.75.
    hit.finalTiming = absBallTiming * hit.wrongShotMultiplier;
    hit.hitTiming = Classify(hit.finalTiming);

    swungBat = true;
    // Cleared here so that both early returns below leave it false.
    hitConnected = false;
    // The swing is shown before its result is acted on, so misses and swings from too far away are
    // seen as well.
    Anim_BeginSwing(hit.isLofted, CurrentShot());
    // No event is raised here, so listeners do not take the delivery as over.
    if (std::abs(transform->Position().z - gameBall.Position().z) > maxReach)
        return;
    if (hit.hitTiming == HitTiming::Miss) {
        OnMissedBall.Raise();
        OnBatOver.Raise();
        gameBall.MissBall();
        return;
    }

    // Height must come before the edges, because SetMishitShot overwrites what this sets.
    SetShotHeight(hit.finalTiming);
    SetMishitShot(hit.finalTiming);
    const float speed = thisBallPower * batterSpeedFastest;
    gameBall.HitBall(shotPlaceDir, speed);
    gameBall.ShowContact(hit.ballPosition, secondsToContact);
    creator1->AimStrokeAt(hit.ballPosition);
    Log::Info("shotplacedir: ({}, {}, {}) : {} : {} : {} : {} : {}", shotPlaceDir.x, shotPlaceDir.y, shotPlaceDir.z,
              hit.finalTiming, speed, EnumName(CurrentShot()), powerupValue, hit.isLofted);

    hitConnected = true;
    // Fills in the stamina and confidence changes, so it has to run before the hit is stored and
    // sent to listeners.
    ReactToHit(hit);
    lastBallHit = hit;
    OnHitBall.Raise(hit);
    Invoke(onCompletedPlacement);
}

void ZBGameBatter::SetShotPower(float band, float stamina)
{
    const bool isLofted = smashModeActive;
    if (band >= TIMING_THRESHOLD_PERFECT)
        thisBallPower = isLofted ? Random::Range(0.75f, 0.85f) : Random::Range(0.8f, 1.0f);
    else if (band >= TIMING_THRESHOLD_GREAT)
        thisBallPower = isLofted ? Random::Range(0.75f, 0.8f) : Lerp(0.67f, 0.8f, stamina);
    else if (band >= TIMING_THRESHOLD_GOOD)
        thisBallPower = Lerp(0.25f, isLofted ? 0.67f : 0.3f, stamina);
    else if (band >= TIMING_THRESHOLD_OKAY)
        thisBallPower = isLofted ? 0.2f : Lerp(0.2f, 0.5f, stamina);
    else if (band >= TIMING_THRESHOLD_POOR)
        thisBallPower = isLofted ? 0.3f : 0.2f;
    else
        return;
    powerupValue = isLofted ? POWERUP_LOFT_THRESHOLD : groundPowerupValue;
}

void ZBGameBatter::SetShotHeight(float timing)
{
    const bool isPerfect = timing >= TIMING_THRESHOLD_PERFECT;
    const bool isGreat = timing >= TIMING_THRESHOLD_GREAT;
    const bool isOkay = timing >= TIMING_THRESHOLD_OKAY;
    if (!Smashed()) {
        // Only the middle band is slowed; poor timing keeps its full pace but gets the highest y
        // below.
        const float pace = isOkay && !isGreat ? 0.8f : 1;
        shotPlaceDir *= pace;
        // Set after the scaling, so pace does not affect it. Better timing keeps the ball flatter.
        shotPlaceDir.y = isPerfect ? 0.009f : isGreat ? 0.0204f : isOkay ? 0.036f : 0.06f;
        Log::Info("Mulitply ball speed off the bat: {}", pace);
        return;
    }
    const float pace = isGreat ? 1 : ballSpeedOffBat * (isOkay ? 0.5f : 0.3f);
    // In multiples of ballHeightWhenLofted, perfect timing adds 1, great 1 to 1.25, okay about
    // 0.93 to 1.16 and poor 1.2 to 1.5.
    const float lift = isPerfect ? 1 : Random::Range(0.8f, 1.0f) * (isGreat ? 1.25f : isOkay ? 1.16f : 1.5f);
    shotPlaceDir *= pace;
    // Added to the aimed height, where a ground shot replaces it.
    shotPlaceDir.y += lift * ballHeightWhenLofted;
    Log::Info("Mulitply ball speed off the bat LOFTED: {}", pace);
}

void ZBGameBatter::SetMishitShot(float timing)
{
    if (timing > mishitTiming || userDifficulty >= noMishitDifficulty)
        return;
    const TimingAndDirectionAndPower edge = GetShotMisdirection(gameBall.pitchPoint, CurrentShot());
    // A zero direction means this delivery and zone have no edge, so the shot stands.
    if (edge.direction == Vec3(0))
        return;

    // At a userDifficulty of 0.4, four in ten of these shots take the edge. The rest loop up if
    // smashed and are otherwise unchanged.
    if (Random::Value() < userDifficulty) {
        // Replaces the whole vector, including the pace and height from SetShotHeight. The speed
        // from thisBallPower still applies.
        shotPlaceDir = edge.direction;
        Log::Info("MISTIMED! edged: {} : {}", edge.name, shotPlaceDir.y);
    } else if (smashModeActive) {
        shotPlaceDir.y = Random::Range(0.15f, 0.25f);
        Log::Info("MISTIMED! LOOP IN AIR: {} : {}", edge.name, shotPlaceDir.y);
    }
}

// Charges the batter for the stroke, then for the bowler's damage, and records both in the hit.
// OnStaminaChange is therefore raised twice for one hit.
void ZBGameBatter::ReactToHit(StructHitBall& hit)
{
    using platform::HapticImpact;

    hit.staminaChange = hit.isLofted ? batterData->DecreaseStaminaSlog() : batterData->DecreaseStaminaSoft();
    OnStaminaChange.Raise(hit.staminaChange);

    const bool isPoor = hit.hitTiming == HitTiming::Poor;
    // Exact equality is meant: only a zone worth the full 1 counts as ideal.
    const bool isIdealZone = hit.idealHitPlacement.timing == perfectShot;
    platform::Get().device.PlayHaptic(!isPoor        ? HapticImpact::Heavy
                                      : hit.isLofted ? HapticImpact::Medium
                                                     : HapticImpact::Soft);
    // A poor shot earns confidence only when lofted, and a better one only in the ideal zone.
    if (isPoor ? hit.isLofted : isIdealZone) {
        hit.confidenceChange =
            isPoor ? batterData->IncreaseConfidenceBadShot() : batterData->IncreaseConfidenceGoodShot();
        OnConfidenceChange.Raise(hit.confidenceChange);
    }

    const float menace = bowlerData->cricketerModified->upgrades.GetStaminaLevel().staminaDamageBowler;
    // A menace of 10 against a normalised skill of 0.7 does 3 damage; a skill of 1 takes none.
    const float damage = menace * (1 - battingSkillVsBowlerNormalised);
    Log::Info("Bowler did {} stamina damage ({}) with a {} ball", damage, menace, gameBall.BallGoodness());
    const float change = batterData->DecreaseStaminaBowlerDamage(-damage);
    hit.staminaChange += change;
    OnStaminaChange.Raise(change);
}

void ZBGameBatter::CalculateConfidenceBoundary(int /*thisBallRuns*/)
{
    OnConfidenceChange.Raise(batterData->IncreaseConfidenceBoundary());
}

// A delivery and zone without an entry count as a bad shot, with the other fields left at their
// defaults.
TimingAndDirectionAndPower ZBGameBatter::GetShotSuitabilityTiming(const ZBGameBall& ball, ShotPlaces chosenShot)
{
    return Deliveries::Outcome(ball.pitchPoint.id, chosenShot, goodShot, badShot)
        .value_or(TimingAndDirectionAndPower{.timing = badShot});
}

float ZBGameBatter::GetShotSuitability(const ZBGameBall& ball, ShotPlaces chosenShot)
{
    return GetShotSuitabilityTiming(ball, chosenShot).timing;
}

float ZBGameBatter::GetShotSuitabilityAdjustHand(const ZBGameBall& ball, ShotPlaces chosenShot, bool isRightHanded)
{
    return GetShotSuitability(ball, GetShotAdjustedForHand(chosenShot, isRightHanded));
}

// Without an entry the ball is played onto the stumps, and that result is returned unmirrored.
TimingAndDirectionAndPower ZBGameBatter::GetShotMisdirection(const BallPitchData& pitchPoint,
                                                             ShotPlaces chosenShot) const
{
    auto entry = Deliveries::Outcome(pitchPoint.id, chosenShot, goodShot, badShot);
    if (!entry)
        return Deliveries::PlayOntoStumps(badShot);
    // Entries are written for a right-hander, so x is flipped for a left-hander. A zero direction
    // still compares equal to zero afterwards, which SetMishitShot relies on.
    if (!RightHanded())
        entry->direction.x = -entry->direction.x;
    return *entry;
}

} // namespace luminars
