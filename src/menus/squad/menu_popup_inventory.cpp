#include "art/theme.h"
#include "core/zb_main_data.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "menus/menu_system_controller.h"
#include "menus/squad/ui_inventory_item.h"
#include "services/zb_backend.h"

namespace luminars {
namespace {

// Nothing for an item that the game does not understand.
std::optional<ZBReward> RewardOf(const platform::ItemInstance& item)
{
    const auto given = item.customData.find("reason");
    const std::string reason = given == item.customData.end() ? "" : given->second;
    if (const ZBPack* pack = ZBBackend::GetPack(item.itemId))
        return ZBReward(*pack, item.displayName, item.instanceId, reason);

    const StoreItemData* offer = ZBMainData::file->userData.storeInventory.GetStoreItemData(item.itemId);
    const ZBCurrency bundle = offer ? ZBBackend::GetCurrencyFromBundle(*offer) : ZBCurrency{};
    // Claiming it would use it up for nothing.
    if (bundle.amount <= 0)
        return std::nullopt;
    ZBReward reward(bundle, item.displayName, item.instanceId, reason);
    reward.id = offer->id;
    return reward;
}

void Grant(const ZBReward& reward)
{
    if (reward.rewardType == ZBReward::eRewardType::currency) {
        Menus().GiveReward(reward);
        ZBMainData::SaveFile();
    } else if (const ZBPack* pack = ZBBackend::GetPack(reward.rewardSubtype)) {
        Menus().AwardPack(*pack);
    }
}

// The gifts that the backend holds for the player.
class Menu_Popup_Inventory : public MenuGroup {
public:
    void Build() override
    {
        SetAsPopup();
        Add(theme::Popup(theme::PopupOptions{.title = "Inbox", .width = 1200},
                         theme::Body("Couldn't connect to server. Check you are online and try again.")
                             .Tint(theme::color::danger)
                             .Hidden()
                             .BIND(offlineNotice),
                         ui::Stack(ui::ScrollDown(ui::Column().Gap(theme::smallGap).BIND(list)),
                                   theme::EmptyNote("No gifts are waiting for you", "card_giftcard").BIND(noItems))
                             .MinHeight(320)));
    }

    void Focus() override
    {
        MenuGroup::Focus();
        Load();
    }

    void Close() override
    {
        loading.Clear();
        MenuGroup::Close();
    }

private:
    void Load()
    {
        Menus().Loading("Loading", "Checking inventory...");
        loading.Clear();
        // A download that fails is answered too, with the last list, but raises no event.
        isConnected = false;
        ZBBackend::onInventoryLoaded.Subscribe(loading, [this](const auto&) { isConnected = true; });
        ZBBackend::GetInventory(loading.Guard([this](const ZBBackend::Items& items) { OnInventoryLoaded(items); }));
    }

    void OnInventoryLoaded(const ZBBackend::Items& items)
    {
        loading.Clear();
        Menus().LoadingEnd();
        offlineNotice->SetActive(!isConnected);

        std::vector<std::string> ids;
        for (const platform::ItemInstance& item : items)
            ids.push_back(item.itemId);
        Log::Info("INVENTORY: {}", Join(ids, ","));
        ShowInventoryItems(items);
    }

    void ShowInventoryItems(const ZBBackend::Items& items)
    {
        list->DestroyChildren();
        for (const platform::ItemInstance& item : items) {
            if (const std::optional<ZBReward> reward = RewardOf(item))
                AddGift(*reward);
        }
        noItems->SetActive(list->Items().empty());
    }

    void AddGift(const ZBReward& gift)
    {
        list->Add(ui::Make<UIInventoryItem>()).SetInventoryItem(gift, [this](const ZBReward& reward) {
            OnClickInventory(reward);
        });
    }

    void OnClickInventory(const ZBReward& reward)
    {
        Menus().Loading("Loading..", "Please wait...");
        // The gift is granted even if the popup has gone meanwhile.
        const Action redraw = scope.Guard([this] {
            // The claim downloaded the items first, so the backend is there.
            offlineNotice->SetActive(false);
            ShowInventoryItems(ZBBackend::inventoryItemsCached);
        });
        ZBBackend::ClaimInventoryItem(reward, Menus().scope.Guard([reward, redraw](bool success) {
            Menus().LoadingEnd();
            if (!success) {
                Menus().Tell("Couldn't claim", "Either you have claimed this gift already, or you are not online.");
                return;
            }
            Grant(reward);
            // The pack's screen lies over the popup and never focuses it again, so the rows follow the claim here.
            // The claim has taken its use out of the items held, so a gift of several uses stays, with one fewer.
            redraw();
        }));
    }

    Handle<ui::Element> list, noItems, offlineNotice;
    Scope loading;
    bool isConnected = false;
};

REGISTER_SCREEN(Menu_Popup_Inventory);

} // namespace
} // namespace luminars
