#pragma once

#include "art/theme.h"
#include "menus/screen_parameters.h"

namespace luminars {

class UIButtonCurrency;
class UIPlayerCard;
class UIPrizeStage;

// One collected team, with its opener in the 3D scene behind, and its next upgrade. It fills a screen that paints no
// background.
class UITeamShardDetails : public ui::Element {
public:
    UITeamShardDetails();

    // The action runs after each upgrade. With `upgraded` the figure celebrates.
    void Show(std::shared_ptr<ZBTeamShard> shard, Action refresh, bool upgraded);
    void CloseMe();
    bool IsOpen() const { return IsActive() && !ignoresPointer; }

    // As it begins to fade.
    Event<> OnClose;

private:
    void OnDisable() override;
    void UpgradeClicked();
    void Celebrate(int ovrBefore);

    std::shared_ptr<ZBTeamShard> scTeamShard;
    Action onRefresh;
    // Owns the end of the celebration, or of the fade.
    Scope pending;

    Handle<theme::PageView> page;
    Handle<ui::Element> figureArea, upgradeReady;
    Handle<UIPlayerCard> card, celebratedCard;
    Handle<ui::Image> raritySprite, collectionLogo;
    Handle<ui::Label> txtUpgradePoints, txtShards, txtTeamPlayers, txtRarityName, txtCollectionName, txtUpgradeOvrStart,
        txtUpgradeOvrEnd;
    Handle<UIButtonCurrency> btnUpgrade;
    Handle<UIPrizeStage> animCelebrateUpgrade;
};

} // namespace luminars
