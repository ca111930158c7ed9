#pragma once

#include "core/zb_kit.h"
#include "meta/zb_pack.h"
#include "platform/backend_records.h"

#include <string>
#include <vector>

namespace luminars::content {

// The packs that the game asks for by id and the built-in table lacks, and the welcome gift.
std::vector<ZBPack> EssentialPacks();
// The kits that built-in drop tables name and the built-in table lacks.
std::vector<ZBKit> MissingKits();

platform::ItemInstance WelcomeGift();
std::vector<std::string> RunsPackIds();

} // namespace luminars::content
