#pragma once

#include "engine/base/fields.h"
#include "meta/zb_reward.h"

#include <string>
#include <string_view>
#include <vector>

namespace luminars {

// The kits, logos and experience items that the player owns, and which of them have been looked at.
struct ZBCustomisationInventory {
    // At most one of each type and subtype.
    std::vector<ZBReward> itemsOwned;
    std::vector<std::string> itemsSeen;

    // A new item counts towards quests, which saves.
    void AddItem(const ZBReward& item);
    bool Exists(const ZBReward& item) const;
    bool Exists(std::string_view id) const;

    void SeenItem(std::string_view id);
    bool HasSeen(std::string_view id) const;
    bool HasNewKits() const;
    bool HasNewLogos() const;
    bool HasNewItems() const { return HasNewKits() || HasNewLogos(); }

    FIELDS(ZBCustomisationInventory, itemsOwned, itemsSeen)
};

} // namespace luminars
