#pragma once

#include "gameplay/ui/zb_ui_popup_panel.h"

namespace luminars {

class UIBatterInfo;
class UIBowlerInfo;
class UIMatchDetails;
class UIScorecard;

namespace ui {
class Image;
}

// The last popup of a match. Taps step from the result to the player of the match and the scorecard, and its button
// returns to the menus. It never closes.
class ZBUIGameOverPanel : public ZBUIPopupPanel {
public:
    ZBUIGameOverPanel();
    void Popup(const PopupItem& item, Action uiControlClose) override;

private:
    enum Stage { resultStage, manOfMatchStage, scorecardStage };

    void ShowResult(const ZBMatch& match);
    void ShowStage(Stage next);
    void OnClick();
    void OnClickClose();

    popup::GameOver result;
    Action onComplete;
    Stage stage = resultStage;

    Handle<ui::Element> hideFirst;
    Handle<ui::Element> showFirst;
    Handle<ui::Element> rays;
    Handle<ui::Image> figures;
    Handle<ui::Label> txtWinLoss;
    Handle<ui::Label> txtNext;
    std::vector<Handle<ui::Element>> pages;
    Handle<UIMatchDetails> matchDetails;
    Handle<UIBatterInfo> manOfMatchDetails;
    Handle<UIBowlerInfo> manOfMatchBowler;
    Handle<UIScorecard> scorecard;
    Handle<ui::Button> btnClose;
};

} // namespace luminars
