/*
 * Keeps a cricketer's equipment as a map with at most one item for each slot, which AddItem fills
 * and GetItem reads.
 */
#pragma once

#include "engine/base/enums.h"
#include "engine/base/fields.h"

#include <map>
#include <string>

namespace luminars {

enum class ZBCustomiseItemType { Bat, Glove, Pad, Shoe, Cap, Watch, Hair, Eye, Ear, Mouth, Moustache, Eyebrow };
NAMED_ENUM(ZBCustomiseItemType, Bat, Glove, Pad, Shoe, Cap, Watch, Hair, Eye, Ear, Mouth, Moustache, Eyebrow)

// What a cricketer wears or carries in one slot.
struct CustomiseItem {
    std::string name;
    ZBCustomiseItemType type = ZBCustomiseItemType::Bat;
    int variant = 0;
    int option = 0;

    FIELDS(CustomiseItem, name, type, variant, option)
};

// An owned cricketer's equipment.
struct CricketerCustomiser {
    std::map<ZBCustomiseItemType, CustomiseItem> customisers;

    // Replaces what the slot held; itemType alone picks the slot.
    void AddItem(ZBCustomiseItemType itemType, CustomiseItem item) { customisers[itemType] = std::move(item); }

    // Null for an empty slot.
    const CustomiseItem* GetItem(ZBCustomiseItemType itemType) const
    {
        // Uses find, since operator[] would add an empty item. The pointer stays good while other
        // slots are added, until this slot's entry is removed.
        const auto slot = customisers.find(itemType);
        return slot == customisers.end() ? nullptr : &slot->second;
    }

    FIELDS(CricketerCustomiser, customisers)
};

} // namespace luminars
