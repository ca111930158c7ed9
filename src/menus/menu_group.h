#pragma once

#include "engine/ui/button.h"
#include "menus/screen_type.h"

#include <optional>

namespace luminars {

class UICornerTeamCollection;
class UISquadCorner;

// The base of every screen. docs/menus.md shows how to write one.
class MenuGroup : public ui::Element {
public:
    // What lies behind a screen that is no popup.
    enum class Background { Backdrop, ThreeDee };

    MenuGroup();

    // Runs once, before the first Open: the layout, the handlers that stay, and the settings below.
    virtual void Build() {}
    // Runs for each request, and again when back returns to the screen. It calls Focus.
    virtual void Open();
    // Also runs when a popup over it is left by back, and for RefreshMenu.
    virtual void Focus();
    virtual void Close();
    virtual void ShowHideTopBar();
    virtual void SetBackButtonFunction(Action onClick);
    virtual void PressBackButton();
    virtual void Setup(bool hideObject);
    // Where back leads when there is no history.
    virtual std::optional<ScreenType> PreviousScreenFallback() const { return ScreenType::Menu_MainHubScreen; }

    // Slides the children in, and wires the back button. Each Focus does it, also on a screen that is open.
    void Show();
    static void ToggleTopBar(bool show);
    void ClearBackButton();
    // The tutorial, a DelayBlock or a hidden back button is keeping the player here.
    bool IsBackBlocked() const;

    ScreenType Type() const { return type; }
    bool IsOpen() const { return isOpen; }
    // Nothing lies over it.
    bool IsCurrent() const;

    // A popup grows in place over the open screen and the top bar, and is forgotten when a full screen opens.
    void SetAsPopup();

    bool isPopupMenu = false;
    bool isRememberedInHistory = true;
    // A popup leaves the bar as it is.
    bool hideTopBar = false;
    Background background = Background::Backdrop;
    float distanceOfTravel = 1200;
    bool scaleIn = false;
    bool fadeIn = true;
    bool hideObject = true;

    // Unless Build sets it, the first arrow or cross of the theme. A screen without one ignores the back key.
    Handle<ui::Button> backButton;
    Action onBackButtonClick;
    // Refreshed on each Focus.
    Handle<UISquadCorner> cornerSquad;
    Handle<UICornerTeamCollection> cornerTeams;
    float timeInScreen = 0;

protected:
    void Update() override;

    // False when back has brought the player here, or the request had no parameters.
    bool hasNewParameters = false;

private:
    friend class MenuSystem;

    void SlideChildrenIn();

    ScreenType type{};
    bool isOpen = false;
};

// A screen that takes parameters.
template <class Parameters>
class MenuWith : public MenuGroup {
protected:
    // Set before Open runs, and kept until the next request that brings any.
    Parameters parameters{};

private:
    friend class MenuSystem;
};

// A direct child of a screen whose own children slide in with it.
class MenuItemGroup : public MenuGroup {
public:
    MenuItemGroup();

    void ShowHideTopBar() override {}
};

// Makes a further button do what its screen's back button does.
class UIBackButton : public Component {
public:
    // Unless they are set, the button that this is on and the screen round it.
    Handle<ui::Button> btn;
    Handle<MenuGroup> menu;

private:
    void OnEnable() override;
};

// How each screen is made. A screen joins with REGISTER_SCREEN in its own source file.
class ScreenList {
public:
    using Factory = std::unique_ptr<MenuGroup> (*)();

    static bool Register(ScreenType type, Factory factory);
    // Null for a screen that has not joined.
    static Factory GetTemplate(ScreenType type);
};

#define REGISTER_SCREEN(Class)                                                                                         \
    static const bool isListed##Class = ScreenList::Register(                                                          \
        ScreenType::Class, []() -> std::unique_ptr<MenuGroup> { return std::make_unique<Class>(); })

} // namespace luminars
