#pragma once

#include "art/theme.h"
#include "core/currency_type.h"
#include "services/store_item_data.h"

namespace luminars {

class UIPackButton;

// One offer of the event shop: a pack, for a price or for watching a video.
class UIEventCurrencyBuy : public ui::Element {
public:
    UIEventCurrencyBuy();

    void Setup(const StoreItemData& data, CurrencyType priceCurrency, int amount, int price, Action onClicked);

    Handle<UIPackButton> buyPackButton;
    Handle<ui::Element> watchVideoAd;
};

// The event shop: a row of offers that scrolls across. It has no background, and wants a height of 560 or more.
class UIEventCurrencyPurchasePanel : public ui::Element {
public:
    using OnBuyComplete = std::function<void(const StoreItemData&)>;

    UIEventCurrencyPurchasePanel();

    // `onBuyComplete` runs once the pack of an offer has been opened, however it was paid for.
    void Setup(StorePackData data, OnBuyComplete onBuyComplete);
    static void TrackEvent(const StoreItemData& item);

    std::vector<Handle<UIEventCurrencyBuy>> buyList;

private:
    void Rebuild();
    void Buy(const StoreItemData& offer);
    void WatchVideoFor(const StoreItemData& offer);
    Action WhenOpened(const StoreItemData& offer);

    Handle<ui::Element> offers;
    Handle<ui::Element> emptyNote;
    StorePackData store;
    OnBuyComplete onBought;
};

} // namespace luminars
