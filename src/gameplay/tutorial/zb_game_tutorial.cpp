#include "gameplay/tutorial/zb_game_tutorial.h"

#include "core/zb_main_data.h"
#include "gameplay/time_manager.h"
#include "gameplay/ui/zb_ui_control.h"
#include "gameplay/zb_game_batter.h"
#include "gameplay/zb_game_bowler.h"
#include "gameplay/zb_game_control.h"
#include "match/zb_match.h"
#include "services/zb_analytics.h"
#include "services/zb_server_settings.h"

#include <algorithm>

namespace luminars {
namespace {

using Stage = ZBGameTutorial::eTutorialStage;
using Step = popup::Tutorial::Step;

constexpr int easyMatches = 4;
constexpr double shortestFreeze = 0.1;
constexpr float afterShotSeconds = 0.15f;

const ZBUserData& User()
{
    return ZBMainData::file->userData;
}

// Empty for a stage that accepts every zone.
std::vector<ShotPlaces> TaughtZones(Stage stage)
{
    using enum ShotPlaces;
    switch (stage) {
    case Stage::FirstBall:
    case Stage::ThirdBall:
        return {LeftTop, LeftMiddle, LeftBottom};
    case Stage::SecondBall:
        return {RightTop, RightMiddle, RightBottom};
    case Stage::FourthBall:
        return {RightBottom, LeftBottom};
    case Stage::PowerHit:
        return {RightBottom, LeftMiddle};
    default:
        return {};
    }
}

std::optional<Step> PanelOf(Stage stage)
{
    static const std::map<Stage, Step> panels{
        {Stage::FirstBall, Step::FirstBall},
        {Stage::SecondBall, Step::SecondBall},
        {Stage::ThirdBall, Step::ThirdBall},
        {Stage::FourthBall, Step::FourthBall},
        {Stage::Run, Step::Run},
        {Stage::PowerHit, Step::Smash},
        {Stage::TapSwipeExplain, Step::SwipeExplain},
        {Stage::OkayCompleteMatchPls, Step::Complete},
        {Stage::Timing, Step::Timing},
        {Stage::Hexagon, Step::Hexagon},
    };
    const auto found = panels.find(stage);
    return found == panels.end() ? std::nullopt : std::optional(found->second);
}

} // namespace

void ZBGameTutorial::Setup(ZBUIControl& uiControl, ZBGameControl& control)
{
    ui = &uiControl;
    gameControl = &control;
    matchesBeforeConfidenceTutorial = ZBServerSettings::GetInt(ZBServerSettings::CONFIDENCE_TUTORIAL_MATCHES);
    matchesBeforeStaminaTutorial = ZBServerSettings::GetInt(ZBServerSettings::STAMINA_TUTORIAL_MATCHES);
    matchesBeforePVPTutorial = ZBServerSettings::GetInt(ZBServerSettings::PVP_TUTORIAL_MATCHES);
    ZBGameControl::OnNewBall.Subscribe(scope, [this] { OnNewBall(); });
    ZBGameBatter::OnHitBall.Subscribe(scope, [this](const StructHitBall& hit) { OnHitBall(hit); });
}

void ZBGameTutorial::ResetTutorial()
{
    ChangeTutorialStage(Stage::FirstBall);
    triggeredUIStage = Stage::Run;
}

void ZBGameTutorial::ChangeTutorialStage(eTutorialStage newStage)
{
    const ZBMatch& match = *gameControl->match;
    ZBAnalytics::TrackEvent("TutorialMatchStage_" + std::string(EnumName(newStage)),
                            {{"ball", match.balls},
                             {"wickets", match.BattingTeam().GetWickets()},
                             {"runs", match.BattingTeam().GetScore()}});
    currentStage = newStage;
}

bool ZBGameTutorial::ShouldShowPVPTutorial() const
{
    return User().matchesPlayed >= matchesBeforePVPTutorial && !User().hasCompletedTutorialPvp &&
           gameControl->match->matchType == ZBMatch::Type::pvpHighestScore;
}

bool ZBGameTutorial::ShouldShowStaminaTutorial() const
{
    return ZBServerSettings::GetBool(ZBServerSettings::BATTING_TUTORIAL_STAMINA) &&
           User().matchesPlayed >= matchesBeforeStaminaTutorial && !User().hasCompletedTutorialStamina &&
           gameControl->match->balls > ballsPerOver;
}

bool ZBGameTutorial::ShouldShowConfidenceTutorial() const
{
    return ZBServerSettings::GetBool(ZBServerSettings::BATTING_TUTORIAL_CONFIDENCE) &&
           User().matchesPlayed >= matchesBeforeConfidenceTutorial && !User().hasCompletedTutorialConfidence &&
           gameControl->match->useConfidence;
}

BallPitchData ZBGameTutorial::OverrideBowlerPlacement(const BallPitchData& chosen) const
{
    using enum BallPitchPoint;
    switch (currentStage) {
    case Stage::FirstBall:
        return GetBallForHand(WideYorker, PullableHalfTracker);
    case Stage::SecondBall:
        return GetBallForHand(Bouncer, WideYorker);
    case Stage::ThirdBall:
        return GetBallForHand(WideHalfVolley, PullableHalfTracker);
    case Stage::FourthBall:
        return GetBallForHand(SpinLeggieFull, Yorker);
    case Stage::PowerHit:
        return ZBGameBowler::GetBall(SpinLeggieFull);
    case Stage::FinishTheMatch:
        return GetBallForHand(WideHalfVolley, SpinLeggieFull);
    default:
        break;
    }

    if (User().matchesPlayed >= easyMatches)
        return chosen;
    switch (chosen.id) {
    case Yorker:
        return GetBallForHand(WideYorker, Bouncer);
    case CorridorOfUncertainty:
        return GetBallForHand(WideYorker, WideHalfVolley);
    case FullTossOnStumps:
        return GetBallForHand(Bouncer, WideYorker);
    case SpinFull:
    case SpinYorkerLeg:
        return ZBGameBowler::GetBall(SpinFull);
    case SpinYorkerOff:
        return ZBGameBowler::GetBall(SpinHalfway);
    default:
        return chosen;
    }
}

BallPitchData ZBGameTutorial::GetBallForHand(BallPitchPoint right, BallPitchPoint left) const
{
    return ZBGameBowler::GetBall(gameControl->gameBatter->RightHanded() ? right : left);
}

bool ZBGameTutorial::SlowdownTimeToHitBall(bool isPerfectTimeToSlowDown)
{
    if (FreezesAtTheBall()) {
        if (!isPerfectTimeToSlowDown)
            return false;
        if (std::exchange(timeWhenTutorialShownTute, currentStage) != currentStage)
            timeWhenTutorialShown = Clock::RealTime();
        TriggerTutorialUI();
        TimeManager::SetTimeMultiplierUserMultiplier(0);
    }
    return Clock::RealTime() - timeWhenTutorialShown >= shortestFreeze;
}

bool ZBGameTutorial::CanPlayShot(ShotPlaces currentShot) const
{
    const auto taught = TaughtZones(currentStage);
    return taught.empty() ||
           std::ranges::any_of(taught, [&](ShotPlaces zone) { return !IsWrongShotForTutorial(currentShot, zone); });
}

bool ZBGameTutorial::IsWrongShotForTutorial(ShotPlaces currentShot, ShotPlaces requiredShot) const
{
    return currentShot != ZBGameBatter::GetShotAdjustedForHand(requiredShot, gameControl->gameBatter->RightHanded());
}

bool ZBGameTutorial::HasPoweredUpEnough(float powerupTime) const
{
    return currentStage != Stage::PowerHit || powerupTime > ZBGameBatter::POWERUP_LOFT_THRESHOLD;
}

void ZBGameTutorial::AfterShotPlayed(ZBGameBatter&)
{
    if (!FreezesAtTheBall())
        return;
    ReleaseTime();
    hasChangedTutorialAfterShot = false;
}

void ZBGameTutorial::ReleaseTime()
{
    // A shot in the very step of the freeze finds the panel still queued, and nothing would close it later.
    if (const auto step = PanelOf(currentStage))
        ui->Dismiss(popup::Tutorial{*step});
    TimeManager::SetTimeMultiplierUserMultiplier(1);
}

float ZBGameTutorial::GetBallPower(float power) const
{
    constexpr std::array guidedPowers{1.0f, 1.5f, 0.8f, 0.8f};
    return IsGuided() ? guidedPowers[static_cast<int>(currentStage)] : power;
}

void ZBGameTutorial::CheckStartRunning()
{
    if (IsGuided() || currentStage == Stage::Run)
        ReleaseTime();
}

void ZBGameTutorial::FinishRunning()
{
    constexpr std::array following{Stage::SecondBall, Stage::ThirdBall, Stage::FourthBall, Stage::PowerHit};
    if (IsGuided())
        ChangeTutorialStage(following[static_cast<int>(currentStage)]);
}

bool ZBGameTutorial::CanShowRunningButton() const
{
    return !FreezesAtTheBall();
}

void ZBGameTutorial::CheckTimeElapsedAfterBall(float timeSinceShot)
{
    if (timeSinceShot <= afterShotSeconds || !IsGuided() || hasChangedTutorialAfterShot)
        return;
    TimeManager::SetTimeMultiplierUserMultiplier(0);
    if (gameControl->gameBatter->enableManualRunning) {
        TriggerTutorialUI();
    } else {
        CheckStartRunning();
        FinishRunning();
    }
    hasChangedTutorialAfterShot = true;
}

std::vector<int> ZBGameTutorial::GetFieldingPositionsUnavailable() const
{
    return currentStage == Stage::FirstBall ? std::vector{3, 4, 5, 9, 10, 13} : std::vector<int>{};
}

void ZBGameTutorial::CloseCurrentPopup()
{
    ui->ClosePopup();
}

void ZBGameTutorial::TriggerTutorialUI()
{
    if (std::exchange(triggeredUIStage, currentStage) == currentStage)
        return;
    const auto step = PanelOf(currentStage);
    if (!step)
        return;

    // The shot closes the earlier panels, so they have no action.
    Action action;
    if (currentStage == Stage::TapSwipeExplain) {
        action = scope.Guard([this] {
            ChangeTutorialStage(Stage::OkayCompleteMatchPls);
            TriggerTutorialUI();
        });
    } else if (currentStage > Stage::PowerHit) {
        action = scope.Guard([this] { ChangeTutorialStage(Stage::Timing); });
    }
    ui->Popup(popup::Tutorial{*step}, action);
}

void ZBGameTutorial::OnNewBall()
{
    // A missed guided ball comes round again. Without its lesson the ball would stop with nothing on screen to say
    // where to aim or how, so the lesson is shown again when the ball stops.
    if (IsGuided() && triggeredUIStage == currentStage)
        triggeredUIStage = Stage::Run;

    if (currentStage == Stage::PowerHit)
        ChangeTutorialStage(Stage::OkayCompleteMatchPls);
    else if (currentStage != Stage::Timing && currentStage != Stage::Hexagon)
        return;
    TriggerTutorialUI();
}

void ZBGameTutorial::OnHitBall(const StructHitBall& hit)
{
    if (currentStage <= Stage::PowerHit || currentStage == Stage::NoTutorial || currentStage == Stage::AllDone)
        return;
    ChangeTutorialStage(hit.idealHitPlacement.timing == ZBGameBatter::perfectShot ? Stage::Timing : Stage::Hexagon);
}

} // namespace luminars
