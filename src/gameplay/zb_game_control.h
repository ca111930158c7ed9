#pragma once

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/scene/node.h"
#include "gameplay/match_events.h"
#include "gameplay/zb_game_ball.h"

#include <variant>

namespace luminars {

class ZBCutscene;
class ZBGameCamera;
class ZBGameFieldersParent;
class ZBGameInput;
class ZBGameTutorial;
struct ZBPvPResult;
class ZBStadiumEnvironmentManager;
class ZBStumps;
class ZBUIControl;

namespace gfx {
class Camera;
}

// Runs a played match. It takes each ball through its states, records what came of it in the live match, and asks the
// interface for the popups in between. BuildMatchScene fills in the scene's parts, and SceneStart calls Setup.
class ZBGameControl : public Component {
public:
    enum class ThisBallState { Waiting, StartNextBall, BallPlacing, BallDelivery, Followthrough, Finished };
    enum class FollowthroughOption { FollowBallWide, SloMoBatterSmash, SloMoStumpCam, FollowBallClose };

    ZBGameControl();
    ~ZBGameControl() override;

    // Plays the tracker's live match. Without one it goes back to the menus.
    void Setup();
    bool IsSetup() const { return isSetup; }
    // By a result or a forfeit.
    bool HasEnded() const { return hasEndedMatch || isQuitting; }
    ThisBallState CurrentState() const { return currentState; }
    // From the first outcome of a ball until the ball is finished.
    bool IsBallDead() const { return isBallDead; }
    // The opponent's strength, from 0 to 1.
    float Difficulty() const;
    float GetDifficultyBasedOnOvers() const;
    std::variant<std::monostate, const ZBBatter*, const ZBBowler*> GetPlayerOfTheMatch() const;

    // There is one delayed action, in game time. Finishing the ball drops it.
    void SetDelayedCall(float seconds, Action action);
    void FinishBall();
    // The end of the match. Only the first call counts, and none after a forfeit.
    void EndTurnGoLobby();
    // Completes the match and saves. It keeps a result that is already decided.
    void ForfeitMatch(bool isOpponentForfeitingInstead);
    void DisconnectFromMatch() { ForfeitMatch(false); }
    void OpponentDisconnected() { ForfeitMatch(true); }

    void Debug_SwitchBatterBowler();
    void Debug_Win() { Debug_EndMatch(true); }
    void Debug_Lose() { Debug_EndMatch(false); }
    void Debug_ToggleManualRunning();
    void Debug_ToggleHexagons();
    void Debug_ToggleTiming();
    void Debug_GoodBatBadBowl();
    void Debug_BadBatGoodBowl();
    void Debug_EqualBatBowl();
    void Debug_SwitchBatterHand();
    void Debug_SwitchBowlerHand();
    void Debug_TutorialToggle();
    void Debug_ToggleInvincible();
    // Records a dot ball and goes on to the next.
    void Debug_SkipBall();

    // The scene.

    ZBGameBall::Parts ballParts;
    // The batter's and the bowler's.
    Handle<Node> stumps1;
    Handle<Node> stumps2;
    Handle<ZBStumps> stumpsBatter;
    // Each player is a root that is moved, with a child that is turned, with a figure that may be mirrored.
    Handle<Node> bowler;
    Handle<Node> bowlerPlayerParent;
    Handle<CricketerCreator> creatorBowler;
    Handle<Node> batter1;
    Handle<Node> batter1PlayerParent;
    Handle<CricketerCreator> creatorBatter1;
    Handle<Node> batter2;
    Handle<Node> batter2PlayerParent;
    Handle<CricketerCreator> creatorBatter2;
    Handle<Node> fieldersParent;
    // Marks on the ground, as they are for a right-handed striker. The first field spot is the keeper's.
    std::vector<Vec3> fielderPositions;
    Vec3 bowlingStart{};
    Vec3 bowlingEnd{};
    Vec3 batter1StartPos{};
    Vec3 batter2StartPos{};
    Vec3 batter1RunTo{};
    Vec3 batter2RunTo{};
    Handle<gfx::Camera> mainCamera;
    Handle<gfx::Camera> cameraIntro;
    Handle<Node> cameraAnglesParent;
    Handle<ZBCutscene> cutsceneFielded;
    Handle<ZBCutscene> cutsceneBowled;
    Handle<ZBCutscene> cutsceneBatterOut;
    Handle<ZBUIControl> uiControl;
    Handle<ZBStadiumEnvironmentManager> stadiumManager;
    bool isUsingSlowMoCams = true;
    bool enableManualRunning = false;

