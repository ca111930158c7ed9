/*
 * Fills the grid of kits and logos and the grid of customisation items. For kits and logos,
 * CreateList makes all the buttons at once and then starts PopulateItems, which fills them one
 * after another over several steps, as a kit's picture may have to be rendered. SoftRefresh later
 * moves the selection mark without filling anything again. Customisation items need no rendering,
 * so their buttons are filled straight away.
 */
#include "menus/squad/ui_kit_item_parent.h"

#include "art/figure/render_kit_icon.h"
#include "art/theme.h"
#include "core/zb_customisation_item.h"
#include "core/zb_kit.h"
#include "core/zb_logo.h"
#include "core/zb_main_data.h"
#include "data/sheet_storage.h"
#include "engine/ui/pictures.h"
#include "menus/menu_system_controller.h"

namespace luminars {
namespace {

constexpr float tileHeight = 236;
constexpr float lockedAlpha = 0.45f;

} // namespace

// The parts start hidden because a button exists before its turn to be filled.
UIKitItemButton::UIKitItemButton()
{
    ui::Edit(*this)
        .Flow(ui::Flow::Column)
        .Box(theme::RowButton()->box)
        .Padding(theme::smallGap)
        .Gap(4)
        .Height(tileHeight)
        .Add(
            ui::Picture().Grow().Hidden().BIND(icon),
            theme::Caption().Plain().OneLine().MayShorten().CenterText().Hidden().BIND(txtName),
            ui::Stack(theme::IconDisc("check", theme::color::good, 48).At(ui::anchor::topRight).Margin(10))
                .Box(theme::SelectionBox())
                .Cover()
                .Hidden()
                .BIND(selectedObject),
            theme::IconDisc("lock", theme::color::quiet, 48).At(ui::anchor::topRight).Margin(10).Hidden().BIND(unowned),
            theme::Pill("New", theme::color::gold).At(ui::anchor::topLeft).Margin(10).Hidden().BIND(newItem));
}

// A coroutine, so it takes its arguments by value: they must last across the waits. The item needs
// a kit or a logo, and the kit wins if both are there.
Steps UIKitItemButton::Set(ClubItem shownItem, OnPick onPick)
{
    item = shownItem;
    const std::string picture = item.kit ? item.kit->LoadTextureFromResources() : item.logo->GetTexture();
    if (ui::Pictures::Has(picture)) {
        icon->SetPicture(picture);
        ui::FadeIn(*icon, 0.15f);
    } else if (item.kit && Menus().renderKitIcon) {
        Menus().renderKitIcon->RenderKit(*item.kit, scope.Guard([this](gfx::TexturePtr texture, const ZBKit&) {
            icon->SetTexture(std::move(texture));
            icon->SetActive(true);
        }));
        // PopulateItems waits for this too, so it requests one kit at a time. Without a renderer
        // the tile goes on with no picture.
        co_await Until([&] { return icon->IsActive(); });
    }
    Refresh();

    // The cast gives both branches the same base type, so the reference binds to the item itself
    // and not to a copy.
    const ZBGachaItem& shown = item.kit ? static_cast<const ZBGachaItem&>(*item.kit) : *item.logo;
    const ZBCustomisationInventory& inventory = ZBMainData::file->userData.inventory;
    const bool isOwned = inventory.Exists(shown.id);
    txtName->SetText(shown.name);
    txtName->SetActive(!shown.name.empty());
    // "New" needs an owned item and the lock an unowned one, so the two marks exclude each other.
    newItem->SetActive(isOwned && !inventory.HasSeen(shown.id));
    unowned->SetActive(!isOwned);
    icon->SetColor(Color::White().WithAlpha(isOwned ? 1 : lockedAlpha));
    // A locked tile can be picked as well; the action has to decide what that means.
    SetOnClick([this, onPick] {
        Invoke(onPick, item);
        newItem->SetActive(false);
    });
    // Even a tile whose picture was ready takes a step, which spreads a long list out.
    co_await NextStep();
}

void UIKitItemButton::Refresh()
{
    const ZBSquad& squad = ZBMainData::file->mySquad;
    selectedObject->SetActive((item.kit && item.kit->id == squad.kitID) ||
                              (item.logo && item.logo->id == squad.logoID));
}

UIKitItemParent::UIKitItemParent()
{
    Add(ui::Grid().Columns(4).Gap(theme::smallGap).BIND(shelf));
}

void UIKitItemParent::CreateList(std::vector<ClubItem> items, UIKitItemButton::OnPick onPick)
{
    // The old filling reaches into btnList by index, so it must stop before the list is replaced.
    filling.Cancel();
    const auto buttons = ui::PopulateUIList<UIKitItemButton>(*shelf, Count(items));
    btnList.assign(buttons.begin(), buttons.end());
    ScrollTo(0);
    filling = scope.Run(PopulateItems(std::move(items), std::move(onPick)));
}

Steps UIKitItemParent::PopulateItems(std::vector<ClubItem> items, UIKitItemButton::OnPick onPick)
{
    for (int i = 0; i < Count(items); ++i) {
        Steps fill = btnList[i]->Set(items[i], onPick);
        co_await fill;
    }
}

// An index outside the list gives null: with 8 buttons, 7 is the last that gives one.
UIKitItemButton* UIKitItemParent::GetItem(int index) const
{
    return HasIndex(btnList, index) ? btnList[index].Get() : nullptr;
}

void UIKitItemParent::SoftRefresh()
{
    for (const auto& button : btnList)
        button->Refresh();
}

UICustomiseItemButton::UICustomiseItemButton()
{
    ui::Edit(*this)
        .Flow(ui::Flow::Column)
        .Box(theme::PanelBox())
        .Padding(theme::smallGap)
        .Gap(4)
        .Size(200, tileHeight)
        .Add(ui::Picture(gfx::Texture::SoftDot()).Grow().BIND(swatch),
             theme::Caption().OneLine().CenterText().BIND(txtName), theme::Subheading().CenterText().BIND(txtCost));
}

void UICustomiseItemButton::Set(const ZBCustomisationItem& item, OnPick onPick)
{
    txtName->SetPlainText(item.name);
    txtCost->SetText(item.GetCostString());
    // Only the hue comes from the item; the swatch keeps its own alpha.
    swatch->SetColor(item.GetColor().WithAlpha(swatch->GetColor().a));
    if (item.customisationType == ZBCustomisationItem::eCustomisationType::color)
        swatch->SetPicture(ZBData::storage.Icons().Picture("customisation-thumbnail-color"));
    SetOnClick([onPick, id = item.id] { Invoke(onPick, id); });
}

UICustomisationItemParent::UICustomisationItemParent()
{
    ui::Edit(*this).Flow(ui::Flow::Grid).Gap(theme::smallGap);
}

void UICustomisationItemParent::CreateList(std::vector<ZBCustomisationItem> items,
                                           const UICustomiseItemButton::OnPick& onPick, bool addBackButtonAtTop)
{
    // The way back is an ordinary first entry, so a tap on it reaches onPick with the id "BACK".
    // Five items then make six buttons, and each item sits one place later. The list was passed by
    // value, so the caller's own is unchanged.
    if (addBackButtonAtTop)
        items.insert(items.begin(), {.id = "BACK", .name = "<<<"});
    const auto buttons = ui::PopulateUIList<UICustomiseItemButton>(*this, Count(items));
    for (int i = 0; i < Count(items); ++i)
        buttons[i]->Set(items[i], onPick);
}

} // namespace luminars
