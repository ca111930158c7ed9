/*
 * Builds the match's canvas of stacked layers and drives it from game events, a queue of popup
 * requests and a per-step fade. A request enters through Popup, waits in a queue, is matched by
 * name to a panel that is made once and then reused, and runs its action on completion. Setup must
 * come before the calls that read the game control, since it stores that and builds the player
 * markers. Whether a panel is chosen or the pause panel is open decides in Update how the layers
 * fade and who gets the back key. At the end of the match the last popup leads on to loading the
 * lobby.
 */
#include "gameplay/ui/zb_ui_control.h"

#include "core/zb_main_data.h"
#include "core/zb_util.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/ui/interface.h"
#include "gameplay/game_over_character_layout_logic.h"
#include "gameplay/tutorial/zb_ui_tutorial_panel.h"
#include "gameplay/ui/match_controls.h"
#include "gameplay/ui/match_popups.h"
#include "gameplay/ui/runs_panels.h"
#include "gameplay/ui/ui_batting_timing_meter.h"
#include "gameplay/ui/ui_debug_panel.h"
#include "gameplay/ui/ui_gameplay_batting_hexagon.h"
#include "gameplay/ui/ui_scorebox.h"
#include "gameplay/ui/ui_scorecard.h"
#include "gameplay/ui/ui_stamina_confidence_bar.h"
#include "gameplay/ui/zb_ui_game_over_panel.h"
#include "gameplay/ui/zb_ui_panel_end_over.h"
#include "gameplay/zb_game_audio.h"
#include "gameplay/zb_game_batter.h"
#include "gameplay/zb_game_control.h"
#include "gameplay/zb_game_fielders_parent.h"
#include "match/zb_match.h"
#include "meta/zb_series_progress.h"
#include "widgets/scene_loader.h"
#include "widgets/ui_challenge_series_match_details.h"

