#pragma once

#include "gameplay/ui/zb_ui_popup_panel.h"

namespace luminars {

// One lesson. Some wait for a tap; the others lie over a frozen ball, let the pointer through, and point to the shot.
class ZBUITutorialPanel : public ZBUIPopupPanel {
public:
    using Step = popup::Tutorial::Step;

    explicit ZBUITutorialPanel(Step step);

    static std::vector<Step> Steps();
    // "ZBUITutorialPanel_FirstBall"
    static std::string NameOf(Step step);

    void Popup(const PopupItem& item, Action uiControlClose) override;

private:
    void OnDisable() override;
    void AddPointer(bool isHold);
    void PointToBestZone();

    bool freezesTime = false;
    bool hasFrozenTime = false;
    Handle<ui::Element> pointer;
};

} // namespace luminars
