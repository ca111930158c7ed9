#pragma once

#include "meta/zb_reward.h"
#include "services/store_item_data.h"

#include <map>
#include <string>
#include <vector>

namespace luminars {

// The player's copy of the stores, and what they have bought there.
struct ZBStorePurchasedInventory {
    // Merges a downloaded store into the cache, keeping the purchase records. An offer that the catalogue lacks, or
    // whose terms cannot be read, is not put on sale.
    const StorePackData& UpdateStoreData(const std::string& resultStoreId,
                                         const std::vector<platform::StoreItem>& resultStore);
    // The offer on sale with that id, or null. It is good until the next download or load.
    StoreItemData* GetStoreItemData(const std::string& itemId);
    const StoreItemData* GetStoreItemData(const std::string& itemId) const;

    // Records a purchase and writes the save file.
    void AddItem(ZBReward item);
    // How many times the item has been bought.
    int Count(const std::string& id) const;

    // Bought in this run; one for each reward type and subtype.
    std::vector<ZBReward> itemsOwned;
    std::map<std::string, StorePackData> storePackDataCached;

    FIELDS(ZBStorePurchasedInventory, storePackDataCached)
};

} // namespace luminars
