#pragma once

#include "meta/zb_pack.h"
#include "platform/backend_content.h"

#include <vector>

namespace luminars::content {

std::vector<platform::CurrencyDefinition> Currencies();

// The gold, cash, pack and event stores, and the pack store's twin for debug mode.
std::vector<platform::Store> Stores(DateTime now);
// Everything that is on sale in any season.
std::vector<platform::CatalogItem> Catalog();
// The packs that exist only to be sold.
std::vector<ZBPack> StorePacks();

} // namespace luminars::content
