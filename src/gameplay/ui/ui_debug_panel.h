/*
 * Declares the pause panel, which takes the game control through Setup and is then opened and
 * closed with Show and Hide.
 */
#pragma once

#include "engine/ui/element.h"

namespace luminars {

class Animation;
class UIChallengeSeriesMatchDetails;
class UIMatchDetails;
class UIQuestsSummary;
class UIScorecard;
class ZBGameControl;
class ZBUIControl;

namespace ui {
class Button;
}

// The pause panel. In debug mode it also holds the developer's switches.
class UIDebugPanel : public ui::Element {
public:
    explicit UIDebugPanel(ZBUIControl& uiControl);

    void Setup(ZBGameControl& control);

    // A head-to-head cannot be paused.
    void Show();
    void Hide();
    void ToggleScorecard();
    void ToggleMute();
    void SetMute();
    void QuitMatch();

    Handle<UIChallengeSeriesMatchDetails> pauseMatchDetails;
    Handle<UIMatchDetails> pauseMatchDetailsBasic;

private:
    void AddDeveloperSwitches();

    // A plain reference, so the control must outlive the panel.
    ZBUIControl& uiControl;
    // Empty until Setup; Show does nothing while it is.
    Handle<ZBGameControl> gameControl;
    Handle<ui::Element> pageDetails;
    Handle<ui::Element> debugObject;
    Handle<UIQuestsSummary> quests;
    Handle<ui::Button> btnMute;
    Handle<ui::Button> btnScorecard;
    Handle<UIScorecard> scorecard;
    Handle<Animation> animScorecard;
    // Has to agree with which page is active; ToggleScorecard changes them together.
    bool isScorecardOpen = false;
};

} // namespace luminars