    // From Setup on.

    std::shared_ptr<ZBMatch> match;
    // May be null.
    std::shared_ptr<ZBMatchData> data;
    std::unique_ptr<ZBGameTutorial> tutorial;
    std::unique_ptr<ZBGameBall> gameBall;
    std::unique_ptr<ZBGameBowler> gameBowler;
    std::unique_ptr<ZBGameBatter> gameBatter;
    std::unique_ptr<ZBGameFieldersParent> gameFielders;
    std::unique_ptr<ZBGameInput> input;
    std::unique_ptr<ZBGameCamera> gameCamera;

    Event<const ZBEventUpdateScore&> OnUpdateScore;
    Event<const std::shared_ptr<ZBMatch>&> OnMatchSetup;

    static inline Event<const ZBEventIntro&> OnEventIntro;
    static inline Event<> OnMatchLoaded;
    static inline Event<const ZBEventFirstBall&> OnEventFirstBall;
    static inline Event<> OnHideScore;
    static inline Event<> OnShowScore;
    static inline Event<> OnWaiting;
    static inline Event<> OnNewBall;
    static inline Event<> OnStartRunup;
    // As the follow-through of a hit or a miss begins.
    static inline Event<> OnPlayedBall;
    // Nothing raises it.
    static inline Event<const ZBEventHit&> OnEventHit;
    static inline Event<> OnBallDead;
    static inline Event<const ZBEventRuns&> OnEventRuns;
    static inline Event<> OnEventCaught;
    static inline Event<const ZBEventOut&> OnEventOut;
    static inline Event<> OnEndOver;

private:
    void Update() override;
    void LateUpdate() override;
    void OnFocusChanged(bool hasFocus) override;

    // A ball, up to its follow-through.
    Steps StartUp();
    void SetupMatchStuff();
    void UpdateLogic();
    void UpdateDelayedCall();
    void UpdateDelivery();
    void UpdateFollowthrough();
    void StartNextBall();
    void SetAIBattingBowling();
    void PrepareActors();
    void BeginDelivery();
    void StartBallPlacement();
    void StartRunup();
    void StartBallDelivery();
    void BatHit();
    void BeginFollowThrough();
    void SetFollowthroughCamera(FollowthroughOption option);
    ZBEventUpdateScore ScoreUpdate() const;

    // How a ball ends.
    void BallDead(bool hideBall);
    void Fielded(float timeSinceHit);
    void CalculateRunsAndKillBall(float timeSinceHit, bool keeperStopped);
    int EstimateRuns(float timeSinceHit) const;
    void Boundary(float value);
    void Bowled();
    void CelebrateBowled();
    void CaughtOut(const Cricketer* whoCaught, CricketerCreator& creator);
    void BatterOut();
    void StartBatterOutCutscene(float time, Action onComplete);
    void FinishBatterOutCutscene();
    void Save();

    // Before, between and after the balls.
    void WaitStartMatch();
    void GameStart();
    void ShowIntroCamera(bool isShown);
    // A popup's action or a real-time step that comes to nothing once the match has ended.
    Action Then(void (ZBGameControl::*step)());
    void CheckTurnEnd();
    bool EndIfOver();
    void Waiting();
    void OnOpponentPvpResultReturned(const ZBPvPResult& pvpResult);
    void WaitComplete();
    void CheckStartNextBall();
    void SetMatchDataAfterMatch();
    bool IsHeadToHead() const;
    void Debug_EndMatch(bool playerWins);
    void Debug_OverrideOveralls(int batting, int bowling);

    bool isSetup = false;
    bool isQuitting = false;
    bool hasEndedMatch = false;
    // Owns the real-time steps and the popups' actions. A forfeit or the end of the match drops them.
    Scope play;
    ThisBallState currentState = ThisBallState::Waiting;
    FollowthroughOption followthroughOption = FollowthroughOption::FollowBallWide;
    std::optional<float> followThroughWaitPeriod;
    Action onTimeDelay;
    float timeDelay = 0;
    bool isBallDead = false;
    bool batterCutsceneOutOver = false;
    int thisBallRuns = 0;
    bool thisBallWicket = false;
    bool isShowingTarget = false;
    bool debug_OverrideBatBowl = false;
    float difficulty = 0;
    float distanceScoreRuns = 0;
    float distanceScoreRunsDouble = 0;
    float runsPerSecond = 0;
    bool canSaveDuringMatch = true;
    std::optional<DateTime> timeWhenUnfocused;
};

} // namespace luminars
