#pragma once

#include "engine/base/color.h"
#include "engine/base/fields.h"
#include "meta/zb_gacha_item.h"

#include <string>
#include <string_view>

namespace luminars {

// A club's kit, built in or sent by the backend.
struct ZBKit : ZBGachaItem {
    // Empty for a plain kit.
    std::string kitPattern;
    std::string color1;
    std::string color2;
    std::string color3;
    // Of the name and number on the back.
    std::string nameColor;
    std::string colorPads;
    std::string colorCap;
    std::string colorHelmet;
    // The kit's name goes across the front, in place of logoFront.
    bool showTeamNameOnKit = false;
    std::string teamNameColor;
    std::string logoFront;
    // Listed, as locked, while it is not owned.
    bool showLocked = false;

    // White for text that is no colour, and for an index other than 0, 1 and 2.
    static Color GetColor(std::string_view text);
    Color GetColor(int index) const;

    // Names in the picture catalogue; empty when the kit has no such picture.
    std::string GetTexturePattern() const;
    std::string LoadTextureFromResources() const;
    std::string GetLogoFrontSprite() const;

    DERIVED_FIELDS(ZBKit, ZBGachaItem, kitPattern, color1, color2, color3, nameColor, colorPads, colorCap, colorHelmet,
                   showTeamNameOnKit, teamNameColor, logoFront, showLocked)
};

} // namespace luminars
