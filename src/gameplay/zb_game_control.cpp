// The match's set-up and its step, and a ball as far as its follow-through.

#include "gameplay/zb_game_control.h"

#include "core/zb_main_data.h"
#include "core/zb_util.h"
#include "data/sheet_match.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "gameplay/time_manager.h"
#include "gameplay/tutorial/zb_game_tutorial.h"
#include "gameplay/ui/zb_ui_control.h"
#include "gameplay/zb_game_batter.h"
#include "gameplay/zb_game_bowler.h"
#include "gameplay/zb_game_camera.h"
#include "gameplay/zb_game_fielders_parent.h"
#include "gameplay/zb_game_input.h"
#include "gameplay/zb_stadium_environment_manager.h"
#include "match/zb_match.h"
#include "services/mp_center.h"
#include "services/zb_analytics.h"
#include "services/zb_server_settings.h"
#include "widgets/scene_loader.h"

namespace luminars {
namespace {

using Settings = ZBServerSettings;
using BallStatus = ZBGameBall::BallStatus;

// Compared with a random value from 0 to 1, so about one ball in five shows the target.
constexpr float targetShownAbove = 0.8f;
constexpr int staminaLessonBalls = 5;
// Where the player is not asked to tap for the next ball.
constexpr float secondsBeforeNextBall = 1;
constexpr float secondsBeforeCameraChoice = 0.2f;
constexpr float secondsBeforeCameraFollows = 0.12f;
// The share of the gap to full speed closed per second: from 0.5, about 0.67 is reached after one.
constexpr float slowMotionRecoveryRate = 0.4f;

void TrackMatchStart(const ZBMatch& match, float difficulty)
{
    const ZBTeam& team = *match.GetMyTeam();
    const ZBPackSlotProgressData& slots = ZBMainData::file->progressData.packSlots;
    ZBAnalytics::TrackEvent("MatchStart", {{"id", match.id},
                                           {"teamSelected", team.id},
                                           {"index", ZBMainData::file->userData.matchesPlayed},
                                           {"teamOverall", team.GetOvr()},
                                           {"packsToOpen", std::to_string(slots.packsToOpen.size())},
                                           {"isPackUnlocking", std::string(FormatBool(slots.HasPackUnlocking()))},
                                           {"difficultyCalculated", FormatNumber(difficulty, "#.##")},
                                           {"difficulty", std::string(EnumName(match.difficulty))}});
}

} // namespace

ZBGameControl::ZBGameControl() = default;
// Defined here, where the types held by the unique pointers are complete, as destroying them
// requires.
ZBGameControl::~ZBGameControl() = default;

// Without a match it leaves before `isSetup` is set, and Update and LateUpdate then do nothing.
// Otherwise it builds the parts in order of need and leaves the rest to StartUp.
void ZBGameControl::Setup()
{
    TimeManager::Reset();
    match = ZBMatchTracker::CurrentStaticMatch();
    data = ZBMatchTracker::MatchData();
    if (!match) {
        Log::Error("There is no match to play");
        SceneLoader::LoadLevelLobby();
        return;
    }

    tutorial = std::make_unique<ZBGameTutorial>();
    tutorial->Setup(*uiControl, *this);
    // The first match is known by its id alone. It starts the tutorial afresh and has no pause
    // button.
    const bool isFirstMatch = match->id == ZBData::match.Tutorial_01().id;
    if (isFirstMatch)
        tutorial->ResetTutorial();

    // Set before the ball is built from `ballParts`.
    ballParts.stumps = stumps1;
    ZBGameBall::Callbacks callbacks{
        .OutOfBounds = [this](float value) { Boundary(value); },
        .Fielded = [this](float time) { Fielded(time); },
        .Caught = [this](float, const Cricketer* catcher, CricketerCreator* figure) { CaughtOut(catcher, *figure); },
        .Bowled = [this] { Bowled(); },
        .KeeperReturned = [this](float time) { CalculateRunsAndKillBall(time, true); },
    };
    // The bowler's constructor dereferences the ball, so the ball is made first.
    gameBall = std::make_unique<ZBGameBall>(ballParts, std::move(callbacks));
    gameBowler = std::make_unique<ZBGameBowler>(*this, [this] { StartRunup(); });
    gameBatter = std::make_unique<ZBGameBatter>(*this);
    gameFielders = std::make_unique<ZBGameFieldersParent>(*this);
    input = std::make_unique<ZBGameInput>();
    stadiumManager->SetupStadium();
    gameCamera = std::make_unique<ZBGameCamera>(*mainCamera, *cameraAnglesParent);

    // Set only once every part exists, because Update uses them without checking.
    isSetup = true;
    uiControl->TogglePauseButton(!isFirstMatch);
    uiControl->Setup(*this);
    OnEventIntro.Raise({this});
    OnHideScore.Raise();
    ShowIntroCamera(true);
    play.Run(StartUp());
}

// Lets two steps pass before the match is judged and prepared. One that is already over skips the
// wait for its start and goes to CheckTurnEnd, but is set up all the same.
Steps ZBGameControl::StartUp()
{
    co_await NextStep();
    co_await NextStep();
    // The opponent may still have to answer the last ball of a head-to-head, so that is not judged yet.
    const bool isOver =
        IsHeadToHead() ? match->IsMatchOver() || match->GetInning().IsClosed() : match->IsMatchOver({}, {});
    if (!isOver)
        WaitStartMatch();
    SetupMatchStuff();
    if (isOver)
        CheckTurnEnd();
}

void ZBGameControl::SetupMatchStuff()
{
    // Teams come before PrepareActors, since the bowler's figure is created with its team.
    gameBatter->SetTeam(match->GetBattingTeam());
    gameBowler->SetTeam(match->GetBowlingTeam());
    gameFielders->SetTeam(match->GetBowlingTeam());
    SetAIBattingBowling();
    PrepareActors();

    gameBatter->SetDifficultyOverride(match->opponentOverall, ZBMainData::GetNewness());
    // Worked out before the log and the analytics below, which read it through Difficulty and so
    // report an override if there is one.
    difficulty = MPCenter::CalculateDifficulty(match->GetMyTeam()->GetOvr(), match->opponentOverall);
    distanceScoreRuns = Settings::GetFloat(Settings::DIST_SCORE_RUNS);
    distanceScoreRunsDouble = Settings::GetFloat(Settings::DIST_SCORE_RUNS_DOUBLE);
    runsPerSecond = Settings::GetFloat(Settings::RUNS_PER_SECOND);
    canSaveDuringMatch = Settings::GetBool(Settings::SAVE_FILE_DURING_MATCH);

    Log::Info("CALCULATE DIFFICULTY FOR MATCH: {}", Difficulty());
    TrackMatchStart(*match, Difficulty());
    OnMatchLoaded.Raise();
}

float ZBGameControl::Difficulty() const
{
    return ZBUtil::overrideDifficulty != ZBUtil::noDifficultyOverride ? ZBUtil::overrideDifficulty : difficulty;
}

// The limits are exclusive: a match of 30 balls gives 0.5, one of 36 already 0.7, one of 120 (20
// overs) 0.8 and one of 126 or more 1.
float ZBGameControl::GetDifficultyBasedOnOvers() const
{
    return match->balls < 36 ? 0.5f : match->balls < 66 ? 0.7f : match->balls < 126 ? 0.8f : 1;
}

ZBMatch::PlayerOfTheMatch ZBGameControl::GetPlayerOfTheMatch() const
{
    return match->GetPlayerOfTheMatch();
}

void ZBGameControl::Update()
{
    if (!isSetup)
        return;
    // While quitting, the interface alone keeps running; ball, players and camera stand still.
    if (isQuitting)
        uiControl->UpdateLogic();
    else
        UpdateLogic();
}

void ZBGameControl::LateUpdate()
{
    if (isSetup && !isQuitting)
        gameCamera->UpdateLogic();
}

// Runs one step of the ball. Only one state's branch is taken, so a change from placing to
// delivery, or from delivery to follow-through, takes effect at the next step.
void ZBGameControl::UpdateLogic()
{
    input->UpdateLogic();
    UpdateDelayedCall();
    uiControl->UpdateLogic();

    if (currentState == ThisBallState::BallPlacing) {
        // On the step of release this returns Bowled, so neither camera angle below is asked for.
        const auto state = gameBowler->PlaceBall([this] { StartBallDelivery(); });
        if (state == ZBGameBowler::BowlingState::RunningUp)
            gameCamera->SetAngle(ZBGameCamera::A_RunningIn, false);
        else if (state == ZBGameBowler::BowlingState::Waiting)
            gameCamera->SetAngle(ZBGameCamera::A_Waiting, false);
    } else if (currentState == ThisBallState::BallDelivery) {
        UpdateDelivery();
    } else if (currentState == ThisBallState::Followthrough) {
        UpdateFollowthrough();
    }
    gameBatter->SetAnimSpeed();
    gameFielders->SetAnimSpeed();
}

// There is a single slot: a new call replaces one that is still pending.
void ZBGameControl::SetDelayedCall(float seconds, Action action)
{
    timeDelay = seconds;
    onTimeDelay = std::move(action);
}

void ZBGameControl::UpdateDelayedCall()
{
    if (!onTimeDelay)
        return;
    timeDelay -= TimeManager::DeltaTime();
    // The slot is emptied before the action runs, so the action may set another delayed call
    // without losing it.
    if (timeDelay <= 0)
        Invoke(std::exchange(onTimeDelay, {}));
}

// The ball moves first, so bat and keeper are tested against its new place. A hit changes the
// state from inside BatBall, yet the rest of this step still runs.
void ZBGameControl::UpdateDelivery()
{
    gameBall->UpdateLogic();
    gameBatter->BatBall([this] { BatHit(); });
    gameFielders->KeeperKeep(*stumps1);
    gameBowler->Followthrough();
    if (gameBall->ballStatus == BallStatus::Missed) {
        gameBatter->Anim_Leave();
        // Has to precede the camera choice, because it starts the waiting period that
        // SetFollowthroughCamera clears.
        BeginFollowThrough();
        if (isUsingSlowMoCams)
            SetFollowthroughCamera(FollowthroughOption::SloMoStumpCam);
    }
}

void ZBGameControl::UpdateFollowthrough()
{
    using enum FollowthroughOption;

    // Counts in fixed steps, so the slow motion does not slow its own recovery.
    if (const float user = TimeManager::UserMultiplier(); user < 1)
        TimeManager::SetTimeMultiplierUserMultiplier(Lerp(user, 1.0f, Clock::step * slowMotionRecoveryRate));

    // The period is counted down inside the condition, and SetFollowthroughCamera empties it, so
    // the choice is made once.
    if (followThroughWaitPeriod && (*followThroughWaitPeriod -= TimeManager::DeltaTime()) <= 0) {
        const bool wasSlow = followthroughOption == SloMoStumpCam || followthroughOption == SloMoBatterSmash;
        SetFollowthroughCamera(wasSlow ? FollowBallClose : FollowBallWide);
    }

    // A ball that was missed is the keeper's alone; the fielders move only for the others.
    if (gameBall->ballStatus == BallStatus::Missed)
        gameFielders->KeeperKeep(*stumps1);
    else
        gameFielders->FieldingLogic();
    // The keeper may have ended the ball just now.
    if (currentState != ThisBallState::Followthrough)
        return;
    gameBatter->RunningLogic();
    gameBall->UpdateLogic();
}

// Clears what the last ball left, prepares both sides and then reports the score. The state is set
// first because StartBallPlacement ignores a call in any other.
void ZBGameControl::StartNextBall()
{
    Log::Info("StartNextBall");
    currentState = ThisBallState::StartNextBall;
    stumpsBatter->Reset();
    // Comes before PrepareActors, whose NewBall does not clear the last delivery; without it the
    // old pick would be bowled again.
    gameBowler->ResetBall();
    isShowingTarget = Random::Value() > targetShownAbove;
    SetAIBattingBowling();
    PrepareActors();
    batterCutsceneOutOver = false;

    // Built after the roles and the target flag are settled, since it copies them.
    ZBEventUpdateScore update = ScoreUpdate();
    // The exchange reports the last ball's runs once and starts the new ball at 0; the wicket
    // below works the same way.
    update.scoreChange = std::exchange(thisBallRuns, 0);
    update.wicketChange = std::exchange(thisBallWicket, false);
    OnUpdateScore.Raise(update);
    OnNewBall.Raise();
    gameCamera->SetAngle(ZBGameCamera::A_Waiting, false);
    // Stands last because it may start the ball at once, without any popup.
    BeginDelivery();
}

// Exactly one side is played by the computer: the bowler when the user bats, otherwise the batter.
// The developer's override leaves both flags as they are.
void ZBGameControl::SetAIBattingBowling()
{
    if (debug_OverrideBatBowl)
        return;
    gameBowler->isAI = match->IsUserBatting();
    gameBatter->isAI = !gameBowler->isAI;
}

void ZBGameControl::PrepareActors()
{
    ZBBatter& striker = match->BattingTeam().GetStrikeBatter();
    ZBBowler& currentBowler = match->BowlingTeam().GetCurrentBowler();
    const Cricketer* keeper = match->BowlingTeam().GetKeeper();
    // The batter goes first: the bowler's NewBall asks for the batter's hand to choose its side,
    // and would otherwise get the last striker's.
    gameBatter->NewBall(striker, match->BattingTeam().GetRunner(), currentBowler);
    gameBowler->NewBall(currentBowler, striker);
    gameFielders->NewBall(currentBowler.id, keeper ? keeper->intID : ZBBatter::nobody, *batter1);
}

// Decides what comes before the ball. The first lesson that applies wins, so there is at most one
// popup, and each branch ends in a way to `start`.
void ZBGameControl::BeginDelivery()
{
    using Step = popup::Tutorial::Step;

    const Action start = Then(&ZBGameControl::StartBallPlacement);
    // A lesson is kept at once: the next save is a ball away, and a kill before it would teach it again.
    const auto saveAndStart = [this, start] {
        Save();
        start();
    };
    // Takes the flag as a member pointer, so one helper serves several lessons. Everything is
    // captured by value because the popups call back after this method has returned.
    const auto markAndStart = [saveAndStart](bool ZBUserData::*lesson) {
        return [saveAndStart, lesson] {
            ZBMainData::file->userData.*lesson = true;
            saveAndStart();
        };
    };
    const int ballsPlayed = Count(match->GetInning().ballsPlayed);

    if (tutorial->ShouldShowIntroPopup()) {
        Log::Info("ShouldShowIntroPopup");
        uiControl->Popup(popup::Tutorial{Step::Intro}, start);
    } else if (tutorial->ShouldShowPVPTutorial()) {
        Log::Info("ShouldShowPVPTutorial");
        // The lesson is shown before the first ball only; later balls of the inning start straight
        // away.
        if (ballsPlayed == 0)
            uiControl->ShowPVPTutorial(saveAndStart);
        else
            start();
    } else if (tutorial->ShouldShowStaminaTutorial()) {
        Log::Info("ShouldShowStaminaTutorial");
        // The lesson opens before the first ball and is marked complete after five; the balls
        // between start without a popup.
        if (ballsPlayed == staminaLessonBalls)
            uiControl->Popup(popup::Tutorial{Step::Stamina_Complete},
                             markAndStart(&ZBUserData::hasCompletedTutorialStamina));
        else if (ballsPlayed == 0)
            uiControl->ShowStaminaTutorial(start);
        else
            start();
    } else if (tutorial->ShouldShowConfidenceTutorial()) {
        Log::Info("ShouldShowConfidenceTutorial");
        uiControl->ShowConfidenceTutorial(markAndStart(&ZBUserData::hasCompletedTutorialConfidence));
    } else if (match->matchType > ZBMatch::Type::coopPartnership) {
        // Types later in the enum than this one go on by themselves after a second.
        Log::Info("Start ball placement");
        play.After(secondsBeforeNextBall, start);
    } else {
        Log::Info("Wait for input");
        // When the computer bats, the user bowls, and the run-up waits for their delivery anyway,
        // so no extra tap is asked for.
        if (gameBatter->isAI)
            start();
        else
            uiControl->Popup(popup::Wait{}, start);
    }
}

void ZBGameControl::StartBallPlacement()
{
    // After the developer's switch of roles two popups ask for it.
    if (currentState != ThisBallState::StartNextBall)
        return;
    Log::Info("StartBallPlacement");
    // From the next step on, UpdateLogic calls PlaceBall.
    currentState = ThisBallState::BallPlacing;
    match->StartBallPlacement();
    OnShowScore.Raise();
}

// Called by the bowler when the wait ends and the run-up begins.
void ZBGameControl::StartRunup()
{
    Log::Info("StartRunup");
    // Ends any slow motion left over from the last ball.
    TimeManager::SetTimeMultiplierUserMultiplier(1);
    OnStartRunup.Raise();
}

// Runs inside PlaceBall at the moment of release, when the bowler has already fixed speed and
// accuracy for BowlBall.
void ZBGameControl::StartBallDelivery()
{
    Log::Info("StartBallDelivery");
    currentState = ThisBallState::BallDelivery;
    gameBowler->BowlBall();
    gameBatter->Anim_SwingWindup();
}

// Runs inside BatBall. The follow-through begins before the camera is chosen, so that its waiting
// period is cleared again and does not make a second choice.
void ZBGameControl::BatHit()
{
    Log::Info("BatHit");
    BeginFollowThrough();
    TimeManager::SetTimeMultiplierUserMultiplier(1);
    const StructHitBall& hit = gameBatter->lastBallHit;
    // Only a lofted, well-struck shot gets the slow-motion view, and only with those cameras
    // switched on.
    const bool isSmash = isUsingSlowMoCams && hit.isLofted && hit.IsNiceHit();
    SetFollowthroughCamera(isSmash ? FollowthroughOption::SloMoBatterSmash : FollowthroughOption::FollowBallWide);
}

void ZBGameControl::BeginFollowThrough()
{
    Log::Info("BeginFollowThrough");
    currentState = ThisBallState::Followthrough;
    // Stays in force only if no camera is chosen directly; a miss without slow-motion cameras is
    // such a case.
    followThroughWaitPeriod = secondsBeforeCameraChoice;
    ZBEventUpdateScore update = ScoreUpdate();
    update.showPlayers = false;
    OnUpdateScore.Raise(update);
    OnShowScore.Raise();
    OnPlayedBall.Raise();
}

void ZBGameControl::SetFollowthroughCamera(FollowthroughOption option)
{
    followthroughOption = option;
    followThroughWaitPeriod.reset();
    // This option keeps the present angle and schedules no change.
    if (option == FollowthroughOption::SloMoStumpCam)
        return;
    // The delayed call counts in game time, so the delay is scaled to match: at a multiplier of
    // 0.25 it is 0.03 game seconds, still 0.12 real ones.
    SetDelayedCall(secondsBeforeCameraFollows * TimeManager::TimeMultiplier(), [this, option] {
        const bool isWide = option == FollowthroughOption::FollowBallWide;
        gameCamera->SetAngle(isWide ? ZBGameCamera::A_AfterBall : ZBGameCamera::A_AfterBall_FollowBall, false);
        // Has to follow SetAngle, which replaces the target with the angle's own.
        gameCamera->Follow(*gameBall->model);
    });
}

// Fills in what every update shares; StartNextBall adds the runs and the wicket, and
// BeginFollowThrough hides the players.
ZBEventUpdateScore ZBGameControl::ScoreUpdate() const
{
    return {
        .match = match, .batterIsAI = gameBatter->isAI, .bowlerIsAI = gameBowler->isAI, .showTarget = isShowingTarget};
}

Action ZBGameControl::Then(void (ZBGameControl::*step)())
{
    return play.Guard([this, step] { (this->*step)(); });
}

} // namespace luminars
