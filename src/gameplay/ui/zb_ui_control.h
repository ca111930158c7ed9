#pragma once

#include "engine/ui/canvas.h"
#include "gameplay/match_events.h"
#include "gameplay/popup_request.h"

#include <deque>
#include <map>

namespace luminars {

class GameOverCharacterLayoutLogic;
class HUDMarkerBatting;
class UIFingerControl;
struct Inning;
class UIBallTrackingTimingIndicator;
class UIBattingTimingMeter;
class UIDebugPanel;
class UIGameplayFieldMap;
class UIPvpScorebox;
class UIStaminaConfidenceBar;
class ZBUIPopupPanel;

// One request in the queue of popups.
struct PopupItem {
    PopupRequest data;
    // Runs when the popup completes, and at most once. It may be empty.
    Action action;
    // Tells it from other requests of its kind.
    int id = 0;
};

// The name of the class of panel that shows such a request.
std::string PanelName(const PopupRequest& data);

// The match's whole interface: the heads-up widgets, and the popups, which are queued and shown one at a time.
class ZBUIControl : public ui::Canvas {
public:
    using PanelTemplate = std::function<ZBUIPopupPanel&(ui::Element& parent)>;

    // Also adds the marks that lie on the ground.
    static ZBUIControl& AddTo(Node& root);
    explicit ZBUIControl(Node& groundMarks);

    void Setup(ZBGameControl& control);
    // Null before Setup.
    ZBGameControl* GameControl() const { return gameControl.Get(); }

    // The queue.

    void Popup(PopupRequest data, Action gameAction = {});
    // Once a step.
    void UpdateLogic() { CheckShowAnyPopup(); }
    // The panel that is shown, or about to be. Null when there is none.
    ZBUIPopupPanel* Panel() const { return panel.Get(); }
    // The panel for such a request, which is made on first use. Null without a template.
    ZBUIPopupPanel* GetPanel(const PopupRequest& data);
    // A panel that had not yet been shown keeps its place in the queue.
    void ClosePopup();
    void CloseAllPopups() { ClosePopup(); }
    // Completes the panel that is shown, as a tap would.
    void ClickCurrentPopup();
    // These drop requests, whether they are shown or still queued, and do not run their actions.
    void Dismiss(const PopupRequest& kind);
    void DismissPvpLoading() { Dismiss(popup::PvpLoading{}); }
    void DismissAll();

    void ShowPVPTutorial(Action onComplete);
    void ShowStaminaTutorial(Action onComplete);
    void ShowConfidenceTutorial(Action onComplete);

    // The heads-up widgets.

    void TogglePauseButton(bool isShown);
    void ShowPause();
    void SetPlayerMarkers();
    void HidePlayerMarkers();
    void PlayPVPResult(const Inning& myInning, const Inning& inning);

    // The end.

    void EndGameStuff(ZBGameControl& control);
    void SetupGameOverLogic(ZBGameControl& control);
    // Only the first call counts.
    void EndGameGoLobby();

    // By the name of the panel's class.
    std::map<std::string, PanelTemplate> panelTemplates;
    // The pause panel.
    Handle<UIDebugPanel> debugPanel;
    Handle<GameOverCharacterLayoutLogic> gameOverLogic;
    bool isUsingMarkers = true;

private:
    void OnEnable() override;
    void Update() override;

    void CheckShowAnyPopup();
    void DismissIf(const std::function<bool(const PopupItem&)>& isUnwanted);
    void ShowLessons(std::vector<popup::Tutorial::Step> steps, Action onComplete);
    void MarkersSetup();
    void OnBatNewBall(const EvtBatNewBall& evt);
    void SetupHeadToHead();
    void LoadLevel();

    Handle<ZBGameControl> gameControl;
    std::deque<PopupItem> items;
    // A request with no panel to show it holds the queue; it is told once.
    bool isMissingPanelTold = false;
    std::map<std::string, Handle<ZBUIPopupPanel>> panelList;
    Handle<ZBUIPopupPanel> panel;
    // The request that the panel shows, or is about to.
    PopupItem current;
    int lastItemId = 0;
    bool isLoadingLobby = false;

    Handle<ui::Element> markers;
    // From the end of one ball until the next is set up, the markers would only clutter the picture.
    bool isBallOver = true;
    Handle<ui::Element> displays;
    Handle<ui::Element> panels;
    // They lie over the panels, so that they can be used while the next ball waits for a tap.
    Handle<ui::Element> controls;
    Handle<ui::Element> btnPause;
    Handle<ui::Element> fader;
    Handle<UIGameplayFieldMap> fieldMap;
    Handle<UIBattingTimingMeter> timingMeter;
    Handle<HUDMarkerBatting> battingMarker;
    Handle<UIFingerControl> fingerControl;
    Handle<UIBallTrackingTimingIndicator> timingIndicator;
    // The bowler's, the striker's and the non-striker's, and then one for each fielder.
    std::vector<Handle<UIStaminaConfidenceBar>> uiMarkers;
    Handle<UIPvpScorebox> pvpScoreboxMine;
    Handle<UIPvpScorebox> pvpScoreboxOpponent;
};

} // namespace luminars
