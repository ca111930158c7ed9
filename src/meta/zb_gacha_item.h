#pragma once

#include "meta/zb_reward.h"

#include <string>
#include <string_view>
#include <vector>

namespace luminars {

// One entry of a drop table, such as "Cricketer_CardType:bronze|Type:bat". Kits, logos and currency drops build on it.
struct ZBGachaItem {
    // The entry's kind ("Cricketer"). On a table row it is the row's key.
    std::string id;
    // The whole entry.
    std::string name;
    // The text between the first and the second '_', split at '|'.
    std::vector<std::string> tags;

    // Nothing for an entry without '_'.
    static std::optional<ZBGachaItem> Parse(std::string_view entry);

    // The id up to its first '_'.
    std::string ItemType() const;
    std::string ItemTypeDeprecated() const { return ItemType(); }
    // A kind that names no type is logged and read as currency.
    ZBReward::eRewardType RewardType() const;

    FIELDS(ZBGachaItem, id, name, tags)
};

} // namespace luminars
