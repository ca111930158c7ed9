// What happens before, between and after the balls, and the developer's controls.

#include "gameplay/zb_game_control.h"

#include "core/zb_main_data.h"
#include "core/zb_util.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/gfx/camera.h"
#include "gameplay/time_manager.h"
#include "gameplay/tutorial/zb_game_tutorial.h"
#include "gameplay/ui/ui_debug_panel.h"
#include "gameplay/ui/zb_ui_control.h"
#include "gameplay/zb_game_batter.h"
#include "gameplay/zb_game_bowler.h"
#include "gameplay/zb_game_camera.h"
#include "gameplay/zb_game_fielders_parent.h"
#include "gameplay/zb_stadium_environment_manager.h"
#include "match/zb_match.h"
#include "match/zb_pvp_result.h"
#include "services/mp_center.h"
#include "services/zb_server_settings.h"

namespace luminars {
namespace {

// In real seconds.
constexpr float secondsBeforeAskingOpponent = 0.2f;
// How long the opponent's ball is shown before WaitComplete judges the match.
constexpr float secondsOnOpponentsBall = 1.5f;
constexpr float secondsOnForfeit = 3;
// A longer absence from a head-to-head forfeits it, once the player has enough matches behind
// them.
constexpr double longestAbsence = 15;

constexpr std::string_view logTimeFormat = "yyyy/MM/dd HH:mm:ss";

std::string IntroText(const ZBMatch& match)
{
    // A resumed chase may be down to its last run or ball.
    if (match.matchType == ZBMatch::Type::aITargetChase)
        return fmt::format("{} FROM\n{}", Counted(match.RunsToWin(), "RUNS"), Counted(match.BallsLeft(), "BALLS"));
    return "Get the highest score in " + Counted(match.BallsLeft(), "balls");
}

} // namespace

bool ZBGameControl::IsHeadToHead() const
{
    return match->matchType == ZBMatch::Type::pvpHighestScore;
}

// Exactly one of the two cameras is on: the intro camera is switched through its node, the main
// one through the camera itself.
void ZBGameControl::ShowIntroCamera(bool isShown)
{
    cameraIntro->GetNode().SetActive(isShown);
    mainCamera->SetEnabled(!isShown);
}

// Both kinds of match open with an intro popup. A head-to-head then starts at once, while the
// others show the match's details first and start when that popup is done.
void ZBGameControl::WaitStartMatch()
{
    OnHideScore.Raise();
    const std::string text = IntroText(*match);
    const Action next = play.Guard([this, text] {
        gameCamera->SetAngle(ZBGameCamera::A_SetupMatchRequirement, true);
        if (IsHeadToHead()) {
            GameStart();
            return;
        }
        const auto series = ZBMainData::file->progressData.GetSeriesFromMatch(*match);
        uiControl->Popup(popup::MatchDetails{text, data, series, match->RunsToWin(), match->BallsLeft()},
                         Then(&ZBGameControl::GameStart));
    });
    if (IsHeadToHead())
        uiControl->Popup(popup::IntroMatchPvP{match, text}, next);
    else
        uiControl->Popup(popup::IntroMatchOpponent{match, text}, next);
}

// Goes through CheckTurnEnd rather than straight to a ball, so a resumed match that is already
// over ends here.
void ZBGameControl::GameStart()
{
    OnMatchSetup.Raise(match);
    OnEventFirstBall.Raise({gameBall.get(), data, match});
    // The intro camera watches until play starts, the match's details included.
    ShowIntroCamera(false);
    CheckTurnEnd();
    ZBEventUpdateScore update = ScoreUpdate();
    update.showTarget = true;
    OnUpdateScore.Raise(update);
}

void ZBGameControl::CheckTurnEnd()
{
    // A head-to-head is judged only once the opponent has answered the ball.
    if (IsHeadToHead() || !EndIfOver())
        Waiting();
}

// Ends the match if it is decided and tells the caller, who must then not go on to another ball.
bool ZBGameControl::EndIfOver()
{
    const bool isOver = match->IsMatchOver({}, {});
    if (isOver)
        EndTurnGoLobby();
    return isOver;
}

// In a head-to-head the player's ball is sent and play stops until the opponent's answer arrives.
// Other matches go straight to WaitComplete.
void ZBGameControl::Waiting()
{
    currentState = ThisBallState::Waiting;
    if (IsHeadToHead()) {
        uiControl->CloseAllPopups();
        uiControl->Popup(popup::PvpLoading{"Waiting for opponent... "});
        play.After(secondsBeforeAskingOpponent, [this] {
            // The reply is guarded by play, so an answer that arrives after a forfeit is ignored.
            MPCenter::SendPvpShotResult(
                *match, play.Guard([this](const ZBPvPResult& result) { OnOpponentPvpResultReturned(result); }));
        });
    } else {
        WaitComplete();
    }
    OnWaiting.Raise();
}

// Ends in one of three ways: a forfeit, straight on when the opponent has no balls to add, or
// their balls replayed into the match and shown for a moment.
void ZBGameControl::OnOpponentPvpResultReturned(const ZBPvPResult& pvpResult)
{
    uiControl->DismissPvpLoading();
    uiControl->CloseAllPopups();
    if (pvpResult.disconnected) {
        // While the player is still logged in, the lost connection counts as the opponent's
        // forfeit; otherwise it is the player's own.
        ForfeitMatch(MPCenter::isLoggedIn);
        return;
    }
    if (pvpResult.balls.empty()) {
        WaitComplete();
        return;
    }

    // Runs and balls are parallel lists, so runs needs at least as many entries as balls.
    for (int ball = 0; ball < Count(pvpResult.balls); ++ball)
        match->PlayOpponentBall(pvpResult.runs[ball], pvpResult.balls[ball]);
    uiControl->PlayPVPResult(match->GetInning(), *match->GetInning(*match->GetOpponentParticipant()));
    OnShowScore.Raise();
    play.After(secondsOnOpponentsBall, [this] { WaitComplete(); });
}

// This is where a head-to-head is judged, with the opponent's balls now in. Within an over it goes
// straight on; at the end of one it changes the bowler and waits for the popup.
void ZBGameControl::WaitComplete()
{
    uiControl->ClosePopup();
    if (EndIfOver())
        return;
    OnShowScore.Raise();
    Log::Info("WAITING");
    if (!match->IsEndOfOver()) {
        CheckStartNextBall();
        return;
    }

    gameCamera->SetAngle(ZBGameCamera::A_EndOfOver, true);
    // The bowler changes before the popup appears, so the new one is in place when its action
    // starts the next ball.
    match->BowlingTeam().ChangeBowler();
    OnHideScore.Raise();
    uiControl->Popup(popup::EndOver{match->GetCurrentSituationText(), this}, Then(&ZBGameControl::CheckStartNextBall));
    OnEndOver.Raise();
}

// CheckNextBatter gives null when no new batter is due, and the next ball starts at once. A
// newcomer is announced by a popup in a target chase alone; elsewhere the ball follows directly.
void ZBGameControl::CheckStartNextBall()
{
    Log::Info("CheckStartNextBall");
    if (const ZBBatter* newcomer = match->CheckNextBatter()) {
        stumpsBatter->Reset();
        gameBatter->ResetBat();
        gameBatter->Anim_NewBatter(*newcomer);
        gameCamera->SetAngle(ZBGameCamera::A_BatterCloseUp, true);
        if (match->matchType == ZBMatch::Type::aITargetChase) {
            uiControl->Popup(popup::NewBatter{newcomer->myCricketerData}, Then(&ZBGameControl::StartNextBall));
            return;
        }
    }
    StartNextBall();
}

// Does nothing before Setup or once the match has ended, so a second disconnect cannot change the
// result.
void ZBGameControl::ForfeitMatch(bool isOpponentForfeitingInstead)
{
    if (!isSetup || HasEnded())
        return;
    isQuitting = true;
    // Drops the waiting steps and popup actions, such as a pending opponent's answer, before the
    // popups are closed below.
    play.Clear();
    match->ForfeitMatch(isOpponentForfeitingInstead);
    SetMatchDataAfterMatch();

    uiControl->DismissPvpLoading();
    uiControl->CloseAllPopups();
    uiControl->Popup(popup::PvpDisconnected{});
    // Uses the component's own scope, as play belongs to the match that has just been dropped.
    scope.After(secondsOnForfeit, [this] { uiControl->EndGameGoLobby(); });
}

// Losing focus notes the time and opens the debug panel if no panel is showing. On return, matches
// other than a head-to-head are left as they are; a head-to-head closes the panel, resumes at
// normal speed and weighs the absence.
void ZBGameControl::OnFocusChanged(bool hasFocus)
{
    if (!isSetup || HasEnded())
        return;
    const DateTime now = Clock::UtcNow();
    if (!hasFocus) {
        if (!uiControl->Panel())
            uiControl->debugPanel->Show();
        timeWhenUnfocused = now;
        Log::Info("Application Unfocused at {}", now.ToString(logTimeFormat));
        return;
    }
    if (!IsHeadToHead())
        return;

    uiControl->debugPanel->Hide();
    TimeManager::SetTimeMultiplier(1);
    TimeManager::SetTimeMultiplierUserMultiplier(1);
    if (!timeWhenUnfocused)
        return;
    // The exchange empties the stored time, so one absence is not counted again if focus is
    // reported twice.
    const double secondsAway = (now - *std::exchange(timeWhenUnfocused, {})).TotalSeconds();
    Log::Info("Application Focused at {}, {} seconds later", now.ToString(logTimeFormat),
              FormatNumber(secondsAway, "0.#"));
    const int graceMatches = ZBServerSettings::GetInt(ZBServerSettings::MATCHES_BEFORE_DISCONNECT);
    // Both limits must be exceeded. If the setting were 3, 20 seconds away would forfeit for a
    // player with 4 matches, but not for one with 3; exactly 15 seconds is still allowed.
    if (secondsAway > longestAbsence && ZBMainData::file->userData.matchesPlayed > graceMatches)
        ForfeitMatch(false);
}

void ZBGameControl::EndTurnGoLobby()
{
    // The exchange marks the match as ended and lets the first call through. After a forfeit the
    // test stops earlier and leaves hasEndedMatch as it was.
    if (isQuitting || std::exchange(hasEndedMatch, true))
        return;
    play.Clear();
    gameFielders->HideAllFielders();
    // The batters won if the user won while batting or lost while bowling. A bowling user who
    // loses gives false == false, so the batters celebrate.
    const bool didBattersWin = match->DidPlayerWinMatch() == match->IsUserBatting();
    gameBatter->EndMatchCelebrate(didBattersWin);
    gameBowler->EndMatchCelebrate(!didBattersWin);

    // A match that was completed before a restart has been counted already.
    const bool wasCounted = match->isCompleted;
    ZBMatchTracker::MatchComplete(match);
    if (!wasCounted)
        ++ZBMainData::file->userData.matchesPlayed;
    ZBMainData::SaveFile();
    // The score boxes still show the ball before the last; the game-over panel gives the result.
    OnHideScore.Raise();
    uiControl->EndGameStuff(*this);
}

// Completes the match before Save copies the tracker's data. Save applies its own conditions for
// writing the file, whereas EndTurnGoLobby writes it directly.
void ZBGameControl::SetMatchDataAfterMatch()
{
    ZBMatchTracker::MatchComplete(match);
    Save();
}

void ZBGameControl::Debug_SwitchBatterBowler()
{
    std::swap(gameBatter->isAI, gameBowler->isAI);
    // Names the user's new side: when the computer bowls, the user is the batter.
    uiControl->Popup(popup::Text{fmt::format("Switched to {}", gameBowler->isAI ? "Batter" : "Bowler")},
                     Then(&ZBGameControl::StartBallPlacement));
    debug_OverrideBatBowl = true;
    StartNextBall();
}

void ZBGameControl::Debug_EndMatch(bool playerWins)
{
    using enum ZBMatch::Result;
    if (HasEnded())
        return;
    // Turns the user's result into a team's. A win while batting and a loss while bowling both
    // give BattingTeamWon.
    match->matchResult = playerWins == match->IsUserBatting() ? BattingTeamWon : BowlingTeamWon;
    currentState = ThisBallState::Waiting;
    onTimeDelay = {};
    uiControl->CloseAllPopups();
    EndTurnGoLobby();
}

void ZBGameControl::Debug_ToggleManualRunning()
{
    // Fielded reads this object's flag and CalculateRunsAndKillBall the batter's, so the two are
    // set together.
    gameBatter->enableManualRunning = enableManualRunning = !enableManualRunning;
}

void ZBGameControl::Debug_ToggleHexagons()
{
    gameBatter->debug_overrideHexagons = !gameBatter->debug_overrideHexagons;
}

void ZBGameControl::Debug_ToggleTiming()
{
    gameBatter->debug_overrideTiming = !gameBatter->debug_overrideTiming;
}

void ZBGameControl::Debug_GoodBatBadBowl()
{
    Debug_OverrideOveralls(90, 70);
}

void ZBGameControl::Debug_BadBatGoodBowl()
{
    Debug_OverrideOveralls(70, 90);
}

void ZBGameControl::Debug_EqualBatBowl()
{
    Debug_OverrideOveralls(80, 80);
}

// Batter and bowler each hold both ratings, so both objects get the same pair.
void ZBGameControl::Debug_OverrideOveralls(int batting, int bowling)
{
    gameBatter->Debug_OverrideBattingOverall(batting);
    gameBatter->Debug_OverrideBowlingOverall(bowling);
    gameBowler->Debug_OverrideBattingOverall(batting);
    gameBowler->Debug_OverrideBowlingOverall(bowling);
}

void ZBGameControl::Debug_SwitchBatterHand()
{
    gameBatter->OverrideSwitchHand();
}

void ZBGameControl::Debug_SwitchBowlerHand()
{
    gameBowler->OverrideSwitchHand();
}

void ZBGameControl::Debug_TutorialToggle()
{
    tutorial->ResetTutorial();
}

void ZBGameControl::Debug_ToggleInvincible()
{
    gameBall->invincible = !gameBall->invincible;
}

void ZBGameControl::Debug_SkipBall()
{
    // Relies on the order of ThisBallState: the states strictly between Waiting and Finished are
    // those of a ball in play.
    const bool isBallLive = currentState > ThisBallState::Waiting && currentState < ThisBallState::Finished;
    // A dead ball is already in the match, and skipping it would record a second one.
    if (!isBallLive || isBallDead || isQuitting)
        return;
    uiControl->CloseAllPopups();
    match->PlayBall(match->GetInning(), 0, ZBBallData::BallResult::Runs);
    FinishBall();
}

} // namespace luminars
