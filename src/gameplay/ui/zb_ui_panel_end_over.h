#pragma once

#include "gameplay/ui/zb_ui_popup_panel.h"

namespace luminars {

class UIBatterInfo;
class UIButtonCurrency;
class UILineUps;
class UIScorecard;
class UIStaminaConfidenceBar;

namespace theme {
class TabBar;
}
namespace ui {
class Bar;
}

// The break between two overs: the state of the match, and a drink for either batter. In a head-to-head it is timed.
class ZBUIPanelEndOver : public ZBUIPopupPanel {
public:
    static constexpr float headToHeadSeconds = 7;

    ZBUIPanelEndOver();
    void Popup(const PopupItem& item, Action uiControlClose) override;

    // Without one the content is there at once.
    Handle<Animation> transition;

private:
    enum Page { infoPage, scoresPage, teamsPage };

    // The striker's half of the first page, or the non-striker's.
    struct End {
        bool isStriker;
        Handle<ui::Label> tag{};
        Handle<UIBatterInfo> info{};
        Handle<UIStaminaConfidenceBar> bar{};
        Handle<UIButtonCurrency> btnReplenish{};
    };

    void Update() override;

    ui::Piece<ui::Element> BuildEnd(End& end);
    void AddTransition();
    void ShowContent();
    void SetTabSelected(int page);
    void Refresh();
    void CheckReplenishButtons();
    void OnReplenish(End& end);
    ZBBatter& BatterAt(const End& end) const;

    Handle<ZBGameControl> gameControl;
    Handle<ui::Element> parent;
    Handle<ui::Label> txtOver;
    Handle<ui::Label> txtScore;
    Handle<ui::Label> txtCash;
    Handle<theme::TabBar> tabs;
    std::array<Handle<ui::Element>, 3> pages;
    std::array<End, 2> ends{End{true}, End{false}};
    Handle<UIScorecard> scorecard;
    Handle<UILineUps> lineUps;
    Handle<ui::Element> animateWaitingTimePvP;
    Handle<ui::Label> txtWaitingTime;
    Handle<ui::Bar> waitFill;
    // In real time. Nothing unless it is counting down.
    std::optional<double> timeStarted;
};

} // namespace luminars
