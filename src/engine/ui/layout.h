#pragma once

#include "engine/ui/geometry.h"

#include <optional>

namespace luminars::ui {

// How an element sets out its children.
enum class Flow {
    // On top of one another, each filling the element unless it has a size.
    Stack,
    Row,
    Column,
    // In lines from left to right: `columns` equal cells to a line, or else as many as fit.
    Grid,
};

// Points of a rectangle, as fractions of it. Any other fractions will do as well.
namespace anchor {
inline const Vec2 topLeft{0, 0}, top{0.5f, 0}, topRight{1, 0};
inline const Vec2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
inline const Vec2 bottomLeft{0, 1}, bottom{0.5f, 1}, bottomRight{1, 1};
} // namespace anchor

// Takes an element out of its parent's flow and pins it to the parent's rectangle, padding included. Along an axis
// on which `min` and `max` differ it stretches between them; otherwise its `pivot` sits on that point.
struct Pin {
    Vec2 min{};
    Vec2 max{};
    Vec2 pivot{};
    Vec2 offset{};
};

struct Layout {
    static constexpr float defaultGap = 24;

    // What the element asks of its parent. Without a width or height it is as large as its content, or stretches.
    std::optional<float> width;
    std::optional<float> height;
    Vec2 minSize{0};
    Vec2 maxSize{unbounded};
    // Its share of the room left over in a row or column.
    float grow = 0;
    // Width over height; zero leaves them independent.
    float aspect = 0;
    // The element is laid out at this size, and then scaled as a whole to fit the room it gets.
    std::optional<Vec2> designSize;
    Insets margin;
    std::optional<Align> alignSelf;
    std::optional<Pin> pin;

    // What it does with its children.
    Flow flow = Flow::Stack;
    Insets padding;
    float gap = defaultGap;
    // Across a row or column, and both ways in a stack or a cell. What has a size of its own is centred, not stretched.
    Align alignItems = Align::Stretch;
    // Along a row, a column or a grid's line. Stretch spreads the children out.
    Align justify = Align::Start;
    int columns = 0;
};

} // namespace luminars::ui
