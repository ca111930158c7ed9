#pragma once

#include "platform/local/call.h"

// Balances, inventory items, stores and the cloud functions.
namespace luminars::platform::economy {

void GrantStartingGoods(const Call& call);

Inventory GetInventory(const Call& call);
Outcome<Done> ConsumeItem(const Call& call, const std::string& instanceId, int count);
Outcome<Store> GetStore(const Call& call, const std::string& storeId);

FunctionResult ExecuteFunction(const Call& call, const std::string& name, const std::string& argument);

} // namespace luminars::platform::economy
