#pragma once

#include "engine/base/color.h"
#include "engine/ui/geometry.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace luminars::art {

using Polygon = std::vector<Vec2>;

// A colour, or a gradient that an Svg has made.
struct Paint {
    Paint(Color color);
    explicit Paint(int gradient);

    std::string text;
    float opacity = 1;
};

// The colours that an emblem is printed in. The files in assets/emblems/ are drawn in stand-ins for them.
struct Inks {
    Color main{};
    Color shade{};
    Color accent{};
    Color dark{};
    Color light{};
    // A border in the dark colour, in hundredths of the emblem's size.
    float border = 0;
};

// How a line of the game's own capitals is set.
struct Lettering {
    float height = 20;
    // A longer line is narrowed, and then shrunk.
    float maxWidth = ui::unbounded;
    Color color{};
    std::optional<Color> bottomColor{};
    std::optional<Color> border{};
    bool isSlanted = false;
};

// Writes an SVG document, using only what the rasteriser can draw. Later shapes cover earlier ones.
class Svg {
public:
    // A soft picture may name a width in pixels past which it is stretched, since that is far quicker.
    explicit Svg(Vec2 size, int maxPixels = 0);

    // The colours are evenly spaced.
    Paint Linear(Vec2 from, Vec2 to, std::initializer_list<Color> colors);
    Paint Vertical(float top, float bottom, std::initializer_list<Color> colors);
    Paint Radial(Vec2 center, float radius, std::initializer_list<Color> colors);

    void Fill(std::string_view path, const Paint& paint);
    void Stroke(std::string_view path, const Paint& paint, float width);
    void Box(ui::Rect rect, const Paint& paint, float radius = 0);
    void Circle(Vec2 center, float radius, const Paint& paint);
    void Ellipse(Vec2 center, Vec2 radii, const Paint& paint);
    void Ring(Vec2 center, float radius, const Paint& paint, float width);

    // The rasteriser cannot clip, so polygons are cut here. The window is convex and clockwise; empty cuts nothing.
    void SetWindow(Polygon newWindow) { window = std::move(newWindow); }
    void FillCut(const std::vector<Polygon>& polygons, const Paint& paint);

    // Draws with the origin moved to `origin`, scaled, and turned clockwise.
    void Placed(Vec2 origin, float scale, float degrees, const std::function<void()>& draw);
    void Placed(Vec2 origin, Vec2 scale, float degrees, const std::function<void()>& draw);
    // Draws leaning forward like italics, about y = 0.
    void Slanted(const std::function<void()>& draw);
    // Draws twice, the second time reflected in x = 0.
    void Mirrored(const std::function<void()>& draw);

    static bool HasEmblem(std::string_view name);
    void Emblem(std::string_view name, Vec2 center, float size, const Inks& inks);
    // Capitals and digits; anything else is a space.
    void Text(std::string_view text, Vec2 center, const Lettering& lettering);

    // Names the height of its smallest capitals, in its own units, so that a check can tell whether they read.
    std::string Finish() const;

private:
    Paint Gradient(std::string_view kind, std::string_view geometry, std::initializer_list<Color> colors);

    std::string document;
    // How much the shapes drawn now are scaled up and down, and the least height of the capitals so far.
    float placedScale = 1;
    float leastPrint = 0;
    Polygon window;
    int gradientCount = 0;
};

// Six digits, without the alpha or a '#'.
std::string HexOf(Color color);
std::string PathOf(const Polygon& polygon);
// Angles are in degrees, clockwise from straight up.
Vec2 Polar(Vec2 center, float radius, float degrees);
Polygon RegularPolygon(Vec2 center, float radius, int corners, float degrees = 0);
Polygon StarPolygon(Vec2 center, float outer, float inner, int points, float degrees = 0);
Polygon RectPolygon(ui::Rect rect);

} // namespace luminars::art
