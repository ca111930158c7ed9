#pragma once

#include "art/pictures/svg.h"

#include <algorithm>
#include <cstdint>

// The pieces that the families of pictures share.

namespace luminars::art {

constexpr Color Rgb(uint32_t rgb, float alpha = 1)
{
    return Color::Rgb(rgb, alpha);
}

constexpr Color White(float alpha = 1)
{
    return Color::White().WithAlpha(alpha);
}

constexpr Color Black(float alpha = 1)
{
    return Color::Black().WithAlpha(alpha);
}

inline constexpr Color navy = Rgb(0x0B1530);
// Icons, crests and badges are drawn on a square of this size.
inline constexpr Vec2 squareSize{256, 256};
inline constexpr Vec2 squareCenter{128, 128};

// A colour that a table can give as 0xRRGGBB.
struct Hex : Color {
    constexpr Hex(uint32_t rgb) : Color(Rgb(rgb)) {}
    constexpr Hex(Color color) : Color(color) {}
};

// Three colours that belong together: a dark, a strong and a bright one.
struct Palette {
    constexpr Palette(Hex dark, Hex mid, Hex bright) : dark(dark), mid(mid), bright(bright) {}

    Color dark, mid, bright;
};

namespace metal {
inline constexpr Palette bronze{0x7A3F1A, 0xCE8248, 0xFBD2A6};
inline constexpr Palette silver{0x66748F, 0xB9C5D8, 0xFFFFFF};
inline constexpr Palette gold{0xB06A08, 0xFFC53D, 0xFFF5BE};
inline constexpr Palette ice{0x2A7FB8, 0x8FE6FF, 0xFFFFFF};
inline constexpr Palette amethyst{0x5B2CC4, 0xB48CFF, 0xF6EDFF};
} // namespace metal

// Silver goes with cool colours and gold with warm ones.
const Palette& MetalFor(const Palette& palette);
// Polished metal, with bands of light between the two points.
Paint Foil(Svg& svg, const Palette& metal, Vec2 from, Vec2 to);
// An emblem struck in metal, and one in bright colours with a dark border.
Inks MetalInks(const Palette& metal);
Inks BoldInks(Color main, Color accent, Color dark);

// Numbers that look random but are the same every time, so that drawing leaves the game's own chance alone.
class Scatter {
public:
    explicit Scatter(uint32_t seed) : state(seed) {}

    // From 0 up to, but not including, the count.
    int Pick(int count);
    float Between(float min, float max);
    Vec2 In(ui::Rect area);

private:
    uint32_t state;
};

enum class Pattern { Sheen, Rays, Facets, Stripes, Chevrons, Dots, Waves, Rings, Lattice, Stars, Confetti, Streaks };

// Covers the area, cut to the document's window, in shades of a see-through colour.
void AddPattern(Svg& svg, Pattern pattern, ui::Rect area, Vec2 focus, Color color);
void AddGlow(Svg& svg, Vec2 center, float radius, Color color);
void AddSparkle(Svg& svg, Vec2 center, float radius, Color color = White());
void AddStar(Svg& svg, Vec2 center, float radius, const Palette& metal);
void AddGem(Svg& svg, Vec2 center, float radius, Color color);
// A banner with folded ends and a line of text.
void AddRibbon(Svg& svg, std::string_view text, Vec2 center, Vec2 size, Color cloth, Color ink);

enum class Shape { Shield, Round, Hexagon, Diamond, Banner, Kite, Octagon };

// Convex, and reaching about `radius` from the centre.
Polygon Outline(Shape shape, Vec2 center, float radius);
// A patterned field in a metal rim.
void AddBadge(Svg& svg, Shape shape, Vec2 center, float radius, const Palette& field, const Palette& rim,
              Pattern pattern);

// The row of a table whose `id` is this one, or null.
template <typename Rows>
auto FindById(const Rows& rows, std::string_view id) -> decltype(&*std::begin(rows))
{
    const auto found = std::ranges::find_if(rows, [id](const auto& row) { return row.id == id; });
    return found == std::end(rows) ? nullptr : &*found;
}

} // namespace luminars::art
