#pragma once

#include "engine/ui/bar.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menus/screen_type.h"

#include <map>

namespace luminars {

enum class CurrencyType;
class UIBagControl;
class UIButtonBags;
class UICurrencyButton;
class UITrophiesHubMilestoneComplete;
struct ZBPack;

// A list that drops down from a button of the top bar.
class MenuDropDownList : public ui::Element {};

// The strip over the screens: the player's level, cash and gold.
class MenuTopBar : public ui::Element {
public:
    MenuTopBar();

    void Setup();
    // After a developer switch has changed.
    void Refresh();
    void Show();
    void Hide();
    bool IsShown() const { return barTransform->IsActive(); }
    void UpdatePlayerStatsText();
    // Where a shower of that currency ends, on the canvas, whether or not the bar is shown.
    Vec2 PositionOf(CurrencyType currency) const;

    void ClickBags();
    void HideBags();
    void ShowBagAdded(const ZBPack& pack);

    void ToggleOpenClose(MenuDropDownList* list);
    void Open(MenuDropDownList* list);
    void Close(MenuDropDownList* list);
    void Close() { Close(openedList.Get()); }
    void GoToMenuGroup(ScreenType screen);

    Handle<UICurrencyButton> btnCash;
    Handle<UICurrencyButton> btnGold;
    Handle<UICurrencyButton> btnLevel;
    // The developer tools give these their actions.
    Handle<ui::Button> btnDebug;
    Handle<ui::Button> btnDebugTrigg;
    // Show opens the list of the first of these buttons.
    std::vector<Handle<ui::Button>> buttons;
    std::map<const ui::Button*, Handle<MenuDropDownList>> dictLists;

    // The panel of pack slots was closed from the bar.
    static inline Event<> onBagsHide;

private:
    void OnEnable() override;
    void SetLevelBar();
    void ChangePlayerStat(CurrencyType type, int newVal, int change);
    static void SignInAgain();

    Handle<ui::Element> barTransform;
    Handle<ui::Bar> levelBar;
    Handle<ui::Label> txtXP;
    Handle<ui::Button> btnOffline;
    Handle<UIButtonBags> btnBags;
    Handle<UIBagControl> UIBags;
    Handle<ui::Element> bagsPanel;
    Handle<ui::Button> btnBagHide;
    Handle<ui::Button> btnHideMenu;
    Handle<UITrophiesHubMilestoneComplete> showAfterRewards;
    Handle<MenuDropDownList> openedList;
};

} // namespace luminars
