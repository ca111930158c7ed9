/*
 * Keeps a local copy of each store and the number of times its offers were bought. UpdateStoreData
 * rebuilds a store from a download and the catalogue, carrying old offers over so that their
 * purchase counts survive. AddItem counts a purchase on the matching offer, and Count adds those
 * counts up across the stores. Offers that were bought but are no longer sold move to a withdrawn
 * list, which counts but does not sell.
 */
#include "services/zb_store_purchased_inventory.h"

#include "core/zb_main_data.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "services/zb_backend.h"

#include <algorithm>
#include <utility>

namespace luminars {

namespace {

// The pointer leads into the catalogue itself, so it must not be kept beyond a change of the
// catalogue.
const platform::CatalogItem* FindInCatalog(const std::string& itemId)
{
    if (!ZBBackend::catalog)
        return nullptr;
    const auto found = std::ranges::find(*ZBBackend::catalog, itemId, &platform::CatalogItem::itemId);
    return found == ZBBackend::catalog->end() ? nullptr : &*found;
}

// What the offer becomes with the store's latest word on it; nothing when it cannot be sold.
std::optional<StoreItemData> Updated(StoreItemData offer, const platform::StoreItem& item)
{
    const platform::CatalogItem* catalogItem = FindInCatalog(item.itemId);
    if (!catalogItem)
        return std::nullopt;
    offer.id = item.itemId;
    offer.SetCatalogItem(*catalogItem);
    offer.virtualPrices = item.virtualPrices;
    // A download that names no position, or no custom data below, leaves the offer's earlier one
    // in force.
    offer.displayPosition = item.displayPosition.value_or(offer.displayPosition);
    if (!item.customData.empty())
        offer.CustomData = item.customData;
    if (const Status status = offer.SetCustomData(); !status) {
        Log::Error("Skipped the offer {}: {}", item.itemId, status.error);
        return std::nullopt;
    }
    return offer;
}

} // namespace

const StorePackData& ZBStorePurchasedInventory::UpdateStoreData(const std::string& resultStoreId,
                                                                const std::vector<platform::StoreItem>& resultStore)
{
    StorePackData& store = storePackDataCached[resultStoreId];
    // An empty catalogue says nothing about what is still on sale.
    if (!ZBBackend::catalog || ZBBackend::catalog->empty())
        return store;

    // Both lists are emptied into one, so an offer that returns to sale finds its old purchase
    // count again.
    auto known = std::exchange(store.data, {});
    known.merge(std::exchange(store.withdrawn, {}));
    for (const platform::StoreItem& item : resultStore) {
        // Updated works on a copy. When it refuses the offer, the old one is still intact in known
        // for the loop below.
        if (auto offer = Updated(known[item.itemId], item))
            store.data[item.itemId] = std::move(*offer);
    }
    for (auto& [id, offer] : known) {
        if (offer.myPurchases > 0 && !store.data.contains(id))
            store.withdrawn[id] = std::move(offer);
    }
    return store;
}

StoreItemData* ZBStorePurchasedInventory::GetStoreItemData(const std::string& itemId)
{
    // as_const selects the const overload; without it this method would call itself for ever.
    return const_cast<StoreItemData*>(std::as_const(*this).GetStoreItemData(itemId));
}

const StoreItemData* ZBStorePurchasedInventory::GetStoreItemData(const std::string& itemId) const
{
    for (const auto& [storeId, store] : storePackDataCached) {
        if (const auto found = store.data.find(itemId); found != store.data.end())
            return &found->second;
    }
    return nullptr;
}

void ZBStorePurchasedInventory::AddItem(ZBReward item)
{
    // Only an offer now on sale is counted, and only in the first store that has it.
    if (StoreItemData* offer = GetStoreItemData(item.id))
        offer->Purchase();
    const auto isSameKind = [&](const ZBReward& owned) {
        return owned.rewardType == item.rewardType && owned.rewardSubtype == item.rewardSubtype;
    };
    if (std::ranges::none_of(itemsOwned, isSameKind)) {
        item.timeAcquired = Clock::UtcNow();
        itemsOwned.push_back(std::move(item));
    }
    ZBMainData::SaveFile();
}

int ZBStorePurchasedInventory::Count(const std::string& id) const
{
    // The counts are summed over stores: 2 on sale in one and 1 withdrawn in another make 3. The
    // owned list is compared, not added, because a store purchase made in this run may be in both.
    int purchases = 0;
    for (const auto& [storeId, store] : storePackDataCached) {
        for (const auto* offers : {&store.data, &store.withdrawn}) {
            if (const auto found = offers->find(id); found != offers->end())
                purchases += found->second.myPurchases;
        }
    }
    // What was bought outside the stores has no offer to count it.
    return std::max(purchases, static_cast<int>(std::ranges::count(itemsOwned, id, &ZBReward::id)));
}

} // namespace luminars
