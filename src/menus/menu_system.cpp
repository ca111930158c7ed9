/*
 * Keeps the open screens as a stack whose last entry is the current one, and caches each screen
 * after it is first made. Opening goes through Prepare, which finds or builds the screen, and then
 * Push, which clears the way and opens it. A full screen closes the one it covers, while a popup
 * leaves it open underneath. Going back pops the top and shows what lies below, or a fallback
 * screen if nothing does.
 */
#include "menus/menu_system.h"

#include "art/theme.h"
#include "engine/base/log.h"
#include "engine/ui/interface.h"
#include "widgets/zb_menu_audio.h"

namespace luminars {
namespace {

// Shared by the place that names the shade and by Reveal, which looks it up.
constexpr const char* titleShadeName = "titleShade";

// Keeps a screen's title readable in front of the 3D ground's floodlights.
ui::Piece<ui::Element> TitleShade()
{
    constexpr float height = 300;
    const Color night = theme::color::background;
    return ui::Column(ui::Box({.color = night, .gradient = night.WithAlpha(0)}).Height(height))
        .Cover()
        .Name(titleShadeName);
}

} // namespace

MenuSystem::MenuSystem()
{
    // Later children lie over earlier ones, so this order puts the backdrop behind the screens and
    // the popups in front of the top bar.
    ui::Edit(*this).Cover().Add(TitleShade(), theme::Backdrop().BIND(backdrop), ui::Stack().Cover().BIND(screenLayer),
                                ui::Stack().Cover().BIND(topBarLayer), ui::Stack().Cover().BIND(popupLayer));
}

void MenuSystem::Setup()
{
    GoToMenu(ScreenType{});
}

// It comes late so that a panel inside a screen can take the key first.
void MenuSystem::LateUpdate()
{
    // The key is taken only when there is a screen to receive it.
    if (CurrentMenu() && ui::Interface::TakeBackKey())
        CurrentMenu()->PressBackButton();
}

// Searches the stack and not the cache, so a screen that was made but is now closed gives null.
MenuGroup* MenuSystem::FindCurrentMenu(ScreenType type) const
{
    const auto found = std::ranges::find(menuStack, type, &MenuGroup::Type);
    return found == menuStack.end() ? nullptr : *found;
}

bool MenuSystem::GoToMenu(ScreenType type)
{
    MenuGroup* menu = Prepare(type);
    if (menu)
        Push(*menu, false);
    return menu != nullptr;
}

MenuGroup* MenuSystem::Prepare(ScreenType type)
{
    // A reference to the cache slot, so the assignment at the end stores the new screen for later
    // requests.
    MenuGroup*& menu = menus[static_cast<int>(type)];
    if (menu)
        return menu == CurrentMenu() ? nullptr : menu;

    const ScreenList::Factory make = ScreenList::GetTemplate(type);
    if (!make) {
        Log::Error("There is no screen {}", NameOf(type));
        return nullptr;
    }
    std::unique_ptr<MenuGroup> made = make();
    // Type and name are set before Build, so that it can already use them. The settings read
    // below, such as isPopupMenu, are read after Build, which may change them.
    made->type = type;
    made->name = NameOf(type);
    made->Build();
    made->Setup(made->hideObject);
    if (!made->backButton)
        made->backButton = made->GetInChildren<theme::BackControl>();
    ui::Element& layer = made->isPopupMenu ? *popupLayer : *screenLayer;
    // The layer takes ownership; the cache and the stack hold plain pointers to a child of it.
    return menu = &layer.AddChild(std::move(made));
}

void MenuSystem::ReportWrongParameters(ScreenType type)
{
    Log::Error("{} was given parameters that it does not take", NameOf(type));
}

void MenuSystem::Push(MenuGroup& menu, bool hasParameters)
{
    if (menu.isPopupMenu) {
        // There is only one of it, so it cannot also lie further down.
        std::erase(menuStack, &menu);
        menu.SetAsLastSibling();
    } else {
        MakeWayFor(menu);
    }
    menuStack.push_back(&menu);
    // Must come before Open, which may ask whether the parameters are new.
    menu.hasNewParameters = hasParameters;
    Reveal(menu);
    menu.Open();
    if (menu.Type() != ScreenType::Menu_Intro)
        ZBMenuAudio::Positive();
}

// Closes the popups on top, then the full screen below them. With A, B and a popup open, opening C
// leaves A, B, C, or A, C if B is not remembered in history.
void MenuSystem::MakeWayFor(const MenuGroup& fullScreen)
{
    while (CurrentMenu() && CurrentMenu()->isPopupMenu)
        Pop();
    MenuGroup* covered = CurrentMenu();
    if (!covered)
        return;
    // The second case arises when a popup lies over A and A is asked for again: A is taken out
    // here, so that Push does not list it twice.
    if (!covered->isRememberedInHistory || covered == &fullScreen)
        menuStack.pop_back();
    if (covered->IsOpen())
        covered->Close();
}

// Needs a stack that is not empty. The entry is removed before Close, so code run by Close already
// sees the next screen as current.
void MenuSystem::Pop()
{
    MenuGroup* menu = CurrentMenu();
    menuStack.pop_back();
    menu->Close();
}

// A popup keeps the ground of the screen beneath it. For a full screen, exactly one of backdrop
// and title shade is shown.
void MenuSystem::Reveal(MenuGroup& menu)
{
    if (menu.isPopupMenu)
        return;
    const bool isFlat = menu.background == MenuGroup::Background::Backdrop;
    backdrop->SetActive(isFlat);
    Find(titleShadeName)->SetActive(!isFlat);
}

void MenuSystem::GoToPreviousMenu(bool makePrevMenuFocus)
{
    ZBMenuAudio::Negative();
    MenuGroup* current = CurrentMenu();
    if (!current)
        return;
    if (current->isPopupMenu) {
        Log::Info("Close popup menu");
        ClosePopupMenu(false);
        if (makePrevMenuFocus)
            RefreshMenu();
        return;
    }

    // Checked before anything is popped, so the last screen stays open when there is nowhere to
    // go.
    const std::optional<ScreenType> fallback = current->PreviousScreenFallback();
    if (!PrevMenu() && !fallback) {
        Log::Error("prevmenu is missing and there's no fallback for {}", current->name);
        return;
    }
    Pop();
    MenuGroup* previous = CurrentMenu();
    if (!previous) {
        // The fallback surely has a value here: an empty stack after the Pop means there was no
        // previous screen, and that case without a fallback returned above.
        if (GoToMenu(*fallback))
            Log::Warning("Had to use previousScreenFallback {}", NameOf(*fallback));
        return;
    }
    Reveal(*previous);
    // Parameters from an earlier visit must not count as new on the way back.
    previous->hasNewParameters = false;
    if (makePrevMenuFocus) {
        previous->Open();
    } else {
        previous->Show();
        previous->ShowHideTopBar();
    }
}

void MenuSystem::ClosePopupMenu(bool refreshPreviousMenu)
{
    if (!CurrentMenu())
        return;
    Pop();
    MenuGroup* uncovered = CurrentMenu();
    if (!uncovered)
        return;
    if (!PrevMenu())
        Log::Warning("No previous menu and no fallback for {}", uncovered->name);
    Reveal(*uncovered);
    if (refreshPreviousMenu)
        Log::Warning("REFRESH MENU");
    // What lay under a full screen was closed, and the player must not be left with nothing.
    if (refreshPreviousMenu || !uncovered->IsOpen())
        uncovered->Focus();
}

void MenuSystem::CloseMenu(ScreenType type)
{
    // Closing the current screen has to uncover the next one. A screen further down just leaves
    // the stack, and one that is not in it is ignored.
    if (IsCurrent(type)) {
        ClosePopupMenu(false);
    } else if (MenuGroup* menu = FindCurrentMenu(type)) {
        RemoveFirst(menuStack, menu);
        menu->Close();
    }
}

void MenuSystem::CloseMenu()
{
    ClosePopupMenu(false);
}

void MenuSystem::RefreshMenu()
{
    if (CurrentMenu())
        CurrentMenu()->Focus();
}

void MenuSystem::ReopenMenu()
{
    MenuGroup* menu = CurrentMenu();
    if (!menu)
        return;
    Reveal(*menu);
    menu->Open();
}

} // namespace luminars
