#pragma once

#include "art/theme.h"
#include "core/cricketer_modified.h"
#include "meta/zb_reward.h"

namespace luminars {

class UICardsList;
class UILevelProgress;
class UIPlayerCard;

// Feeds a cricketer experience items and spare bench players of the same role, for confidence points.
class UICricketerXPUpgradeDialog : public ui::Element {
public:
    UICricketerXPUpgradeDialog();

    // The action is told whether anything was used up, and does the saving.
    void Set(CricketerPtr cricketer, std::function<void(bool)> onDone);

private:
    void OnClickClear();
    void OnSelectedCard(UIPlayerCard& card);
    void OnClickComplete();
    int GetXPFromReward(const ZBReward& reward);
    void ShowChoice(bool resetBar);

    CricketerPtr cricketerModified;
    std::function<void(bool)> onClose;
    int xpAdded = 0;
    std::vector<ZBReward> xpItemsUsed;
    CricketerList playersUsed;

    Handle<UICardsList> inventory, selected;
    Handle<UILevelProgress> xpUpgradeProgress;
    Handle<ui::Label> txtTitle, txtXPAdded, txtHint, txtRequired;
    Handle<ui::Button> btnXPUpgradeComplete, btnClear;
    Handle<ui::Element> empty;
    Handle<ui::Image> requiredPlayerTypeIcon;
};

} // namespace luminars
