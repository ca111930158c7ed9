#pragma once

#include "engine/gfx/texture.h"

#include <array>
#include <optional>
#include <string>

namespace luminars::art {

enum class HairStyle { None, Crop, Fauxhawk, Swept, Curls, Ponytail, Bun, Bob };

// What tells one cricketer from another.
struct Looks {
    Color skin = Color::Rgb(0xC68B59);
    Color hair = Color::Rgb(0x36322E);
    // Fully transparent for none.
    Color beard = Color::Clear();
    HairStyle hairStyle = HairStyle::Crop;
    bool isFemale = false;
    // Picks the eyes, brows, smile and cut of the beard.
    unsigned features = 0;

    bool operator==(const Looks&) const = default;
};

// Everything that is painted on a figure. Pictures are names in the catalogue, and empty for none.
struct KitDesign {
    // One of KitPatternIds(); anything else is plain.
    std::string pattern;
    std::array<Color, 3> colors{Color::Rgb(0xF4F1E6), Color::Rgb(0xDDD8C6), Color::White()};
    std::string name;
    std::string number;
    Color nameColor = Color::Rgb(0x0B1530);
    std::string teamName;
    Color teamNameColor;
    std::string sponsor;
    std::string logo;
    Looks looks;

    bool operator==(const KitDesign&) const = default;
};

inline constexpr int kitTextureSize = 512;

// A hair colour of the table, less green, as it is shown.
Color Sunlit(Color hair);

gfx::Bitmap PaintKit(const KitDesign& design);
// From a cache of those used lately.
gfx::TexturePtr KitTextureOf(const KitDesign& design);

} // namespace luminars::art
