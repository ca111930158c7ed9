#pragma once

#include "engine/base/fields.h"

#include <string>
#include <vector>

namespace luminars {

// One draw of a pack: weighted entries, of which every opening yields one.
struct ZBDropTables {
    std::string id;
    // What the draw gives, in words for the player.
    std::string contains;
    // The picture of a pack that has none of its own.
    std::string packImageBackup;
    // Entry, weight, entry, weight and so on.
    std::vector<std::string> weightedItems;
    // The result may be shown before the pack is opened.
    bool teaseItem = false;

    FIELDS(ZBDropTables, id, contains, packImageBackup, weightedItems, teaseItem)
};

} // namespace luminars
