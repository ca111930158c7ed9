#pragma once

#include "engine/ui/label.h"
#include "menus/menu_group.h"
#include "menus/screen_parameters.h"

namespace luminars {

class UIRunsPack;
class UITimerLabel;

// The runs pack's meter. After a match it adds that match's runs and offers to double them; once the meter is full, it
// hands over the pack.
class Menu_PopupRunPack : public MenuWith<RunPackParameters> {
public:
    void Build() override;
    void Open() override;
    void PressBackButton() override;

private:
    void AddReward(int amountAdded);
    void CheckClaimObjectShouldActivate();
    void CheckLimitReset();
    void RefreshSession();
    void ShowNewSession();
    void Claim();
    void Continue();
    void WatchAdDoubleReward();
    void OnFailed();

    Handle<UIRunsPack> runsPack;
    Handle<ui::Element> light;
    Handle<ui::Label> txtRunsAdded;
    Handle<ui::Button> btnClaim;
    Handle<ui::Button> btnContinue;
    Handle<ui::Button> btnWatchAdDoubleRewards;
    Handle<ui::Element> limitResetObject;
    Handle<ui::Label> txtLimit;
    Handle<UITimerLabel> timerLimitReset;

    // Ends when the meter changes again, so that late coins do not count on it.
    Scope shower;
    // Ends with each opening.
    Scope sessionWatch;
    int rewardAmountToAdd = 0;
    bool afterMatchChanceToDouble = false;
    bool isDoublingAdWatch = false;
};

} // namespace luminars
