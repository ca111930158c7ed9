#pragma once

#include "menus/menu_group.h"
#include "menus/screen_parameters.h"
#include "menus/squad/ui_pack_showoff.h"

namespace luminars {

// Presents a pack whose rewards have been drawn: the pack, its bursting, each reward in turn, then all of them. A
// choice pack lays its rewards out first, and keeps the player until one is picked.
class Menu_PackOpening : public MenuWith<PackOpeningParameters> {
public:
    void Build() override;
    void Open() override;
    void Close() override;

private:
    enum class Stage { Waiting, PreOpen, Explosion, Choice, Showoff, Grid };

    ui::Piece<ui::Element> BuildPreOpen();
    ui::Piece<ui::Element> BuildShowoff();
    ui::Piece<ui::Element> BuildSquadUpdate();

    void SetStage(Stage next);
    void RefreshButtons();
    bool IsTeased() const;
    bool CanUpdateSquad() const;
    Thrill BestThrill() const;

    void LayoutVisuals();
    void StartRestOfSequence();
    void ClickNext();
    void StartOpening();
    void PoseExplosion(float progress);
    void TearPack();
    void ShowChoice();
    void OnChoiceClicked(ZBReward reward);
    void ShowShowoff();
    void PlayShowoff();
    void ShowGrid();
    void UpdateSquad();
    void FinishedOpeningPack();

    Handle<UIPrizeStage> prizeStage;
    Handle<ui::Button> btnNext;
    Handle<ui::Button> btnContinue;
    Handle<ui::Button> btnSquad;
    Handle<ui::Label> txtHint;
    Handle<ui::Label> txtPackName;

    Handle<ui::Element> groupPreOpen;
    Handle<ui::Element> packHolder;
    Handle<ui::Image> packCover;
    // The two pieces that the pack tears into.
    Handle<ui::Image> packTop;
    Handle<ui::Image> packBody;

    Handle<ui::Element> groupShowoff;
    Handle<UIPackShowoff> showoff;
    Handle<ui::Element> packLeft;
    Handle<ui::Image> packCoverWhenShowOff;
    Handle<ui::Label> txtCardsLeft;

    Handle<ui::Element> groupChoice;
    Handle<ui::Element> choiceCardParent;
    Handle<ui::Label> txtLoan;
    Handle<ui::Element> groupGrid;

    Handle<ui::Element> squadUpdate;
    Handle<ui::Element> squadLevelUp;
    Handle<ui::Label> txtSquadUpdateText;
    Handle<ui::Label> txtSquadUpdateLevelText;

    // Ends with each opening.
    Scope opening;
    Stage stage = Stage::Waiting;
    std::vector<ZBReward> rewards;
    int currentReward = -1;
    bool isPickDue = false;
    Tween introduction;
    int queueCoinShowerCash = 0;
    int queueCoinShowerGem = 0;
};

} // namespace luminars
