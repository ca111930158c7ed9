#pragma once

#include "menus/menu_group.h"
#include "menus/squad/ui_kit_item_parent.h"

namespace luminars {

class ThreeDeeCharacterOne;
class ZBUITeam;

// Where the player dresses and names the club. A locked kit or logo can be tried on, but only an owned one is kept.
// It saves when it closes.
class Menu_CustomiseTeam : public MenuGroup {
public:
    void Build() override;
    void Focus() override;
    void Close() override;

private:
    void Update() override;

    ui::Piece<ui::Element> BuildNamePlate();
    void ShowClub();
    void OpenTab(bool isKits);
    void RefreshAttention();
    void ClickCustomiseItem(ClubItem item);
    void SetPattern(const ZBKit& kit);
    void SetPattern(const ZBLogo& logo);

    void CheckTutorials();
    void TutorialIntro();
    void TutorialClickLogosTab();
    void TutorialSelectLogo();

    Handle<ui::Element> figureArea;
    Handle<ThreeDeeCharacterOne> threeDee;
    Handle<ZBUITeam> team;
    Handle<ui::Label> txtName1;
    Handle<ui::Label> txtName2;
    Handle<ui::Button> btnPatterns;
    Handle<ui::Button> btnLogos;
    Handle<ui::Element> attentionKits;
    Handle<ui::Element> attentionLogos;
    Handle<UIKitItemParent> kitParent;
    Handle<ui::Label> txtShelfNote;
    Handle<ui::Button> btnConfirm;

    // Ends at each Focus, which starts the tutorial's step afresh.
    Scope tutorial;
    // In degrees a step.
    float rotationY = 0;
    // Trails the pointer during a drag that began on the figure.
    std::optional<float> dragAnchor;
};

} // namespace luminars