namespace luminars {
namespace {

using Step = popup::Tutorial::Step;

constexpr float autoPlaySeconds = 1.2f;
constexpr float faderSeconds = 1;
constexpr float lobbyDelaySeconds = 1;
constexpr float hudFadeSeconds = 0.2f;

// These values index uiMarkers, so they must follow the order in which MarkersSetup lists the
// players. The last one, 3, is also the number of markers that come before the fielders'.
enum Marker { bowlerMarker, strikerMarker, runnerMarker, firstFielderMarker };

struct PanelClass {
    // Only the alternative this holds is compared, by its index. Its contents are never read.
    PopupRequest request;
    const char* name;
    ZBUIControl::PanelTemplate make;
};

template <class Panel>
ZBUIPopupPanel& Make(ui::Element& parent)
{
    return parent.CreateChild<Panel>();
}

// The lessons are not here: each has a panel of its own.
const std::vector<PanelClass>& PanelClasses()
{
    static const std::vector<PanelClass> classes{
        {popup::Text{}, "ZBUIPopupPanel", Make<ZBUITextPanel>},
        {popup::IntroMatchOpponent{}, "ZBUIIntroMatchOpponentPanel", Make<ZBUIIntroMatchOpponentPanel>},
        {popup::IntroMatchPvP{}, "ZBUIIntroMatchPvPPanel", Make<ZBUIIntroMatchPvPPanel>},
        {popup::MatchDetails{}, "ZBUIGamePopup_MatchDetails", Make<ZBUIGamePopup_MatchDetails>},
        {popup::Wait{}, "ZBUIWaitPanel", Make<ZBUIWaitPanel>},
        {popup::RunsSmall{}, "ZBUIRunsSmallPanel", Make<ZBUIRunsSmallPanel>},
        {popup::Four{}, "ZBUIFourPanel", Make<ZBUIFourPanel>},
        {popup::Sixer{}, "ZBUISixerPanel", Make<ZBUISixerPanel>},
        {popup::BatterOut{}, "ZBUIBatterOutPanel", Make<ZBUIBatterOutPanel>},
        {popup::NewBatter{}, "ZBUINewBatterPanel", Make<ZBUINewBatterPanel>},
        {popup::BattervBowler{}, "ZBUIBattervBowlerPanel", Make<ZBUIBattervBowlerPanel>},
        {popup::EndOver{}, "ZBUIPanelEndOver", Make<ZBUIPanelEndOver>},
        {popup::PvpLoading{}, "ZBUIPvpLoadingPanel", Make<ZBUIPvpLoadingPanel>},
        {popup::PvpDisconnected{}, "ZBUIGamePopup_PVPDisconnected", Make<ZBUIGamePopup_PVPDisconnected>},
        {popup::LoadingExitMatch{}, "ZBUIGamePopup_LoadingExitMatch", Make<ZBUIGamePopup_LoadingExitMatch>},
        {popup::GameOver{}, "ZBUIGameOverPanel", Make<ZBUIGameOverPanel>},
    };
    return classes;
}

// The copies share one turn.
Action AtMostOnce(Action action)
{
    // The action is taken out before it runs, so a call made from inside the action itself already
    // finds nothing left to do. The wrapper can be called even when the action given was empty.
    return [pending = std::make_shared<Action>(std::move(action))] { Invoke(std::exchange(*pending, nullptr)); };
}

void FadeLayer(ui::Element& layer, bool isShown)
{
    // The step is a share of the full fade: with steps of 0.02 seconds alpha moves by 0.1, so a
    // layer takes ten steps from 0 to 1. A fade that is reversed halfway carries on from where it
    // stands.
    layer.alpha = MoveTowards(layer.alpha, isShown ? 1 : 0, Clock::step / hudFadeSeconds);
}

} // namespace

// Lessons are tested first because all of them share one alternative, and only the step tells
// their panels apart. A kind that is neither a lesson nor in the table gets an empty name.
std::string PanelName(const PopupRequest& data)
{
    if (const auto* lesson = std::get_if<popup::Tutorial>(&data))
        return ZBUITutorialPanel::NameOf(lesson->step);
    for (const PanelClass& panelClass : PanelClasses()) {
        if (panelClass.request.index() == data.index())
            return panelClass.name;
    }
    return {};
}

ZBUIControl& ZBUIControl::AddTo(Node& root)
{
    // The marks get a node of their own under the root, apart from the canvas, so that they belong
    // to the scene and not to the screen.
    ZBUIControl& control = root.CreateChild<ZBUIControl>(root.CreateChild("groundMarks"));
    control.gameOverLogic = GameOverCharacterLayoutLogic::AddTo(root);
    return control;
}

ZBUIControl::ZBUIControl(Node& groundMarks) : Canvas("ZBUIControl")
{
    groundMarks.CreateChild<UIGameplayBattingHexagon>();
    groundMarks.CreateChild<UIGameplayBallMarker>();

    // The order is the stacking order: markers lowest, then displays, panels and controls, with
    // the pause panel and the fader on top. The markers start at alpha 0 because no ball is in
    // play yet, and Update fades them in.
    ui::Edit(*this).Add(
        ui::Stack().Cover().Alpha(0).IgnorePointer().BIND(markers),
        ui::Stack(ui::Make<UIBallTrackingTimingIndicator>().BIND(timingIndicator),
                  ui::Make<UIFingerControl>().BIND(fingerControl), ui::Make<HUDMarkerBatting>().BIND(battingMarker),
                  ui::Make<UIGameplayFieldMap>().At(ui::anchor::topLeft).Margin(theme::margin).BIND(fieldMap),
                  ui::Make<UIBattingTimingMeter>().BIND(timingMeter), ui::Make<UIScorebox>(), ui::Make<UIPvpOvers>(),
                  ui::Make<UIPvpScorebox>(UIPvpScorebox::Side::Mine).Hidden().BIND(pvpScoreboxMine),
                  ui::Make<UIPvpScorebox>(UIPvpScorebox::Side::Opponent).Hidden().BIND(pvpScoreboxOpponent))
            .Cover()
            .IgnorePointer()
            .BIND(displays),
        ui::Stack().Cover().BIND(panels),
        ui::Stack(ui::Make<UISmashControl>(), ui::Make<UIRunControl>(), ui::Make<UIGameplayBowlingTiming>(),
                  theme::IconButton("pause")
                      .At(ui::anchor::topRight)
                      .Margin(theme::margin)
                      .OnClick([this] { debugPanel->Show(); })
                      .BIND(btnPause))
            .Cover()
            .BIND(controls),
        ui::Make<UIDebugPanel>(*this).BIND(debugPanel),
        ui::Box({.color = theme::color::background}).Cover().BIND(fader));

    for (const PanelClass& panelClass : PanelClasses())
        panelTemplates[panelClass.name] = panelClass.make;
    for (const Step step : ZBUITutorialPanel::Steps()) {
        // The step is captured by value, as the template runs long after this loop has ended.
        panelTemplates[ZBUITutorialPanel::NameOf(step)] = [step](ui::Element& parent) -> ZBUIPopupPanel& {
            return parent.CreateChild<ZBUITutorialPanel>(step);
        };
    }
}

void ZBUIControl::OnEnable()
{
    Canvas::OnEnable();
    ui::Button::OnAnyClick.Subscribe(whileEnabled, [](ui::Button&) { ZBGameAudio::Play(art::Sfx::Tap); });
    ZBGameControl::OnHideScore.Subscribe(whileEnabled, [this] { fieldMap->Hide(); });
    ZBGameControl::OnShowScore.Subscribe(whileEnabled, [this] { fieldMap->Show(); });
    ZBGameControl::OnStartRunup.Subscribe(whileEnabled, [this] { HidePlayerMarkers(); });
    ZBGameControl::OnBallDead.Subscribe(whileEnabled, [this] { isBallOver = true; });
    ZBGameBatter::OnBatNewBall.Subscribe(whileEnabled, [this](const EvtBatNewBall& evt) { OnBatNewBall(evt); });
    // This ends what OnBallDead began: the marker layer may fade in again, and the markers get the
    // records of whoever bats and bowls now.
    ZBGameControl::OnNewBall.Subscribe(whileEnabled, [this] {
        isBallOver = false;
        SetPlayerMarkers();
    });
}

void ZBUIControl::Setup(ZBGameControl& control)
{
    // It is stored first because MarkersSetup and SetupHeadToHead below read it from here and not
    // from the parameter.
    gameControl = control;
    // The fader covers everything, so it is switched off once clear instead of being left on top
    // at alpha 0.
    ui::FadeTo(*fader, 0, faderSeconds).OnComplete([this] { fader->SetActive(false); });
    DismissAll();

    fieldMap->Setup(*control.gameFielders);
    battingMarker->Setup(*control.gameBatter);
    battingMarker->KeepClearOf(*control.gameBall->model);
    fingerControl->KeepClearOf(*control.gameBall->model);
    timingIndicator->Follow(*control.gameBall->model, *control.creatorBatter1);
    displays->GetInChildren<UIScorebox>()->Setup(control);
    debugPanel->Setup(control);
    MarkersSetup();
    // The first match has already hidden the button; a head-to-head cannot stop for its opponent either.
    if (control.match->matchType == ZBMatch::Type::pvpHighestScore) {
        btnPause->SetActive(false);
        SetupHeadToHead();
    }
}

void ZBUIControl::SetupHeadToHead()
{
    const ZBMatch& match = *gameControl->match;
    const auto setUp = [&](UIPvpScorebox& box, const ZBMatchParticipant& participant) {
        box.SetActive(true);
        box.Set(*gameControl, *match.GetInning(participant), participant);
        box.SetTeam(*participant.team);
    };
    setUp(*pvpScoreboxOpponent, *match.GetOpponentParticipant());
    setUp(*pvpScoreboxMine, *match.GetPlayerParticipant());
}

void ZBUIControl::Update()
{
    const bool isPaused = debugPanel->IsActive();
    // A panel counts from the moment it is chosen, so the widgets already begin to fade one call
    // before it shows.
    const bool isHudShown = !isPaused && !(panel && panel->hidesHud);
    FadeLayer(*markers, isHudShown && !isBallOver);
    FadeLayer(*displays, isHudShown);
    FadeLayer(*controls, isHudShown);
    // The pointer is cut off at once, while the fade still takes its 0.2 seconds, so a button that
    // is fading out cannot be pressed.
    controls->ignoresPointer = !isHudShown;

    // The key is taken only when one of the two branches can use it. While a panel hides the
    // widgets, or the pause button is off, it is left for others to take.
    if (isPaused && ui::Interface::TakeBackKey())
        debugPanel->Hide();
    else if (isHudShown && btnPause->IsActive() && ui::Interface::TakeBackKey())
        debugPanel->Show();
}

void ZBUIControl::Popup(PopupRequest data, Action gameAction)
{
    // After a forfeit nothing that came before will be answered.
    if (std::holds_alternative<popup::PvpDisconnected>(data))
        DismissAll();

    // Ids count up from 1, so no request shares the 0 of a default PopupItem.
    const PopupItem item{std::move(data), AtMostOnce(std::move(gameAction)), ++lastItemId};
    if (ZBUtil::autoPlayWithAI) {
        // The time runs from the queueing, not from the showing: three popups queued together are
        // all due after 1.2 seconds, even those that never reached the screen.
        scope.After(autoPlaySeconds, [this, id = item.id, action = item.action] {
            bool wasWaiting = false;
            // A request that is chosen but not yet shown is both in the queue and in current, so
            // the test can run on it twice; hence the flag is gathered with |=. If the request has
            // already been completed or dismissed, nothing matches and the action does not run.
            DismissIf([&](const PopupItem& other) {
                wasWaiting |= other.id == id;
                return other.id == id;
            });
            if (wasWaiting)
                action();
        });
    }
    items.push_back(item);
    CheckShowAnyPopup();
}

// A panel is chosen in one call and shown in the next.
void ZBUIControl::CheckShowAnyPopup()
{
    if (items.empty() || (panel && panel->IsActive()))
        return;

    // This is a copy, because pop_front below destroys the original before the panel receives it.
    const PopupItem item = items.front();
    if (panel) {
        // The request leaves the queue only here. With a request A at the front, the first call
        // picks its panel and leaves A queued; the second removes A and shows it. Calls after that
        // return early until the panel closes.
        items.pop_front();
        panel->SetActive(true);
        panel->Popup(item, [this] { ClosePopup(); });
    } else if ((panel = GetPanel(item.data))) {
        // DismissIf tests this copy to decide whether the panel must go too, so it has to change
        // together with panel.
        current = item;
    } else if (!std::exchange(isMissingPanelTold, true)) {
        // The request stays at the front, so each later call looks for its panel again, and the
        // queue moves on if a template has been added meanwhile.
        Log::Error("The popup {} has no template", PanelName(item.data));
    }
}

ZBUIPopupPanel* ZBUIControl::GetPanel(const PopupRequest& data)
{
    const std::string panelName = PanelName(data);
    // Requests of one class share a single panel, which keeps its state between showings unless
    // its own Popup resets it.
    if (const auto made = panelList.find(panelName); made != panelList.end())
        return made->second.Get();
    const auto panelTemplate = panelTemplates.find(panelName);
    if (panelTemplate == panelTemplates.end())
        return nullptr;

    ZBUIPopupPanel& made = panelTemplate->second(*panels);
    made.name = panelName;
    // It must start inactive, since CheckShowAnyPopup takes an active panel to be one that is
    // already being shown.
    made.SetActive(false);
    panelList[panelName] = made;
    return &made;
}

void ZBUIControl::ClosePopup()
{
    // The handle is cleared before the panel is switched off, so code that runs during the switch
    // already finds no current panel.
    if (const auto closed = std::exchange(panel, nullptr))
        closed->SetActive(false);
}

void ZBUIControl::ClickCurrentPopup()
{
    // A panel that is only chosen has not received its request yet, so it is not completed.
    if (panel && panel->IsActive())
        panel->OnClickComplete();
}

void ZBUIControl::DismissIf(const std::function<bool(const PopupItem&)>& isUnwanted)
{
    std::erase_if(items, isUnwanted);
    if (panel && isUnwanted(current))
        ClosePopup();
}

void ZBUIControl::Dismiss(const PopupRequest& kind)
{
    // Names are compared rather than alternatives, so dismissing one lesson leaves the lessons of
    // other steps in the queue.
    DismissIf([panelName = PanelName(kind)](const PopupItem& item) { return PanelName(item.data) == panelName; });
}

void ZBUIControl::DismissAll()
{
    items.clear();
    ClosePopup();
}

// Each is queued only when the one before it has been completed.
void ZBUIControl::ShowLessons(std::vector<Step> steps, Action onComplete)
{
    if (steps.empty())
        return Invoke(onComplete);
    const Step first = steps.front();
    steps.erase(steps.begin());
    // With steps A, B and C, completing A queues B with C left over, behind whatever was queued in
    // the meantime. Dismissing a lesson ends the chain: the later steps are not queued and
    // onComplete does not run.
    Popup(popup::Tutorial{first}, [this, steps, onComplete] { ShowLessons(steps, onComplete); });
}

void ZBUIControl::ShowPVPTutorial(Action onComplete)
{
    ShowLessons({Step::PVP_Intro}, [onComplete] {
        // The flag is set only when the lesson is completed, so a dismissed one does not count as
        // done.
        ZBMainData::file->userData.hasCompletedTutorialPvp = true;
        Invoke(onComplete);
    });
}

void ZBUIControl::ShowStaminaTutorial(Action onComplete)
{
    ShowLessons({Step::Stamina_Intro, Step::Stamina_Down, Step::Stamina_NoSlog}, std::move(onComplete));
}

void ZBUIControl::ShowConfidenceTutorial(Action onComplete)
{
    ShowLessons({Step::Confidence_Intro, Step::Confidence_GoUp, Step::Confidence_Higher, Step::Confidence_Complete},
                std::move(onComplete));
}

void ZBUIControl::TogglePauseButton(bool isShown)
{
    btnPause->SetActive(isShown);

    // Each lookup may come back empty: no current match, no series for it, or no entry in that
    // series. In all three cases matchData is null and the objectives are hidden and cleared.
    const auto match = ZBMatchTracker::CurrentStaticMatch();
    const auto series = match ? ZBMainData::file->progressData.GetSeriesFromMatch(*match) : nullptr;
    const ZBMatchData* matchData = series ? series->FindMatchDataByMatch(*match) : nullptr;
    UIChallengeSeriesMatchDetails& objectives = *debugPanel->pauseMatchDetails;
    objectives.SetActive(matchData != nullptr);
    if (matchData)
        objectives.Set(*matchData, series);
    else
        objectives.Clear();
}

void ZBUIControl::ShowPause()
{
    debugPanel->pauseMatchDetailsBasic->Setup(*gameControl->match);
}

void ZBUIControl::MarkersSetup()
{
    // The bowler and the two batters come first, in the order of the Marker values, and the
    // fielders follow from index 3.
    std::vector<Handle<Node>> players{gameControl->bowler, gameControl->batter1, gameControl->batter2};
    for (const ZBGameFielder& fielder : gameControl->gameFielders->fielders)
        players.push_back(fielder.transform);

    // A second Setup replaces the old markers. The list must be emptied as well, because its
    // length serves as the index of the marker being made.
    markers->DestroyChildren();
    uiMarkers.clear();
    for (const Handle<Node>& player : players) {
        auto& marker = markers->Add(ui::Make<UIStaminaConfidenceBar>(UIStaminaConfidenceBar::Look::Marker).Hidden());
        // Both batters stand on one side of the pitch, and from the far end their markers would meet.
        marker.Track(*player, Count(uiMarkers) != strikerMarker);
        marker.KeepClearOf(*gameControl->gameBall->model);
        marker.KeepClearOf(*timingMeter);
        marker.Setup();
        uiMarkers.emplace_back(marker);
    }
    uiMarkers[bowlerMarker]->name = "bowlerMarker";
    uiMarkers[strikerMarker]->name = "strikerMarker";
    uiMarkers[runnerMarker]->name = "runnerMarker";
}

void ZBUIControl::SetPlayerMarkers()
{
    if (uiMarkers.empty())
        return;
    // Only the first three are switched; the fielders' markers stay hidden, as they were made. The
    // records below are set even when isUsingMarkers is false.
    for (int index = bowlerMarker; index < firstFielderMarker; ++index)
        uiMarkers[index]->SetActive(isUsingMarkers);
    const ZBMatch& match = *gameControl->match;
    uiMarkers[strikerMarker]->SetBatter(match.BattingTeam().GetStrikeBatter());
    uiMarkers[runnerMarker]->SetBatter(match.BattingTeam().GetRunner());
    uiMarkers[bowlerMarker]->SetBowler(match.BowlingTeam().GetCurrentBowler());
}

void ZBUIControl::HidePlayerMarkers()
{
    if (!uiMarkers.empty())
        uiMarkers[bowlerMarker]->SetActive(false);
}

void ZBUIControl::OnBatNewBall(const EvtBatNewBall& evt)
{
    if (uiMarkers.empty())
        return;
    // The records are set before the event is passed on, so that each marker handles it for the
    // batter it now shows.
    SetPlayerMarkers();
    uiMarkers[strikerMarker]->OnNewBall(evt);
    uiMarkers[runnerMarker]->OnNewBall(evt);
}

void ZBUIControl::PlayPVPResult(const Inning& myInning, const Inning& inning)
{
    const auto animate = [](UIPvpScorebox& box, const Inning& side) {
        // A side that has not faced a ball yet has no result to animate, so its box is left alone.
        if (!side.ballsPlayed.empty())
            box.AnimateScore(side.GetBallResultFromBallsPrev(1), side.GetRunsFromBallsPrev(1));
    };
    animate(*pvpScoreboxMine, myInning);
    animate(*pvpScoreboxOpponent, inning);
}

void ZBUIControl::EndGameStuff(ZBGameControl& control)
{
    // The layout callback keeps a reference to control, which must therefore outlive this popup.
    // Completing the popup, by a tap or by autoplay, is what leads to the lobby.
    Popup(popup::GameOver{.match = control.match,
                          .layOut = [this, &control] { SetupGameOverLogic(control); },
                          .showWinner = [this] { gameOverLogic->OnlyShowBatter(); },
                          .playerOfTheMatch = control.GetPlayerOfTheMatch()},
          [this] { EndGameGoLobby(); });
}

void ZBUIControl::SetupGameOverLogic(ZBGameControl& control)
{
    gameOverLogic->Setup(control);
}

void ZBUIControl::EndGameGoLobby()
{
    // The flag is never cleared here, so a second request, such as another tap during the load,
    // cannot start a second one.
    if (!std::exchange(isLoadingLobby, true))
        LoadLevel();
}

void ZBUIControl::LoadLevel()
{
    scope.Run(SceneLoader::LoadScene(SceneLoader::lobbyScene, [this](std::shared_ptr<SceneLoad> load) {
        // The new scene is held back for one more second after the loader hands over its load. The
        // copied pointer keeps that load alive until then.
        scope.After(lobbyDelaySeconds, [load] { load->allowActivation = true; });
    }));
}

} // namespace luminars
