#pragma once

#include "engine/ui/ui.h"
#include "menus/menu_group.h"
#include "menus/screen_parameters.h"

namespace luminars {

class DebugUIPlayerList;
class UILevelProgress;
class UIPlayerCard;
class UIPrizeStage;

// Ends the round of a match: it lists the cricketers who earned experience, pays for those who reached their level's
// mark, and turns over the card of the last of them.
class Menu_PostMatchSquad : public MenuWith<RewardsParameters> {
public:
    void Build() override;
    void Open() override;

private:
    std::vector<CricketerPtr> CollectCricketers() const;
    int GetLevelUpGold(const CricketerModified& cricketer) const;
    void PayLevelUps();
    void OnClickNext();
    Steps SetCard(CricketerPtr cricketer);

    Handle<UIPrizeStage> stage;
    Handle<DebugUIPlayerList> playerList;
    Handle<UIPlayerCard> playerCard;
    Handle<ui::Element> panelStats;
    Handle<ui::Label> txtStat;
    Handle<ui::Label> txtStatDesc;
    Handle<UILevelProgress> levelProgress;
    Handle<ui::Element> levelingUp;
    Handle<ui::Label> txtGoldReward;
    Handle<ui::Element> contractReduction;
    Handle<ui::Label> txtMatchesLeft;
    Handle<ui::Label> txtHint;

    MatchPtr match;
    std::vector<CricketerPtr> updatedCricketers;
    int currentIndex = 0;
    int goldPaid = 0;
    bool isDoingAnimations = false;
};

} // namespace luminars
