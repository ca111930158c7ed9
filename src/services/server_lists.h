#pragma once

#include "engine/base/fields.h"

#include <string>
#include <vector>

// The shapes of the lists in the title data. Using one takes the header of its rows.

namespace luminars {

struct ZBPack;

// {"items": [...]}
template <class Row>
struct ItemList {
    std::vector<Row> items;

    FIELDS(ItemList, items)
};

// {"packs": [...]}
template <class Row>
struct PackList {
    std::vector<Row> packs;

    FIELDS(PackList, packs)
};

using PackData = PackList<ZBPack>;
// Pack ids.
using RunsPackList = ItemList<std::string>;

} // namespace luminars
