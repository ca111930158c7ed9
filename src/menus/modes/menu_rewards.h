#pragma once

#include "engine/ui/ui.h"
#include "menus/menu_group.h"
#include "menus/screen_parameters.h"

namespace luminars {

class UIPlayerCard;

// Takes a match's rewards off the pending list. The match pack has shown and paid them, so it leaves at once.
class Menu_Rewards : public MenuWith<RewardsParameters> {
public:
    void Build() override;
    void Open() override;

    // Shows and pays pending rewards card by card, then leaves. It is for rewards that no pack pays.
    void SetData(std::vector<ZBReward> rewards);

    // Opened when the player continues.
    const ZBPack* packReward = nullptr;
    bool wasPackLastItemInRewards = false;

private:
    Steps StaggerRewards(std::vector<ZBReward> rewards);
    void Continue();
    void PackButtonClicked();

    Handle<ui::Element> cardsParent;
};

} // namespace luminars
