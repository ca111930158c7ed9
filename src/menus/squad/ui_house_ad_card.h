#pragma once

#include "engine/ui/ui.h"

namespace luminars {

// What is shown in place of an advertisement: a card about the game itself, over everything else. It follows the
// platform's advertisement service, which closes it after a few seconds.
class UIHouseAdCard : public ui::Element {
public:
    UIHouseAdCard();

    // Shows a card for a reward. It fails when there is none to show; without an action for that, it says that the
    // video failed. A card that the player closes early runs neither action.
    static void ShowRewarded(Action onWatched, Action onFailed = {});
    static bool IsShowing();

private:
    void Update() override;
    void Show(bool isRewarded);
    void CloseEarly();

    Handle<ui::Element> card, stage;
    Handle<ui::Label> txtHeadline, txtPitch, txtCountdown, txtReward;
    Handle<ui::Bar> timeBar;
};

} // namespace luminars
