#pragma once

#include "engine/base/date_time.h"
#include "engine/base/fields.h"
#include "engine/base/status.h"
#include "platform/backend_records.h"

#include <map>
#include <optional>
#include <string>

namespace luminars {

// One offer of a store, with the player's record of buying it. A default date means none.
struct StoreItemData {
    // Fills the offer's terms from CustomData. After a failure some of them may be filled.
    Status SetCustomData();

    // Also true before the start of the sale, but only for an offer that has an end.
    bool IsExpired() const;
    void Purchase();
    TimeSpan GetTimeoutPeriod() const;
    bool IsWaitingForTimeout() const;
    DateTime GetNextTimeoutTime() const;

    void SetCatalogItem(platform::CatalogItem item) { catalogItem = std::move(item); }
    // Null until the store has been downloaded in this run.
    const platform::CatalogItem* GetCatalogItem() const { return catalogItem ? &*catalogItem : nullptr; }

    std::string id;
    std::optional<platform::CatalogItem> catalogItem;
    platform::CurrencyAmounts virtualPrices;
    unsigned displayPosition = 0;
    std::string CustomData;
    std::string sprite;
    DateTime expireTime;
    DateTime startTime;
    bool isBestOffer = false;
    int timeout = 0;       // The cool-down after a purchase, in seconds.
    int purchaseCount = 0; // The purchase limit; 0 for none.
    int myPurchases = 0;
    bool isAdEnabled = false;
    std::string specialBgTexture;
    DateTime timeLastPurchased;

    FIELDS(StoreItemData, id, virtualPrices, displayPosition, CustomData, sprite, expireTime, startTime, isBestOffer,
           timeout, purchaseCount, myPurchases, isAdEnabled, specialBgTexture, timeLastPurchased)
};

// One store. Both maps are keyed by item id.
struct StorePackData {
    // What is on sale.
    std::map<std::string, StoreItemData> data;
    // Offers that were bought and are no longer listed. Their limits and cool-downs hold if they come back.
    std::map<std::string, StoreItemData> withdrawn;

    FIELDS(StorePackData, data, withdrawn)
};

} // namespace luminars
