#pragma once

#include "engine/base/color.h"

#include <string>

namespace luminars {

// A skin tone, hair colour, hair style or cap.
struct ZBCharacterCustomisation {
    enum class eCustomisationType { skinColor, hairColor, hairStyle, hatStyle };

    std::string id;
    std::string color;
    eCustomisationType customisationType = eCustomisationType::skinColor;
    std::string imageName;

    // White for a style, which has no colour.
    Color GetColor() const;
};

} // namespace luminars
