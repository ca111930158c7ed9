/*
 * Builds and runs the panel that covers the screen while a match is paused: a menu on the left,
 * and beside it either the match details with the quests or the scorecard. Setup has to come
 * first, because it stores the game control that Show tests and the other actions use. Show stops
 * game time and Hide starts it again, so quitting and the switches that move the match elsewhere
 * go through Hide as well. The sound setting has no copy here: it lives in the saved user data and
 * is read from there for the audio and the button alike.
 */
#include "gameplay/ui/ui_debug_panel.h"

#include "core/zb_main_data.h"
#include "core/zb_util.h"
#include "engine/base/log.h"
#include "gameplay/time_manager.h"
#include "gameplay/ui/broadcast.h"
#include "gameplay/ui/ui_scorecard.h"
#include "gameplay/ui/zb_ui_control.h"
#include "gameplay/zb_game_audio.h"
#include "gameplay/zb_game_control.h"
#include "match/zb_match.h"
#include "match/zb_match_tracker.h"
#include "widgets/scene_loader.h"
#include "widgets/ui_challenge_series_match_details.h"
#include "widgets/ui_quests_summary.h"

namespace luminars {
namespace {

constexpr const char* clipScorecardOpen = "ScorecardOpen";
constexpr const char* clipScorecardClose = "ScorecardClose";

struct DeveloperSwitch {
    const char* title;
    // A pointer to a member function, so the table can name what to call before there is a game
    // control to call it on.
    void (ZBGameControl::*action)();
    // It takes the match somewhere else, so the pause and any waiting popup must make way.
    bool interruptsPlay = false;
};

constexpr DeveloperSwitch developerSwitches[] = {
    {"Win", &ZBGameControl::Debug_Win, true},
    {"Lose", &ZBGameControl::Debug_Lose, true},
    {"Bat or bowl", &ZBGameControl::Debug_SwitchBatterBowler, true},
    {"Manual running", &ZBGameControl::Debug_ToggleManualRunning},
    {"Hexagons", &ZBGameControl::Debug_ToggleHexagons},
    {"Timing", &ZBGameControl::Debug_ToggleTiming},
    {"Strong batter", &ZBGameControl::Debug_GoodBatBadBowl},
    {"Strong bowler", &ZBGameControl::Debug_BadBatGoodBowl},
    {"Even", &ZBGameControl::Debug_EqualBatBowl},
    {"Batter's hand", &ZBGameControl::Debug_SwitchBatterHand},
    {"Bowler's hand", &ZBGameControl::Debug_SwitchBowlerHand},
    {"Tutorial", &ZBGameControl::Debug_TutorialToggle},
};

// Returns a reference into the loaded save, so assigning through it changes the setting itself.
// The save must be loaded by then.
bool& IsMuted()
{
    return ZBMainData::file->userData.gameSettings.isMuteSFX;
}

} // namespace

UIDebugPanel::UIDebugPanel(ZBUIControl& uiControl) : uiControl(uiControl)
{
    using Objectives = UIChallengeSeriesMatchDetails;
    // The mute button starts without a word on it; SetMute fills in its text and icon when Setup
    // runs.
    auto menu = theme::Panel(
        theme::Display("Paused").CenterText(),
        theme::PrimaryButton("Resume", "play_arrow").Name("btnResume").OnClick([this] { Hide(); }),
        theme::SecondaryButton("Scorecard", "list").OnClick([this] { ToggleScorecard(); }).BIND(btnScorecard),
        theme::SecondaryButton({}, "volume_up").OnClick([this] { ToggleMute(); }).BIND(btnMute), ui::Spacer(),
        theme::Caption("Quitting forfeits the match.").CenterText(),
        theme::DangerButton("Quit match", "flag").Name("btnQuit").OnClick([this] { QuitMatch(); }));
    // Both pages share this panel and one of them is active at a time. The scorecard starts
    // hidden, to match isScorecardOpen starting as false.
    auto pages = theme::Panel(ui::Row(ui::Make<UIMatchDetails>(200).Grow().BIND(pauseMatchDetailsBasic),
                                      ui::Make<Objectives>(Objectives::Look::Objectives)
                                          .Width(560)
                                          .AlignSelf(ui::Align::Center)
                                          .Hidden()
                                          .BIND(pauseMatchDetails),
                                      ui::Make<UIQuestsSummary>()
                                          .Width(640)
                                          .AlignSelf(ui::Align::Stretch)
                                          .With([](UIQuestsSummary& summary) { summary.isInteractive = false; })
                                          .BIND(quests))
                                  .Grow()
                                  .BIND(pageDetails),
                              ui::Make<UIScorecard>().Grow().Hidden().BIND(scorecard));

    ui::Edit(*this).Cover().Hidden().Add(
        theme::Dimmer(), ui::Column(ui::Row(menu.Width(480).AlignSelf(ui::Align::Stretch), pages.Grow()).Height(840),
                                    ui::Stack().Height(theme::buttonHeight).Hidden().BIND(debugObject))
                             .Width(1760)
                             .At(ui::anchor::center));

    // The clips are named for what happens to the scorecard, so the close clip moves pageDetails,
    // the page that comes back.
    animScorecard = AddComponent<Animation>();
    animScorecard->Add(broadcast::Entrance({{scorecard, {60, 0}}}, clipScorecardOpen));
    animScorecard->Add(broadcast::Entrance({{pageDetails, {-60, 0}}}, clipScorecardClose));
}

void UIDebugPanel::Setup(ZBGameControl& control)
{
    gameControl = control;
    if (ZBUtil::IsDebugMode())
        AddDeveloperSwitches();
    SetMute();
}

void UIDebugPanel::AddDeveloperSwitches()
{
    auto row = ui::Row().Gap(theme::smallGap);
    for (const DeveloperSwitch& developerSwitch : developerSwitches) {
        // The click handler keeps a reference to the table entry, which outlives the button
        // because the table is a constant at namespace scope.
        row.Add(theme::SecondaryButton(developerSwitch.title).OnClick([this, &developerSwitch] {
            if (developerSwitch.interruptsPlay) {
                Hide();
                uiControl.DismissAll();
            }
            std::invoke(developerSwitch.action, *gameControl);
        }));
    }
    debugObject->Add(ui::ScrollAcross(std::move(row)));
    debugObject->SetActive(true);
}

void UIDebugPanel::Show()
{
    // The control is tested first, since without it there is no match whose type could be asked.
    if (!gameControl || gameControl->match->matchType == ZBMatch::Type::pvpHighestScore)
        return;
    Log::Info("PAUSE");
    ui::FadeIn(*this, 0.15f);
    TimeManager::Pause();
    uiControl.ShowPause();

    quests->SetActive(ZBMatchTracker::Genre() == ZBMatchTracker::ZBMatchGenre::Trophy);
    // Filled after it is switched on, not before. If the scorecard was left open the details page
    // is still hidden here, and ToggleScorecard below fills the quests again.
    if (quests->IsActive())
        quests->Set(ZBMainData::file->progressData.battlepass);
    // The panel opens on the match details each time, even if it was closed with the scorecard up.
    if (isScorecardOpen)
        ToggleScorecard();
    // It may have been closed in the middle of a clip.
    animScorecard->Stop();
    // Sampling the clip at its full length puts the details page in its resting place at once,
    // without playing the entrance.
    animScorecard->Sample(clipScorecardClose, animScorecard->Length(clipScorecardClose));
}

void UIDebugPanel::Hide()
{
    SetActive(false);
    TimeManager::Unpause();
}

void UIDebugPanel::ToggleScorecard()
{
    // The flag flips first and the rest reads the new value. The scorecard is filled afresh on
    // each opening, and the button names the page that the next click leads to.
    isScorecardOpen = !isScorecardOpen;
    if (isScorecardOpen)
        scorecard->Set(gameControl->match->GetInning());
    scorecard->SetActive(isScorecardOpen);
    pageDetails->SetActive(!isScorecardOpen);
    btnScorecard->SetText(isScorecardOpen ? "Match" : "Scorecard");
    animScorecard->Play(isScorecardOpen ? clipScorecardOpen : clipScorecardClose);
    // The quests empty themselves each time they come back into view.
    if (quests->IsActiveInHierarchy())
        quests->Set(ZBMainData::file->progressData.battlepass);
}

void UIDebugPanel::ToggleMute()
{
    IsMuted() = !IsMuted();
    ZBMainData::SaveFile();
    SetMute();
}

// Applies the saved setting without changing it, so Setup can use it to bring the audio and the
// button in line at the start.
void UIDebugPanel::SetMute()
{
    ZBGameAudio::ToggleMute(IsMuted());
    btnMute->SetText(IsMuted() ? "SOUND OFF" : "SOUND ON");
    btnMute->GetIcon()->SetIcon(IsMuted() ? "volume_off" : "volume_up");
}

void UIDebugPanel::QuitMatch()
{
    // Game time has to run again before the scene is left, as nothing further down restarts it.
    Hide();
    // The forfeit completes the match. Its own return to the menus, seconds later, goes with this scene.
    gameControl->ForfeitMatch(false);
    SceneLoader::LoadLevelLobby();
}

} // namespace luminars
