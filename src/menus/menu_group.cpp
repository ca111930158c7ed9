/*
 * Takes a screen through opening, focus and closing, and decides what a press on back does. Open
 * leads through Focus to Show, which slides the children in, opens nested groups and, where there
 * is a back button, sets its action to Menus().GoBack(). A screen's own back action therefore has
 * to be set after Show has run, or it is replaced. The back button and a further button with
 * UIBackButton both end in PressBackButton, which first asks IsBackBlocked. The table at the top
 * holds the factory for a ScreenType.
 */
#include "menus/menu_group.h"

#include "art/theme.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "menus/ftue_controller.h"
#include "menus/menu_system_controller.h"
#include "menus/menu_top_bar.h"
#include "menus/squad/ui_corner_team_collection.h"
#include "menus/squad/ui_squad_corner.h"

namespace luminars {
namespace {

constexpr float slideSeconds = 0.2f;
constexpr float slideSecondsPerChild = 0.08f;
constexpr float startScale = 0.8f;
constexpr float scaleSeconds = 0.5f;
constexpr float fadeSeconds = 1;
constexpr float nestedDistanceOfTravel = 12000;

// Static storage is zeroed before REGISTER_SCREEN runs in other source files, so screens may join
// in whatever order, and a free slot reads as null.
ScreenList::Factory factories[screenCount];

} // namespace

MenuGroup::MenuGroup()
{
    ui::Edit(*this).Cover();
}

void MenuGroup::SetAsPopup()
{
    isPopupMenu = true;
    isRememberedInHistory = false;
    distanceOfTravel = 0;
    scaleIn = true;
    blocksPointer = true;
}

bool MenuGroup::IsCurrent() const
{
    return Menus().menuSystem->CurrentMenu() == this;
}

void MenuGroup::Setup(bool hide)
{
    hideObject = hide;
    if (hideObject)
        SetActive(false);
}

void MenuGroup::Open()
{
    Focus();
    timeInScreen = 0;
}

void MenuGroup::Focus()
{
    Show();
    ShowHideTopBar();
    if (cornerSquad)
        cornerSquad->Refresh();
    if (cornerTeams)
        cornerTeams->Refresh();
}

void MenuGroup::Close()
{
    if (hideObject)
        SetActive(false);
    isOpen = false;
    // Nested groups have hideObject off by default, so this marks them as closed while they stay
    // active inside their parent.
    for (Node* child : Children()) {
        if (auto* group = dynamic_cast<MenuItemGroup*>(child))
            group->Close();
    }
}

void MenuGroup::ShowHideTopBar()
{
    if (!isPopupMenu)
        ToggleTopBar(!hideTopBar);
}

void MenuGroup::ToggleTopBar(bool show)
{
    if (show)
        Menus().topBar->Show();
    else
        Menus().topBar->Hide();
}

void MenuGroup::Show()
{
    if (hideObject)
        SetActive(true);
    // Also on a screen that is open already, so that one slides in again when a popup over it is left.
    isOpen = true;
    SlideChildrenIn();

    if (!backButton)
        return;
    // A screen with a fallback leaves its button as it is; one without asks whether the button
    // should be seen.
    if (!PreviousScreenFallback())
        backButton->SetActive(Menus().menuSystem->ShouldBackButtonVisible());
    SetBackButtonFunction([] { Menus().GoBack(); });
}

void MenuGroup::SlideChildrenIn()
{
    const std::vector<ui::Element*> sliding = Items();
    int childrenLeft = Count(sliding);
    for (ui::Element* child : sliding) {
        // Earlier children take longer, which staggers them: three children get 0.44, 0.36 and
        // 0.28 seconds.
        const float seconds = childrenLeft-- * slideSecondsPerChild + slideSeconds;
        // A distance of 0, as a popup has, leaves the child in its place.
        if (distanceOfTravel != 0) {
            child->SetOffset({distanceOfTravel, 0});
            ui::MoveTo(*child, {0, 0}, seconds).SetEase(Ease::OutExpo);
        }
        if (scaleIn) {
            child->SetLocalScale(startScale);
            ui::ScaleTo(*child, 1, scaleSeconds).SetEase(Ease::OutExpo);
        }
        if (auto* group = dynamic_cast<MenuItemGroup*>(child))
            group->Open();
    }
    if (fadeIn) {
        alpha = 0;
        ui::FadeTo(*this, 1, fadeSeconds).SetEase(Ease::OutExpo);
    }
}

void MenuGroup::SetBackButtonFunction(Action onClick)
{
    onBackButtonClick = std::move(onClick);
    if (backButton)
        backButton->SetOnClick([this] { PressBackButton(); });
}

void MenuGroup::ClearBackButton()
{
    // onBackButtonClick stays, so a direct call of PressBackButton still runs it.
    if (backButton)
        backButton->onClick.Clear();
}

bool MenuGroup::IsBackBlocked() const
{
    return Menus().ftue->IsShown() || (backButton && !backButton->IsActive()) || Menus().menuSystem->disableBackButton;
}

void MenuGroup::PressBackButton()
{
    if (IsBackBlocked())
        return;
    Log::Info("Back button pressed! {}", name);
    Invoke(onBackButtonClick);
}

void MenuGroup::Update()
{
    // Focus alone leaves this count running; Open sets it back to zero.
    if (isOpen)
        timeInScreen += Clock::step;
}

MenuItemGroup::MenuItemGroup()
{
    distanceOfTravel = nestedDistanceOfTravel;
    hideObject = false;
    fadeIn = false;
}

void UIBackButton::OnEnable()
{
    if (!btn)
        btn = GetNode().Get<ui::Button>();
    if (!menu)
        menu = GetNode().GetInParents<MenuGroup>();
    if (!btn)
        return;
    btn->onClick.Subscribe(whileEnabled, [this] {
        if (menu)
            menu->PressBackButton();
    });
}

bool ScreenList::Register(ScreenType type, Factory factory)
{
    factories[static_cast<int>(type)] = factory;
    return true;
}

ScreenList::Factory ScreenList::GetTemplate(ScreenType type)
{
    return factories[static_cast<int>(type)];
}

} // namespace luminars
