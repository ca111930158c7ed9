/*
 * Builds and runs the bar at the top of the menus, with level, balances, pack slots and the
 * offline button. The constructor lays out the widgets and binds them to members, Setup connects
 * the buttons and leaves the bar hidden, and Show fills it from the save. While the bar is
 * enabled, changes to the player's values arrive through OnValueChanged. The pack slots panel and
 * the "Pack added!" notice both end by way of Show, which brings the bar up to date.
 */
#include "menus/menu_top_bar.h"

#include "art/theme.h"
#include "core/zb_level.h"
#include "core/zb_main_data.h"
#include "core/zb_util.h"
#include "engine/base/text.h"
#include "engine/ui/canvas.h"
#include "menus/menu_system_controller.h"
#include "menus/modes/ui_trophies_hub.h"
#include "menus/squad/ui_bag_control.h"
#include "services/mp_center.h"
#include "widgets/ui_currency_button.h"
#include "widgets/zb_menu_audio.h"

namespace luminars {
namespace {

constexpr float bagAddedSeconds = 1.65f;
constexpr float balanceWidth = 300;
// From the left of a balance to the middle of its icon.
constexpr float balanceIconInset = 44;

} // namespace

MenuTopBar::MenuTopBar()
{
    using Look = UICurrencyButton::Look;
    ui::Edit(*this).Cover().Add(
        ui::TapSurface().Hidden().BIND(btnHideMenu).OnClick([this] { Close(); }),
        ui::Stack(theme::Dimmer(), theme::Panel(ui::Row(theme::Heading("Pack slots").Grow(),
                                                        theme::IconButton("close").BIND(btnBagHide)),
                                                ui::Make<UIBagControl>().Height(352).BIND(UIBags))
                                       .Width(1200)
                                       .At(ui::anchor::top, {0, theme::topBarHeight + theme::gap}))
            .Cover()
            .Hidden()
            .BIND(bagsPanel),
        ui::Row(ui::Make<UICurrencyButton>(Look::Disc).BIND(btnLevel),
                ui::Column(theme::Caption().OneLine().BIND(txtXP),
                           theme::ProgressBar(theme::color::info).Height(16).BIND(levelBar))
                    .Gap(6)
                    .Width(240),
                ui::Spacer(), ui::Make<UIButtonBags>().Hidden().BIND(btnBags),
                theme::BareIconButton("bug_report").BIND(btnDebug), theme::BareIconButton("build").BIND(btnDebugTrigg),
                theme::DangerButton("Offline", "cloud_off").Height(theme::tapSize).BIND(btnOffline),
                ui::Make<UICurrencyButton>(Look::Balance).Width(balanceWidth).BIND(btnCash),
                ui::Make<UICurrencyButton>(Look::Balance).Width(balanceWidth).BIND(btnGold))
            .AlignItems(ui::Align::Center)
            .Padding({theme::margin, 0})
            .Box({.color = theme::color::deep})
            .BlockPointer()
            .Span(ui::anchor::topLeft, ui::anchor::topRight)
            .Height(theme::topBarHeight)
            .BIND(barTransform));
    Add(ui::Make<UITrophiesHubMilestoneComplete>()
            .Add(theme::Heading("Pack added!"))
            .Box(theme::PanelBox(theme::Hue::Purple))
            .Padding({theme::panelPadding, theme::smallGap})
            .At(ui::anchor::top, {0, theme::topBarHeight + theme::gap})
            .IgnorePointer()
            .BIND(showAfterRewards));
    // This and Refresh use widgets bound in the layout above, so they must come after it.
    levelBar->box.color = theme::color::outline;
    Refresh();
}

void MenuTopBar::OnEnable()
{
    // Changes made while the bar is disabled are not heard here; Show makes up for them by reading
    // the values from the save again.
    ZBUserData::OnValueChanged.Subscribe(
        whileEnabled, [this](CurrencyType type, int newVal, int change) { ChangePlayerStat(type, newVal, change); });
}

void MenuTopBar::Setup()
{
    btnCash->SetListener([] { Menus().GoToGoldBuy(StoreTab::Cash); });
    btnGold->SetListener([] { Menus().GoToGoldBuy(StoreTab::Gold); });
    btnOffline->SetOnClick(SignInAgain);
    btnBagHide->SetOnClick([this] { HideBags(); });
    Hide();
}

// Uses the sign-in failed screen as a prompt, though nothing has failed. TrySignIn keeps onSignIn
// and runs it after success, which closes the screen and refreshes the menu behind it.
void MenuTopBar::SignInAgain()
{
    const Action onSignIn = [] {
        Menus().HideSignInFailed();
        Menus().menuSystem->RefreshMenu();
    };
    Menus().GoToSignInFailed(
        "007: Manual sign-in", [onSignIn] { Menus().TrySignIn(onSignIn); }, onSignIn);
}

void MenuTopBar::Refresh()
{
    btnDebug->SetActive(ZBUtil::IsDebugMode());
    btnDebugTrigg->SetActive(false);
    showAfterRewards->SetActive(false);
}

void MenuTopBar::Show()
{
    barTransform->SetActive(true);
    // The check with contains comes first because operator[] on a standard map would add an empty
    // entry for an unknown button.
    if (!buttons.empty() && dictLists.contains(buttons.front().Get()))
        Open(dictLists[buttons.front().Get()].Get());
    UpdatePlayerStatsText();
    btnOffline->SetActive(!MPCenter::isLoggedIn);
    // ShowBagAdded relies on this line to take its notice away.
    showAfterRewards->SetActive(false);
    if (ZBMainData::file)
        btnBags->Set([this] { ClickBags(); });
}

void MenuTopBar::Hide()
{
    barTransform->SetActive(false);
    Close();
}

void MenuTopBar::UpdatePlayerStatsText()
{
    if (!ZBMainData::file)
        return;
    const ZBUserData& user = ZBMainData::file->userData;
    btnCash->Set(CurrencyType::CR, user.Get(CurrencyType::CR));
    btnGold->Set(CurrencyType::GD, user.Get(CurrencyType::GD));
    SetLevelBar();
}

// Needs a loaded save, which UpdatePlayerStatsText checks before calling.
void MenuTopBar::SetLevelBar()
{
    const ZBUserData& user = ZBMainData::file->userData;
    const int level = user.Get(CurrencyType::Level);
    const int xp = user.Get(CurrencyType::MetaXP);
    const int next = ZBLevel::GetXPForLevel(level + 1);
    const int previous = ZBLevel::GetXPForLevel(level);
    btnLevel->Set(user.GetLevelNumber());
    txtXP->SetText(fmt::format("{}/{}", xp, next));
    // The bar shows progress within the level, while the text shows the total. With thresholds of
    // 100 and 200 and an xp of 150, the text reads 150/200 and the bar is half full. If the next
    // threshold is not higher, the bar is full, which also avoids dividing by zero.
    levelBar->SetFillAmount(next > previous ? InverseLerp(previous, next, xp) : 1);
}

void MenuTopBar::ChangePlayerStat(CurrencyType type, int newVal, int change)
{
    if (type == CurrencyType::GD || type == CurrencyType::CR)
        (type == CurrencyType::GD ? btnGold : btnCash)->Countup(newVal, newVal - change);
    else if (type == CurrencyType::MetaXP || type == CurrencyType::Level)
        SetLevelBar();
}

// Computes the place from the layout constants instead of asking the widgets, so it must change
// along with the row in the constructor. On a canvas 1920 wide, with a margin of 20 and a gap of
// 10, gold is at 1920 - 20 - 300 + 44 = 1644 and cash at 1644 - 300 - 10 = 1334. Currencies
// without a place of their own get that of gold.
Vec2 MenuTopBar::PositionOf(CurrencyType currency) const
{
    const float y = theme::topBarHeight / 2;
    if (currency == CurrencyType::MetaXP || currency == CurrencyType::Level)
        return {theme::margin + balanceIconInset, y};
    const float gold = ui::Canvas::CurrentSize().x - theme::margin - balanceWidth + balanceIconInset;
    return {currency == CurrencyType::CR ? gold - balanceWidth - theme::gap : gold, y};
}

void MenuTopBar::ClickBags()
{
    UIBags->SetActive(true);
    ui::FadeIn(*bagsPanel);
    UIBags->Setup([this] { Show(); }, true);
    ZBMenuAudio::BagOpenDetails();
}

void MenuTopBar::HideBags()
{
    ZBMenuAudio::BagCloseDetails();
    UIBags->ClickHide();
    // The panel follows UIBags, so it stays open if ClickHide left UIBags active. Listeners of
    // onBagsHide are told in either case.
    bagsPanel->SetActive(UIBags->IsActive());
    onBagsHide.Raise();
}

void MenuTopBar::ShowBagAdded(const ZBPack& pack)
{
    showAfterRewards->SetPack(&pack);
    ui::SlideIn(*showAfterRewards, {0, -theme::topBarHeight});
    // Show hides the notice after 1.65 seconds. It also turns the bar on, even if it was hidden
    // when the pack came.
    scope.After(bagAddedSeconds, [this] { Show(); });
}

// While a list is open, a call closes it whatever list is passed; opening another takes a second
// call.
void MenuTopBar::ToggleOpenClose(MenuDropDownList* list)
{
    if (openedList)
        Close();
    else
        Open(list);
}

void MenuTopBar::Open(MenuDropDownList* list)
{
    // Null is an expected value here: GoToMenuGroup passes it to mean "close if open", and with no
    // list open the call ends on this line.
    if (!list)
        return;
    openedList = list;
    list->SetActive(true);
    btnHideMenu->SetActive(true);
}

void MenuTopBar::Close(MenuDropDownList* list)
{
    if (list)
        list->SetActive(false);
    btnHideMenu->SetActive(false);
    openedList = nullptr;
}

void MenuTopBar::GoToMenuGroup(ScreenType screen)
{
    Menus().menuSystem->GoToMenu(screen);
    ToggleOpenClose(nullptr);
}

} // namespace luminars
