/*
 * Draws a stadium scene as an SVG from back to front. Scenery scales the scene to the picture's
 * height and calls the painter's Sky, Distance, Floodlights, Stands and Field in that order, which
 * matters because the stands hide the feet of what is behind them and the grass hides theirs. The
 * layers meet because they share the curves of Roof and Seat. Their random spacing comes from one
 * scatter, so drawing from it more or less often in one layer can move things in later layers.
 */
#include "art/pictures/families.h"
#include "engine/base/maths.h"

#include <cmath>
#include <fmt/format.h>

namespace luminars::art {
namespace {

// Scenery is soft and stays behind things, so it is never drawn wider than this.
constexpr int maxPixels = 960;
// A scene is laid out this high, whatever its shape.
constexpr float sceneHeight = 540;
constexpr float horizon = 330;
constexpr float boundary = 402;

// Draws a ground from the middle of its field, with x = 0 straight ahead.
class GroundPainter {
public:
    GroundPainter(Svg& svg, float width, const Palette& palette)
        : svg(svg), half(width / 2), palette(palette), night(Lerp(palette.dark, navy, 0.25f))
    {
        svg.SetWindow(RectPolygon({{-half, 0}, {width, sceneHeight}}));
    }

    void Sky(Pattern pattern)
    {
        // The extra 20 runs on behind the stands, whose roof is nowhere lower than the horizon, so
        // no gap shows between them.
        const ui::Rect sky{{-half, 0}, {2 * half, horizon + 20}};
        svg.Box(sky, svg.Vertical(0, horizon,
                                  {night, Lerp(night, palette.mid, 0.55f), palette.mid,
                                   Lerp(palette.mid, palette.bright, 0.3f)}));
        AddPattern(svg, pattern, sky, {0, horizon}, palette.bright.WithAlpha(pattern == Pattern::Stars ? 0.3f : 0.08f));
    }

    void Distance(Skyline skyline)
    {
        const Color far = Lerp(palette.mid, night, 0.35f), near = Lerp(palette.mid, night, 0.6f);
        const auto row = [&](const char* emblem, float spacing, float size) {
            for (float x = -half + spacing / 3; x < half; x += spacing * scatter.Between(0.7f, 1.3f)) {
                const float height = size * scatter.Between(0.7f, 1.1f);
                const Color tone = scatter.Pick(2) ? far : near;
                // The centre is 0.3 of the height above the roof line, so the last fifth of the
                // height falls below it, behind the stands.
                svg.Emblem(emblem, {x, Roof(x) - height * 0.3f}, height, {tone, tone, tone, tone.Darker(0.2f), tone});
            }
        };
        switch (skyline) {
        case Skyline::City:
            return City(far, near);
        case Skyline::Hills:
            Hills(far, 130);
            return Hills(near, 70);
        case Skyline::Palms:
            return row("palm-tree", 95, 130);
        case Skyline::Trees:
            return row("oak-tree", 70, 110);
        case Skyline::Domes:
            return row("dome", 125, 125);
        case Skyline::None:
            break;
        }
    }

    void Floodlights()
    {
        svg.Mirrored([&] {
            Floodlight({half * 0.74f, 128}, 1);
            if (half > 300)
                Floodlight({half * 0.3f, 206}, 0.55f);
        });
    }

    void Stands()
    {
        svg.Fill(Tier(0, 1.05f), night.Darker(0.25f));
        // Seats are gathered by colour and filled as three paths, not one element per seat. The
        // bands are filled afterwards, so they cover the seats they cross.
        std::string crowd[3];
        for (float depth = 0.17f; depth < 0.9f; depth += 0.085f) {
            for (float x = -half; x < half; x += scatter.Between(7, 12)) {
                const Vec2 seat(x, Seat(x, depth) + scatter.Between(-1, 1));
                crowd[scatter.Pick(3)] += fmt::format("M{} {}h4v4h-4z", RoundToInt(seat.x), RoundToInt(seat.y));
            }
        }
        svg.Fill(crowd[0], palette.bright.WithAlpha(0.42f));
        svg.Fill(crowd[1], palette.mid.Lighter(0.1f).WithAlpha(0.7f));
        svg.Fill(crowd[2], White(0.2f));
        svg.Fill(Tier(0, 0.11f), night.Darker(0.5f));
        svg.Fill(Tier(0.1f, 0.125f), palette.bright.WithAlpha(0.7f));
        svg.Fill(Tier(0.5f, 0.57f), night.Darker(0.5f));
        svg.Fill(Tier(0.9f, 1.05f), svg.Linear({-half, 0}, {half, 0},
                                               {palette.mid, Lerp(palette.mid, palette.bright, 0.6f), palette.mid,
                                                Lerp(palette.mid, palette.bright, 0.6f), palette.mid}));
    }

