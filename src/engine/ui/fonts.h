#pragma once

#include "engine/base/status.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace luminars::ui {

// Fallback is only for characters that the others lack.
enum class Face : uint8_t { Body, Bold, Heading, Icons, Fallback };

// One shape of one face.
struct Glyph {
    Face face = Face::Body;
    char32_t code = 0;
};

// How much of each pixel a glyph covers, row after row. `offset` leads from the pen, on the baseline, to the top left.
struct GlyphMask {
    glm::ivec2 size{0, 0};
    glm::ivec2 offset{0, 0};
    std::vector<uint8_t> coverage;
};

// The game's typefaces. Lengths are shares of the text size, so layout does not depend on the display.
class Fonts {
public:
    // Names the package to install if a font is missing.
    static Status Check();

    // The character in this face, else in one that has it, else a question mark.
    static Glyph Find(Face face, char32_t character);
    // A Material icon by its name, such as "arrow_back". An unknown name is logged once.
    static std::optional<Glyph> FindIcon(std::string_view name);

    static float Advance(Glyph glyph);
    static float Kerning(Glyph left, Glyph right);
    static float CapHeight(Face face);

    // Gives `phases` masks, each a further 1/phases of a pixel to the right, so that small text is evenly spaced.
    static std::vector<GlyphMask> Rasterise(Glyph glyph, float pixelSize, int phases);
};

} // namespace luminars::ui
