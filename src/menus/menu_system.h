#pragma once

#include "menus/menu_group.h"

namespace luminars {

// The screen stack. It makes each screen on first use, and keeps the history that the back key walks.
class MenuSystem : public ui::Element {
public:
    MenuSystem();

    // Opens the first screen.
    void Setup();

    // These answer whether the screen opened. A request for the current screen is dropped.
    bool GoToMenu(ScreenType type);
    template <class Parameters>
    bool GoToMenu(ScreenType type, Parameters parameters)
    {
        MenuGroup* menu = Prepare(type);
        if (!menu)
            return false;
        auto* taker = dynamic_cast<MenuWith<Parameters>*>(menu);
        if (taker)
            taker->parameters = std::move(parameters);
        else
            ReportWrongParameters(type);
        Push(*menu, taker != nullptr);
        return true;
    }

    void GoToPreviousMenu(bool makePrevMenuFocus);
    // Closes the current screen, whatever its kind.
    void ClosePopupMenu(bool refreshPreviousMenu);
    // Closes it wherever it lies in the stack.
    void CloseMenu(ScreenType type);
    void CloseMenu();
    // Has the current screen show its data afresh.
    void RefreshMenu();
    // Opens the current screen again, as it was last asked for.
    void ReopenMenu();

    // These three may be null.
    MenuGroup* CurrentMenu() const { return menuStack.empty() ? nullptr : menuStack.back(); }
    MenuGroup* PrevMenu() const { return ShouldBackButtonVisible() ? menuStack[menuStack.size() - 2] : nullptr; }
    MenuGroup* FindCurrentMenu(ScreenType type) const;
    bool IsCurrent(ScreenType type) const { return CurrentMenu() && CurrentMenu()->Type() == type; }
    bool ShouldBackButtonVisible() const { return menuStack.size() > 1; }

    // Lies over the full screens and under the popups.
    Handle<ui::Element> topBarLayer;
    // Over the top bar. A panel that must cover the whole screen may lie here too.
    Handle<ui::Element> popupLayer;
    bool disableBackButton = false;

private:
    void LateUpdate() override;

    // The screen to open, or null when there is none or it is the current one.
    MenuGroup* Prepare(ScreenType type);
    void Push(MenuGroup& menu, bool hasParameters);
    void MakeWayFor(const MenuGroup& fullScreen);
    void Pop();
    void Reveal(MenuGroup& menu);
    static void ReportWrongParameters(ScreenType type);

    Handle<ui::Element> backdrop;
    Handle<ui::Element> screenLayer;
    // Screens last as long as the scene.
    MenuGroup* menus[screenCount] = {};
    std::vector<MenuGroup*> menuStack;
};

} // namespace luminars