    void Field()
    {
        const Color grass = Lerp(Rgb(0x23823C), palette.mid, 0.22f);
        // The sides are at 416 and the control point at 388, so the middle is at (416 + 2 * 388 +
        // 416) / 4 = 402, the boundary. The grass thus starts at depth 1 and covers the stands'
        // overshoot to 1.05.
        svg.Fill(fmt::format("M{0},{1}Q0,{2} {3},{1}V{4}H{0}Z", -half, Seat(half, 1), 2 * boundary - Seat(half, 1),
                             half, sceneHeight),
                 svg.Vertical(boundary, sceneHeight, {grass, Lerp(grass, night, 0.75f)}));
        std::vector<Polygon> stripes;
        // The stripe from 80 to 120 at the rope fans out to 272 to 408 at the bottom. The outer
        // ones overrun the picture, hence FillCut.
        for (float x = -half; x < half; x += 80)
            stripes.push_back(
                {{x, Seat(x, 1)}, {x + 40, Seat(x + 40, 1)}, {(x + 40) * 3.4f, sceneHeight}, {x * 3.4f, sceneHeight}});
        svg.FillCut(stripes, White(0.045f));
        svg.Fill("M-17,428H17L62,540H-62Z",
                 svg.Vertical(428, sceneHeight, {Rgb(0xD9C08A, 0.75f), Rgb(0xD9C08A, 0.12f)}));
        svg.Stroke("M-4,420V435M0,420V435M4,420V435M-21,441H21", White(0.75f), 1.6f);
    }

private:
    // The bowl rises towards the sides, where it is nearer.
    float Roof(float x) const { return horizon - 46 * x * x / (half * half); }
    // From the roof at 0 to the rope at 1.
    float Seat(float x, float depth) const
    {
        const float rope = boundary + 14 * x * x / (half * half);
        return Roof(x) + (rope - Roof(x)) * depth;
    }

    std::string Tier(float from, float to) const
    {
        // With this control point the quadratic curve follows Seat exactly, because both are
        // parabolas through the same middle and ends.
        const auto control = [&](float depth) { return 2 * Seat(0, depth) - Seat(half, depth); };
        return fmt::format("M{0},{2}Q0,{3} {1},{2}V{4}Q0,{5} {0},{4}Z", -half, half, Seat(half, from), control(from),
                           Seat(half, to), control(to));
    }

    void City(Color far, Color near)
    {
        std::string blocks[2], windows;
        for (float x = -half; x < half; x += scatter.Between(18, 36)) {
            const Vec2 size(scatter.Between(20, 38), scatter.Between(30, 125));
            // The foot is 12 below the roof line at the block's left edge, so the stands overlap
            // it.
            const Vec2 corner(x, Roof(x) + 12 - size.y);
            // Blocks under 75 high go into the second path, which is filled later, so low blocks
            // stand in front of tall ones.
            blocks[size.y < 75] += PathOf(RectPolygon({corner, size}));
            // The insets leave a margin of 4 all round: in a block 20 wide, a window starts
            // between 4 and 13 and ends by 16.
            for (int window = 0; window < 4; ++window)
                windows += PathOf(RectPolygon({scatter.In({corner + 4.0f, size - 11.0f}), {3, 3}}));
        }
        svg.Fill(blocks[0], far);
        svg.Fill(blocks[1], near);
        svg.Fill(windows, palette.bright.WithAlpha(0.55f));
    }

    void Hills(Color color, float height)
    {
        // The two base corners come first, so the ridge starts at size 2: even sizes give a dip
        // and odd ones a peak. Steps are at most 60 and the loop runs to 60 past the side, so the
        // last point reaches the side and FillCut trims the rest.
        Polygon ridge{{half, horizon + 10}, {-half, horizon + 10}};
        for (float x = -half; x < half + 60; x += scatter.Between(35, 60))
            ridge.push_back(
                {x, Roof(x) - height * (ridge.size() % 2 ? scatter.Between(0.6f, 1) : scatter.Between(0.2f, 0.5f))});
        svg.FillCut({ridge}, color);
    }

    void Floodlight(Vec2 lamp, float scale)
    {
        AddGlow(svg, lamp, 84 * scale, palette.bright.Lighter(0.4f).WithAlpha(0.6f));
        svg.Placed(lamp, scale, 0, [&] {
            // The beam leans towards x = 0 from a lamp on the right; Mirrored supplies the lamp on
            // the left.
            svg.Fill("M-26,-12L26,16 -50,290 -260,200Z",
                     svg.Linear({0, 0}, {-110, 215}, {palette.bright.WithAlpha(0.26f), palette.bright.WithAlpha(0)}));
            svg.Fill("M-3,0H3L6,260H-6Z", night.Darker(0.3f));

            svg.Placed({0, 0}, 1, -10, [&] {
                svg.Box({{-29, -17}, {58, 34}}, night, 4);
                for (int bulb = 0; bulb < 8; ++bulb)
                    svg.Circle({bulb % 4 * 13 - 19.5f, bulb / 4 * 14 - 7}, 5.4f, White());
            });
        });
    }

    Svg& svg;
    float half;
    Palette palette;
    Color night;
    Scatter scatter{7};
};

} // namespace

std::string Scenery(Vec2 size, const Palette& palette, Pattern sky, Skyline skyline)
{
    // A picture of 1920 by 1080 gets a scale of 2 and a scene 960 wide, with x from -480 to 480.
    const float scale = size.y / sceneHeight;
    Svg svg(size, maxPixels);
    svg.Placed({size.x / 2, 0}, scale, 0, [&] {
        GroundPainter painter(svg, size.x / scale, palette);
        painter.Sky(sky);
        painter.Distance(skyline);
        painter.Floodlights();
        painter.Stands();
        painter.Field();
    });
    return svg.Finish();
}

} // namespace luminars::art
