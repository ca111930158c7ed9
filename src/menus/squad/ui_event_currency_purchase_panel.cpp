/*
 * Shows the offers for event tokens in a row and takes each from the tap to the opened pack. Setup
 * keeps the store's data and the caller's action, and Rebuild makes one tile for each offer. A tap
 * leads to Buy, which either asks about the price or shows a video. Both ways hand on the action
 * from WhenOpened, which rebuilds the row and then tells the caller. Actions that run later
 * capture the panel, so they go through scope.Guard.
 */
#include "menus/squad/ui_event_currency_purchase_panel.h"

#include "core/save_batch.h"
#include "core/zb_main_data.h"
#include "menus/menu_system_controller.h"
#include "menus/squad/ui_house_ad_card.h"
#include "menus/squad/ui_pack_button.h"
#include "meta/zb_pack.h"
#include "services/zb_analytics.h"
#include "services/zb_backend.h"

namespace luminars {
namespace {

constexpr float offerWidth = 380;

// Nothing when no event is selected, or the player has no record of it.
std::optional<platform::EventParameters> DescribeChoice(const StoreItemData& offer)
{
    const auto record = ZBMainData::file->progressData.specialEventProgressData.GetEventProgress();
    if (!record)
        return {};
    return platform::EventParameters{{"quickmatchEventId", record->eventId},
                                     {"reward", offer.id},
                                     {"rawMatchindex", record->nextMatchIndex},
                                     {"tokensLeft", ZBMainData::file->userData.Get(CurrencyType::EC)}};
}

void TrackVideo(const StoreItemData& offer)
{
    auto parameters = DescribeChoice(offer);
    if (!parameters)
        return;
    // Without energy data the wait is sent as 0, so the parameter is present either way.
    const auto& tokens = ZBMainData::file->userData.challengeEnergyData;
    (*parameters)["tokenRefreshSeconds"] = tokens ? tokens->TimeToNextEnergy().TotalSeconds() : 0.0;
    ZBAnalytics::TrackEvent("Quickmatch_WatchAd", *parameters);
}

} // namespace

UIEventCurrencyBuy::UIEventCurrencyBuy()
{
    EditLayout().width = offerWidth;
    Add(ui::Make<UIPackButton>().BIND(buyPackButton));
    // The offer's name says how many tokens it holds, and the pack keeps the room to read at every window.
    buyPackButton->DropPreviews();
    // It takes the place of the price, and like that only looks like a button.
    buyPackButton
        ->Add(theme::GoldButton("Watch video", "play_circle_filled")
                  .Height(theme::tapSize)
                  .IgnorePointer()
                  .BIND(watchVideoAd))
        .SetSiblingIndex(buyPackButton->currency->SiblingIndex());
}

void UIEventCurrencyBuy::Setup(const StoreItemData& data, CurrencyType priceCurrency, int amount, int price,
                               Action onClicked)
{
    // A price of 0 stands for a video here: the price is hidden and the video label takes its
    // place, while a price of 50 does the reverse. This settles the look only; Buy goes by
    // isAdEnabled.
    buyPackButton->showsPrice = price != 0;
    buyPackButton->Set(data, amount, ZBBackend::GetPriceString(data, priceCurrency, price), std::move(onClicked));
    watchVideoAd->SetActive(price == 0);
    // An offer whose pack the button does not have is hidden.
    SetActive(buyPackButton->pack != nullptr);
}

UIEventCurrencyPurchasePanel::UIEventCurrencyPurchasePanel()
{
    ui::Edit(*this).Add(ui::ScrollAcross(ui::Row().Justify(ui::Align::Center).Padding({0, theme::gap}).BIND(offers)),
                        theme::EmptyNote("Nothing is on offer just now", "store").BIND(emptyNote));
}

void UIEventCurrencyPurchasePanel::Setup(StorePackData data, OnBuyComplete onBuyComplete)
{
    store = std::move(data);
    onBought = std::move(onBuyComplete);
    Rebuild();
}

void UIEventCurrencyPurchasePanel::Rebuild()
{
    // A purchase is recorded in the player's own copy of the offer. The offers come in the order of the store's
    // table, which is that of their ids.
    std::vector<StoreItemData> listed;
    for (const auto& [id, offer] : store.data) {
        const StoreItemData* own = ZBMainData::file->userData.storeInventory.GetStoreItemData(id);
        listed.push_back(own ? *own : offer);
    }

    offers->DestroyChildren();
    // Each new tile adds its handle to this list, so the handles of the destroyed tiles must go
    // first.
    buyList.clear();
    for (const StoreItemData& offer : listed) {
        const CurrencyType paidIn = ZBBackend::GetCurrencyType(offer);
        // An offer without a bundle in its currency shows an amount of 0. The click action holds
        // its own copy of the offer, because the local list is gone by the time of a tap.
        offers->Add(ui::Make<UIEventCurrencyBuy>().BIND(buyList))
            .Setup(offer, paidIn, ZBBackend::GetCurrencyBundle(offer, paidIn).value_or(0),
                   ZBBackend::SetCurrencyPrice(offer, paidIn), [this, offer] { Buy(offer); });
    }
    emptyNote->SetActive(offers->Items().empty());
}

void UIEventCurrencyPurchasePanel::TrackEvent(const StoreItemData& item)
{
    if (const auto parameters = DescribeChoice(item))
        ZBAnalytics::TrackEvent("Quickmatch_BuyTokens", *parameters);
}

void UIEventCurrencyPurchasePanel::Buy(const StoreItemData& offer)
{
    // Sent at the tap, before any payment or video, so it also counts purchases that are then
    // called off.
    TrackEvent(offer);
    if (offer.isAdEnabled) {
        WatchVideoFor(offer);
        return;
    }
    const CurrencyType paidIn = ZBBackend::GetCurrencyType(offer);
    Menus().QuestionPurchasePack(offer.id, ZBBackend::SetCurrencyPrice(offer, paidIn), paidIn, WhenOpened(offer));
}

void UIEventCurrencyPurchasePanel::WatchVideoFor(const StoreItemData& offer)
{
    // Looked up before the video, so that nobody watches one for an offer that has no pack to
    // give.
    const ZBPack* pack = ZBBackend::GetPack(offer.id);
    if (!pack)
        return;
    UIHouseAdCard::ShowRewarded(scope.Guard([this, offer, pack] {
        // Tracked before the award, so the tokens left are those the player had before this pack.
        // The batch below lives to the end of the action and spans both the record of the purchase
        // and the award.
        TrackVideo(offer);
        const SaveBatch together;
        ZBMainData::file->userData.storeInventory.AddItem(ZBReward(*pack, "", "", ""));
        Menus().AwardPack(*pack, WhenOpened(offer));
        Rebuild();
    }));
}

Action UIEventCurrencyPurchasePanel::WhenOpened(const StoreItemData& offer)
{
    return scope.Guard([this, offer] {
        // The row is brought up to date before the caller's action runs, so that action finds the
        // new offers in place.
        Rebuild();
        Invoke(onBought, offer);
    });
}

} // namespace luminars
