#pragma once

#include "art/theme.h"
#include "core/cricketer_modified.h"

namespace luminars {

class UIButtonCurrency;
class UICharacterUpgradeItem;
class UICricketerXPUpgradeDialog;
class UILevelProgress;
class UIPlayerCard;
class UIPlayerStarRating;

namespace art {
class Radiance;
}

// A tall panel about one owned cricketer, with every way of improving them.
class UISquadCricketerDetails : public ui::Element {
public:
    enum class Tab { Confidence, Contract, Career };

    // What the screen round it supplies. Any of it may be left out.
    struct Owner {
        // After each change to the cricketer.
        Action onRefresh;
        // The screen shows its bench and calls AbsorbSelectCricketer. Without this there is no absorbing.
        Action onAbsorbStart;
        Action onAbsorbFinish;
        // The held cricketer has been let go.
        Action onReturnAbsorbPlayer;
        // Where account experience flies to, in place of the top bar.
        Handle<ui::Element> xpCounter;
    };

    // `corner` goes at the top right, and `actions` along the foot.
    explicit UISquadCricketerDetails(Owner owner = {}, ui::Child corner = {}, ui::Child actions = {});

    // One that the roster lacks changes nothing.
    void SetCricketer(CricketerPtr cricketer);
    void Show() { CloseXPDialog(false); }
    void ShowTab(Tab tab);
    // Answers whether it had a use for the press.
    bool PressBackButton();

    // Holds a bench cricketer for absorbing, in place of any other.
    void AbsorbSelectCricketer(CricketerPtr cricketer);
    const CricketerPtr& HeldCricketer() const { return held; }
    void DisableAbsorbMode();

private:
    ui::Piece<ui::Element> Identity(ui::Child corner);
    ui::Piece<ui::Element> ConfidencePage();
    ui::Piece<ui::Element> ContractPage();
    ui::Piece<ui::Element> CareerPage();

    void OnEnable() override;
    void ShowIdentity();
    void SetConfidenceUpgrades(bool resetBar);
    void ShowContract();
    void ShowPrices();
    void RefreshAbsorbCricketerListUI();
    // Shows a change, with a flourish, and tells the owner.
    void Celebrate();

    void UpgradeLevel(bool renewsContract);
    void RefillContract();
    void UpgradeWithCurrency();
    void UpgradeStat(int index);
    void StartAbsorbingCricketer();
    void FinishAbsorbing();
    void ReturnHeldCricketer();
    void OpenXPUpgradeDialog();
    void CloseXPDialog(bool didUpgrade);

    Owner owner;
    CricketerPtr cricketerModified;
    CricketerPtr held;

    Handle<ui::Element> content;
    Handle<UICricketerXPUpgradeDialog> xpUpgradeDialog;
    Handle<theme::TabBar> tabs;
    std::array<Handle<ui::Element>, 3> pages;

    Handle<UIPlayerCard> card;
    Handle<art::Radiance> animUpgrade;
    Handle<ui::Label> txtName, txtNumber, txtNationality, txtCardType, txtBatBowl, txtOvrBat, txtOvrBowl, txtStats;
    Handle<ui::Image> imgBatBowl;

    Handle<ui::Label> upgradeLevel, popitNotEnoughMetaXP;
    Handle<UIPlayerStarRating> starRating;
    Handle<UILevelProgress> upgradeConfidenceProgress;
    std::vector<Handle<UICharacterUpgradeItem>> upgradeItems;
    Handle<ui::Element> enoughFodderToAddXp;
    Handle<ui::Button> btnXPUpgradeOpen, btnUpgradeConfidenceNotEnoughMetaXP;
    Handle<UIButtonCurrency> btnUpgradeConfidence;

    Handle<ui::Element> contractParent, levelParent, loanNote, levelButtons, absorbPlayerCardParent, loanParent,
        loanExpired;
    Handle<ui::Label> txtContractMatches, txtLoanMatches, txtLevel, txtUpgradeDetails, txtUpgradeIncreasePotentially;
    Handle<UILevelProgress> upgradeProgress;
    Handle<UIButtonCurrency> btnUpgrade, btnXPUpgrade, btnMaxEnergy;
    Handle<ui::Button> btnAbsorbStart, btnAbsorbFinish;
    Handle<UIPlayerCard> absorbPlayerCard;
};

} // namespace luminars
