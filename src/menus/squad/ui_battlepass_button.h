#pragma once

#include "menus/squad/ui_pack_item.h"

namespace luminars {

class ZBBattlepassProgress;

// The player's standing in the season pass. It is blank until it is set, and for a player who cannot see the pass yet.
class UIBattlepassButton : public ui::Element {
public:
    enum class Look {
        // The logo, the tier and the bar in one line: about 480 by 120.
        Strip,
        // The same with the next free prize at its end: about 600 by 160.
        Reward,
        // Upright, with a large logo and the time left: about 400 by 560, or higher.
        Poster,
    };

    explicit UIBattlepassButton(Look look = Look::Strip);

    void Set(std::shared_ptr<ZBBattlepassProgress> progress, Action onClick, bool showEvenIfLocked = false);
    void ToggleShowHide(bool isShown) { button->SetActive(isShown); }
    void StopReadyAnimation();

    // Blank again each time it is switched on, until the next Set.
    bool alwaysRefresh = true;
    bool shouldShowClaimAvailable = true;
    // "250/300" in place of the XP that is missing.
    bool showXPAndNextInstead = false;

    Handle<ui::Button> button;
    Handle<ui::Bar> progressBar;
    Handle<ui::Label> txtScore, txtLevel;
    Handle<ui::Element> claimAvailable, questClaimable, passComplete, seasonEnding;

private:
    void OnEnable() override;
    void Update() override;
    void ShowSeasonEnd();
    void ShowArt(const ZBBattlepassProgress& progress);
    void ShowStanding(ZBBattlepassProgress& progress);

    Look look;
    Handle<ui::Image> logo, scenery;
    Handle<UITimerLabel> seasonEndingTime;
    // A look has only those that it shows.
    Handle<UIPackItem> rewardImage;
    Handle<UITimerLabel> standardSeasonTimer;
    Tween animateReady;
    DateTime seasonEnd;
    // The season ends within a few days, and the button says so.
    bool isEndingSoon = false;
};

} // namespace luminars
