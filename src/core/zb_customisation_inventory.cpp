/*
 * Keeps the list of owned items free of duplicates, reports new ones to the quests, and works out
 * what is new by comparing owned items with the ids already seen. Seen ids carry no type, so a kit
 * and a logo with the same subtype are seen together.
 */
#include "core/zb_customisation_inventory.h"

#include "core/zb_main_data.h"
#include "engine/base/maths.h"

#include <algorithm>

namespace luminars {

namespace {

using RewardType = ZBReward::eRewardType;

bool HasUnseen(const ZBCustomisationInventory& inventory, RewardType type)
{
    return std::ranges::any_of(inventory.itemsOwned, [&](const ZBReward& item) {
        return item.rewardType == type && !inventory.HasSeen(item.rewardSubtype);
    });
}

} // namespace

void ZBCustomisationInventory::AddItem(const ZBReward& item)
{
    const RewardType type = item.rewardType;
    // Other fields of the reward do not matter here: a second copy that differs only in those is
    // still a duplicate, and moves no quest.
    const auto isSame = [&](const ZBReward& owned) {
        return owned.rewardType == type && owned.rewardSubtype == item.rewardSubtype;
    };
    if (std::ranges::any_of(itemsOwned, isSame))
        return;
    // Comes before the quest calls, because they save and the save has to include the item.
    itemsOwned.push_back(item);

    // The save must be loaded by now, as the pointer is not checked.
    ZBProgressData& progress = ZBMainData::file->progressData;
    progress.IncrementQuestProgress("inventory_getItem");
    if (type == RewardType::kit)
        progress.IncrementQuestProgress("inventory_getKit");
    else if (type == RewardType::logo)
        progress.IncrementQuestProgress("inventory_getLogo");
}

bool ZBCustomisationInventory::Exists(const ZBReward& item) const
{
    return Contains(itemsOwned, item);
}

bool ZBCustomisationInventory::Exists(std::string_view id) const
{
    return std::ranges::any_of(itemsOwned, [&](const ZBReward& item) { return item.rewardSubtype == id; });
}

void ZBCustomisationInventory::SeenItem(std::string_view id)
{
    if (!HasSeen(id))
        itemsSeen.emplace_back(id);
}

bool ZBCustomisationInventory::HasSeen(std::string_view id) const
{
    return Contains(itemsSeen, id);
}

bool ZBCustomisationInventory::HasNewKits() const
{
    return HasUnseen(*this, RewardType::kit);
}

bool ZBCustomisationInventory::HasNewLogos() const
{
    return HasUnseen(*this, RewardType::logo);
}

} // namespace luminars
