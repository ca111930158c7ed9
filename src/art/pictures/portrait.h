#pragma once

#include "engine/base/color.h"

#include <optional>
#include <string>
#include <string_view>

namespace luminars {
class Cricketer;
}

namespace luminars::art {

// A cricketer's head and shoulders, as a square picture: image->SetPicture(Portrait::Of(cricketer).Picture()).
struct Portrait {
    enum class Hair { Short, Fauxhawk, Ponytail };

    Color skin{};
    Color hairColor{};
    Color shirt{};
    // Also the colour of the sleeves.
    Color cap{};
    // Nothing for a clean-shaven face.
    std::optional<Color> beard{};
    Hair hair = Hair::Short;
    bool wearsCap = true;
    bool isWoman = false;
    // Any number. It picks the shape of the face, the eyes, the smile and the cut of hair and beard.
    int features = 0;

    // In a cap and the colours of the cricketer's nation.
    static Portrait Of(const Cricketer& cricketer);

    // Its name in the catalogue, which holds all of the above.
    std::string Picture() const;
};

} // namespace luminars::art
