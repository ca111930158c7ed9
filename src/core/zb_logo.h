#pragma once

#include "engine/base/fields.h"
#include "meta/zb_gacha_item.h"

#include <string>

namespace luminars {

// A club's badge, built in or sent by the backend.
struct ZBLogo : ZBGachaItem {
    std::string iconPath;
    // Listed, as locked, while it is not owned.
    bool showLocked = false;

    // Names in the picture catalogue; empty when the logo has no picture.
    std::string GetTexture() const;
    std::string GetSprite() const;

    DERIVED_FIELDS(ZBLogo, ZBGachaItem, iconPath, showLocked)
};

} // namespace luminars
