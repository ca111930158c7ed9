#pragma once

#include "engine/base/event.h"
#include "gameplay/match_events.h"

#include <vector>

namespace luminars {

class ZBUIControl;

// Teaches batting over the first four balls of the first match, by choosing the deliveries, freezing time at the moment
// to hit, and accepting only the taught zones. Later it eases a new player's deliveries and says which lesson is due.
class ZBGameTutorial {
public:
    enum class eTutorialStage {
        FirstBall = 0,
        SecondBall = 1,
        ThirdBall = 2,
        FourthBall = 3,
        Run = 100,
        PowerHit = 200,
        TapSwipeExplain = 220,
        OkayCompleteMatchPls = 251,
        NoTutorial = 300,
        FinishTheMatch = 400,
        Timing = 500,
        Hexagon = 550,
        AllDone = 1000,
    };
    NESTED_ENUM(eTutorialStage, FirstBall, SecondBall, ThirdBall, FourthBall, Run, PowerHit, TapSwipeExplain,
                OkayCompleteMatchPls, NoTutorial, FinishTheMatch, Timing, Hexagon, AllDone)

    // It listens to the match from here until it is destroyed.
    void Setup(ZBUIControl& uiControl, ZBGameControl& control);
    // Starts the guided balls.
    void ResetTutorial();
    void ChangeTutorialStage(eTutorialStage newStage);
    eTutorialStage CurrentStage() const { return currentStage; }
    // One of the first four balls.
    bool IsGuided() const { return currentStage <= eTutorialStage::FourthBall; }

    bool ShouldShowIntroPopup() const { return currentStage == eTutorialStage::FirstBall; }
    bool ShouldShowPVPTutorial() const;
    bool ShouldShowStaminaTutorial() const;
    bool ShouldShowConfidenceTutorial() const;

    // For the bowler.
    BallPitchData OverrideBowlerPlacement(const BallPitchData& chosen) const;

    // For the batter. The zones are from the striker's point of view.

    // Returns whether the player's touch counts in this step.
    bool SlowdownTimeToHitBall(bool isPerfectTimeToSlowDown);
    bool OverrideLiftingFinger(float /*powerupTime*/) const { return false; }
    bool CanPlayShot(ShotPlaces currentShot) const;
    bool HasPoweredUpEnough(float powerupTime) const;
    void AfterShotPlayed(ZBGameBatter& batter);
    float GetBallPower(float power) const;
    void CheckStartRunning();
    void FinishRunning();
    bool CanShowRunningButton() const;

    // For the fielders.
    void CheckTimeElapsedAfterBall(float timeSinceShot);
    std::vector<int> GetFieldingPositionsUnavailable() const;

    void CloseCurrentPopup();

private:
    bool FreezesAtTheBall() const { return IsGuided() || currentStage == eTutorialStage::PowerHit; }
    BallPitchData GetBallForHand(BallPitchPoint right, BallPitchPoint left) const;
    bool IsWrongShotForTutorial(ShotPlaces currentShot, ShotPlaces requiredShot) const;
    void ReleaseTime();
    void TriggerTutorialUI();
    void OnNewBall();
    void OnHitBall(const StructHitBall& hit);

    eTutorialStage currentStage = eTutorialStage::NoTutorial;
    // The stage whose panel was shown last.
    eTutorialStage triggeredUIStage = eTutorialStage::PowerHit;
    ZBUIControl* ui = nullptr;
    ZBGameControl* gameControl = nullptr;
    bool hasChangedTutorialAfterShot = false;
    // When time froze, and in which stage.
    double timeWhenTutorialShown = 0;
    eTutorialStage timeWhenTutorialShownTute = eTutorialStage::FirstBall;
    int matchesBeforeConfidenceTutorial = 0;
    int matchesBeforeStaminaTutorial = 0;
    int matchesBeforePVPTutorial = 0;
    Scope scope;
};

} // namespace luminars
