/*
 * Supplies the parts that the pictures are built from: metal paints and inks, background patterns,
 * outlines, and small ornaments such as stars, gems and ribbons. AddBadge brings most of them
 * together: Outline gives the rim and the face, Foil paints the rim, and AddPattern fills the face
 * with the polygons that LayersOf lays out. Each ornament is painted from back to front, so the
 * order of its calls matters. Scattered patterns use fixed seeds, so the same input gives the same
 * picture each time.
 */
#include "art/pictures/ornaments.h"

#include "engine/base/maths.h"

#include <cmath>

namespace luminars::art {
namespace {

using Polygons = std::vector<Polygon>;

// A pattern comes in a strong and a faint shade, with shadows between.
struct Layers {
    // The strong layer is painted at the pattern's full alpha and the faint one at half. Facets
    // alone fills the shadow layer.
    Polygons strong, faint, shadow;
};

// Each pattern is laid out in cells of about this share of the area's shorter side.
constexpr float cellShare = 1 / 6.0f;

Layers Facets(ui::Rect area, float cell)
{
    Layers layers;
    // Seeds the scatter from the corner's own place in the grid, so cells that share a corner get
    // the same point and no gaps open between them. The nudge runs from -0.36 to 0.36. With the
    // 0.4 taken off, corners in column 0 lie 0.04 to 0.76 cells outside the left edge, which
    // therefore stays covered.
    const auto corner = [&](int column, int row) {
        const Vec2 nudge = Scatter(column * 97 + row * 7919).In({Vec2(-0.36f), Vec2(0.72f)});
        return area.position + (Vec2(column, row) - 0.4f + nudge) * cell;
    };
    Scatter scatter(5);
    // Triangles put here are thrown away, which leaves the ground bare in those places.
    Polygons unused;
    Polygons* const shades[] = {&layers.strong, &layers.faint, &layers.shadow, &unused};
    for (int row = 0; (row - 1) * cell < area.size.y; ++row) {
        for (int column = 0; (column - 1) * cell < area.size.x; ++column) {
            const int shade = scatter.Pick(4);
            const Vec2 from = corner(column, row), to = corner(column + 1, row + 1);
            shades[shade]->push_back({from, corner(column + 1, row), to});
            // Adds 1 to 3 to the first half's shade, modulo 4, so the two halves of a cell never
            // match: shade 3 with a pick of 2 gives 6 % 4 = 2.
            shades[(shade + 1 + scatter.Pick(3)) % 4]->push_back({from, to, corner(column, row + 1)});
        }
    }
    return layers;
}

// Bands across the area whose edges rise and fall by `lift`, which is given the distance from the left.
Layers Bands(ui::Rect area, float cell, int steps, const std::function<float(float x, int band)>& lift)
{
    Layers layers;
    // Spare bands above and below make up for the lift. In a 1920 by 1080 area the chevrons are
    // 198 apart and drop by 0.3 * 1920 = 576 at the sides, while the first band starts 792 above
    // the top. For a negative odd band, % 2 gives -1, which still counts as true.
    for (int band = -4; (band - 4) * cell < area.size.y; ++band) {
        // Holds the upper edge from left to right, then the lower edge backwards, so that the
        // outline does not cross itself. With 2 steps there are 6 points, and step 0 fills places
        // 0 and 5.
        Polygon polygon(2 * (steps + 1));
        for (int step = 0; step <= steps; ++step) {
            const float x = area.size.x * step / steps;
            polygon[step] = area.position + Vec2(x, band * cell + lift(x, band));
            polygon[polygon.size() - 1 - step] = polygon[step] + Vec2(0, cell / 2);
        }
        (band % 2 ? layers.strong : layers.faint).push_back(std::move(polygon));
    }
    return layers;
}

// Sets the shapes out like bricks: rows lie half a cell apart, and odd rows are shifted sideways
// by half a cell. The loops run past the far edges so that the pattern does not stop short of
// them.
Layers Grid(ui::Rect area, float cell, const std::function<Polygon(Vec2 center)>& make)
{
    Layers layers;
    for (int row = 0; (row - 1) * cell / 2 < area.size.y; ++row) {
        for (int column = 0; (column - 1) * cell < area.size.x; ++column) {
            const Vec2 center = area.position + Vec2(column + row % 2 * 0.5f, row * 0.5f) * cell;
            (row % 2 ? layers.strong : layers.faint).push_back(make(center));
        }
    }
    return layers;
}

Layers Strewn(ui::Rect area, float cell, const std::function<Polygon(Vec2 center, Scatter& scatter)>& make)
{
    // Shared by the positions and by `make`, which draws sizes and angles from it after each
    // position. One more draw anywhere changes all the shapes that follow.
    Scatter scatter(11);
    return Grid(area, cell, [&](Vec2 center) {
        return make(scatter.In({center - cell / 3, Vec2(cell / 1.5f)}), scatter);
    });
}

Layers LayersOf(Pattern pattern, ui::Rect area, Vec2 focus)
{
    const float cell = std::min(area.size.x, area.size.y) * cellShare;
    // Longer than the area's diagonal, so rays from a focus within the area end outside it.
    const float reach = area.size.x + area.size.y;
    const auto slash = [&](float left, float width) {
        return Polygon{area.At({left, 1}), area.At({left + 0.7f, 0}), area.At({left + 0.7f + width, 0}),
                       area.At({left + width, 1})};
    };
    Layers layers;
    switch (pattern) {
    case Pattern::Sheen:
        return {{slash(-0.1f, 0.26f), slash(0.56f, 0.05f)}, {slash(0.21f, 0.07f), slash(0.65f, 0.2f)}, {}};
    case Pattern::Rays:
        for (int ray = 0; ray < 18; ++ray) {
            (ray % 2 ? layers.faint : layers.strong)
                .push_back({focus, Polar(focus, reach, ray * 20.0f - 5), Polar(focus, reach, ray * 20.0f + 5)});
        }
        return layers;
    case Pattern::Facets:
        return Facets(area, cell * 1.3f);
    case Pattern::Stripes:
        for (int stripe = -5; stripe < 7; ++stripe)
            (stripe % 2 ? layers.faint : layers.strong).push_back(slash(stripe * 0.16f, 0.08f));
        return layers;
    case Pattern::Chevrons:
        return Bands(area, cell * 1.1f, 2, [&](float x, int) { return std::abs(x - area.size.x / 2) * 0.6f; });
    case Pattern::Waves:
        return Bands(area, cell, 24,
                     [&](float x, int band) { return std::sin(x / cell * 1.6f + band * 0.5f) * cell / 3; });
    case Pattern::Dots:
        return Grid(area, cell * 0.9f, [&](Vec2 center) {
            // Dots grow with the distance from the focus, up to a radius of 0.3 cells. The nearest
            // centres are 0.45 * 1.41 = 0.64 cells apart, so even the largest dots, 0.6 across, do
            // not touch.
            return RegularPolygon(center, cell * std::min(0.3f, 0.04f + 0.8f * glm::distance(center, focus) / reach),
                                  8);
        });
    case Pattern::Rings:
        for (int ring = 1; ring < 9; ++ring) {
            Polygon outer = RegularPolygon(focus, ring * cell * 0.9f, 40);
            const Polygon inner = RegularPolygon(focus, (ring - 0.45f) * cell * 0.9f, 40);
            // Makes the ring a single outline with a hole: round the outside, back to its first
            // point, across to the inner circle, and round that in the opposite direction.
            outer.insert(outer.end(), {outer.front(), inner.front()});
            outer.insert(outer.end(), inner.rbegin(), inner.rend());
            (ring % 2 ? layers.faint : layers.strong).push_back(std::move(outer));
        }
        return layers;
    case Pattern::Lattice:
        return Grid(area, cell * 1.3f, [&](Vec2 center) { return RegularPolygon(center, cell * 0.55f, 4); });
    case Pattern::Stars:
        return Strewn(area, cell * 1.5f, [&](Vec2 center, Scatter& scatter) {
            const float radius = cell * scatter.Between(0.1f, 0.36f);
            return StarPolygon(center, radius, radius * 0.28f, 4);
        });
    case Pattern::Confetti:
        return Strewn(area, cell * 1.4f, [&](Vec2 center, Scatter& scatter) {
            const float radius = cell * scatter.Between(0.16f, 0.36f);
            // Two tips make a lozenge, which looks the same after half a turn, so angles up to 180
            // are enough.
            return StarPolygon(center, radius, radius / 2, 2, scatter.Between(0, 180));
        });
    case Pattern::Streaks:
        return Strewn(area, cell * 1.8f, [&](Vec2 center, Scatter& scatter) {
            const float length = cell * scatter.Between(1, 2.6f);
            return StarPolygon(center, length, length * 0.06f, 2, 52);
        });
    }
    return layers;
}

} // namespace

const Palette& MetalFor(const Palette& palette)
{
    // Bright shades with more blue than red, such as 0xB5F5FF, go with silver. The rest get gold,
    // as does white, where the two are equal.
    return palette.bright.b > palette.bright.r ? metal::silver : metal::gold;
}

Paint Foil(Svg& svg, const Palette& metal, Vec2 from, Vec2 to)
{
    const Color low = Lerp(metal.mid, metal.dark, 0.6f);
    return svg.Linear(from, to,
                      {metal.mid, metal.bright, metal.mid, low, metal.mid, metal.bright, metal.mid, metal.dark});
}

Inks MetalInks(const Palette& metal)
{
    return {Lerp(metal.mid, metal.bright, 0.55f),
            metal.mid,
            Lerp(metal.mid, metal.dark, 0.45f),
            metal.dark.Darker(0.55f),
            metal.bright,
            3};
}

Inks BoldInks(Color main, Color accent, Color dark)
{
    return {main, Lerp(main, dark, 0.22f), accent, dark, White(), 3.5f};
}

int Scatter::Pick(int count)
{
    // Steps the state by a constant and scrambles a copy of it, so a result depends only on the
    // seed, the number of draws so far and the count. It lies from 0 to count - 1, and count must
    // be above 0, since a remainder by zero is undefined.
    uint32_t mixed = state += 0x9E3779B9;
    mixed = (mixed ^ mixed >> 16) * 0x21F0AAAD;
    mixed = (mixed ^ mixed >> 15) * 0x735A2D97;
    return static_cast<int>((mixed ^ mixed >> 15) % count);
}

float Scatter::Between(float min, float max)
{
    // The minimum can come up but the maximum cannot: Between(0, 180) ends at about 179.8.
    constexpr int steps = 1024;
    return Lerp(min, max, static_cast<float>(Pick(steps)) / steps);
}

Vec2 Scatter::In(ui::Rect area)
{
    // The braces fix the order of the two draws, x before y; as plain function arguments they
    // could be evaluated in either order.
    return area.At({Between(0, 1), Between(0, 1)});
}

void AddPattern(Svg& svg, Pattern pattern, ui::Rect area, Vec2 focus, Color color)
{
    const Layers layers = LayersOf(pattern, area, focus);
    svg.FillCut(layers.strong, color);
    svg.FillCut(layers.faint, color.WithAlpha(color.a / 2));
    if (!layers.shadow.empty())
        svg.FillCut(layers.shadow, Black(std::min(color.a / 3, 0.07f)));
}

void AddGlow(Svg& svg, Vec2 center, float radius, Color color)
{
    // The sides of a 16-sided polygon come in to 0.981 of its corner radius. At 1.03 radii that is
    // still 1.01, beyond the point where the gradient has faded to nothing, so no straight edges
    // show.
    svg.FillCut(
        {RegularPolygon(center, radius * 1.03f, 16)},
        svg.Radial(center, radius,
                   {color, color.WithAlpha(color.a * 0.55f), color.WithAlpha(color.a * 0.17f), color.WithAlpha(0)}));
}

void AddSparkle(Svg& svg, Vec2 center, float radius, Color color)
{
    svg.Placed(center, radius / 10, 0, [&] { svg.Fill("M0,-10Q1,-1 10,0Q1,1 0,10Q-1,1 -10,0Q-1,-1 0,-10Z", color); });
}

void AddStar(Svg& svg, Vec2 center, float radius, const Palette& metal)
{
    const Polygon star = StarPolygon(center, radius, radius / 2, 5);
    std::string lit, shaded;
    for (size_t tip = 0; tip < star.size(); tip += 2) {
        // Even points are tips and odd ones notches, so each tip splits into a lit and a shaded
        // half. Adding the size before taking off 1 keeps the unsigned index from going below
        // zero: tip 0 pairs with (0 + 10 - 1) % 10 = 9.
        lit += PathOf({center, star[(tip + star.size() - 1) % star.size()], star[tip]});
        shaded += PathOf({center, star[tip], star[tip + 1]});
    }
    svg.Stroke(PathOf(star), metal.dark.Darker(0.35f), radius * 0.2f);
    svg.Fill(PathOf(star), metal.mid);
    svg.Fill(lit,
             svg.Vertical(center.y - radius, center.y + radius, {metal.bright, Lerp(metal.bright, metal.mid, 0.8f)}));
    svg.Fill(shaded, metal.dark.WithAlpha(0.2f));
}

void AddGem(Svg& svg, Vec2 center, float radius, Color color)
{
    svg.Placed(center, radius / 10, 0, [&] {
        svg.Stroke("M0,-10L9,0 0,10 -9,0Z", color.Darker(0.7f), 3);
        svg.Fill("M0,-10L9,0 0,10 -9,0Z", color);
        svg.Fill("M0,-10V0H-9Z", White(0.65f));
        svg.Fill("M0,10V0H9Z", Black(0.3f));
    });
}

void AddRibbon(Svg& svg, std::string_view text, Vec2 center, Vec2 size, Color cloth, Color ink)
{
    // The size includes the tails. For 184 by 33 a tail is 13.2, the band is 184 - 26.4 = 157.6
    // wide, and the text may take 157.6 - 15.8 = 141.8.
    const float half = size.x / 2, height = size.y, tail = height * 0.4f;
    const Color edge = cloth.Darker(0.75f);
    svg.Placed(center, 1, 0, [&] {
        svg.Mirrored([&] {
            const std::string end = PathOf({{half - 2 * tail, -height * 0.25f},
                                            {half, -height * 0.25f},
                                            {half - tail * 0.6f, height * 0.22f},
                                            {half, height * 0.7f},
                                            {half - 2 * tail, height * 0.7f}});
            svg.Stroke(end, edge, 5);
            svg.Fill(end, cloth.Darker(0.28f));
        });
        const ui::Rect band{{tail - half, -height / 2}, {size.x - 2 * tail, height}};
        svg.Stroke(PathOf(RectPolygon(band)), edge, 5);
        svg.Box(band, svg.Vertical(-height / 2, height / 2, {cloth.Lighter(0.2f), cloth, cloth.Darker(0.1f)}));
        svg.Text(text, {0, 0}, {.height = height * 0.64f, .maxWidth = band.size.x - tail * 1.2f, .color = ink});
    });
}

Polygon Outline(Shape shape, Vec2 center, float radius)
{
    // The right half, from the top down, for a radius of 100.
    const auto symmetric = [&](const Polygon& half) {
        Polygon polygon;
        for (const Vec2 point : half)
            polygon.push_back(center + point * radius / 100.0f);
        // Goes back up the left side without the first and last points, which lie on the axis and
        // would be doubled by mirroring. Banner's 5 points thus become 8. Each half has to begin
        // and end at x = 0.
        for (int index = Count(half) - 2; index > 0; --index)
            polygon.push_back(center + half[index] * Vec2(-radius, radius) / 100.0f);
        return polygon;
    };
    switch (shape) {
    case Shape::Shield:
        return symmetric(
            {{0, -100}, {86, -80}, {86, 0}, {84, 18}, {79, 35}, {70, 51}, {57, 66}, {41, 80}, {22, 93}, {0, 104}});
    case Shape::Banner:
        return symmetric({{0, -94}, {68, -94}, {84, -78}, {84, 58}, {0, 104}});
    case Shape::Kite:
        return symmetric({{0, -98}, {56, -93}, {96, -66}, {90, -16}, {72, 30}, {42, 70}, {0, 106}});
    case Shape::Hexagon:
        return RegularPolygon(center, radius * 1.04f, 6);
    case Shape::Diamond:
        return symmetric({{0, -104}, {14, -100}, {100, -14}, {104, 0}, {100, 14}, {14, 100}, {0, 104}});
    case Shape::Octagon:
        return RegularPolygon(center, radius * 1.02f, 8, 22.5f);
    case Shape::Round:
        break;
    }
    return RegularPolygon(center, radius * 0.97f, 64);
}

void AddBadge(Svg& svg, Shape shape, Vec2 center, float radius, const Palette& field, const Palette& rim,
              Pattern pattern)
{
    const ui::Rect area{center - radius, Vec2(2 * radius)};
    const std::string outer = PathOf(Outline(shape, center, radius));
    const Polygon inner = Outline(shape, center, radius * 0.88f);
    // The rim hides the inner half of this stroke. At radius 116 it is 8.1 wide, of which about 4
    // shows.
    svg.Stroke(outer, field.dark.Darker(0.55f), radius * 0.07f);
    svg.Fill(outer, Foil(svg, rim, area.position, area.End()));
    svg.Fill(PathOf(inner), svg.Vertical(area.position.y, area.End().y,
                                         {field.mid.Lighter(0.1f), field.mid, Lerp(field.mid, field.dark, 0.7f)}));
    // Confines the pattern to the face, since its shapes spill over the edges of the area. The
    // window is cleared again so that it does not cut what the caller draws next.
    svg.SetWindow(inner);
    AddPattern(svg, pattern, area, center, White(0.16f));
    svg.SetWindow({});
    // Comes after the pattern so that it covers the line where the pattern is cut off.
    svg.Stroke(PathOf(inner), field.dark.Darker(0.3f), radius * 0.035f);
}

} // namespace luminars::art
