/*
 * Builds an SVG document by appending text to one string. The constructor opens the root element,
 * each drawing call adds to the end, and Finish returns a closed copy. A gradient is written out
 * when it is made, so it comes before the shape that uses it, and is then known by its number.
 * Placed, Slanted and Mirrored wrap whatever their callback draws in a group, and Placed also
 * tracks the vertical scale, from which Text works out its printed height. Emblems are read from
 * disk once, on first use, and recoloured with the caller's inks each time they are drawn.
 */
#include "art/pictures/svg.h"

#include "engine/base/build_info.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/maths.h"
#include "engine/base/text.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <map>
#include <utility>

namespace luminars::art {
namespace {

// One shape of an emblem's file.
struct EmblemShape {
    std::string path;
    Color Inks::*ink;
    // Zero for a filled shape.
    float lineWidth;
};

constexpr float emblemSize = 100;
// Negative, because y points down: what is above y = 0 moves right and what is below moves left.
constexpr float slant = -10;

std::string_view Attribute(std::string_view tag, std::string_view name)
{
    // The leading space and the equals sign make the whole name match, so "d" is not found inside
    // "id", nor "stroke" in "stroke-width". The result is a view into the tag, so a caller that
    // keeps it must copy it.
    const std::string opening = fmt::format(" {}=\"", name);
    const size_t start = tag.find(opening);
    if (start == tag.npos)
        return {};
    tag.remove_prefix(start + opening.size());
    return tag.substr(0, tag.find('"'));
}

// An emblem's file has one path to a line.
std::vector<EmblemShape> ReadEmblem(const std::filesystem::path& file)
{
    static const std::map<std::string_view, Color Inks::*> standIns = {
        {"#E8E8E8", &Inks::main}, {"#B0B0B0", &Inks::shade}, {"#E04040", &Inks::accent},
        {"#202020", &Inks::dark}, {"#FFFFFF", &Inks::light},
    };
    std::vector<EmblemShape> shapes;
    for (const std::string& line : Split(Files::Read(file).value_or(""), '\n')) {
        const float lineWidth = ParseFloat(Attribute(line, "stroke-width")).value_or(0);
        if (const auto ink = standIns.find(Attribute(line, lineWidth > 0 ? "stroke" : "fill")); ink != standIns.end())
            shapes.push_back({std::string(Attribute(line, "d")), ink->second, lineWidth});
    }
    return shapes;
}

const auto& Emblems()
{
    static const auto emblems = [] {
        std::map<std::string, std::vector<EmblemShape>, std::less<>> found;
        std::error_code error;
        // With the error code, a missing folder gives an empty map instead of an exception. The
        // map is filled once, so files added later are not seen until the program restarts.
        for (const auto& entry : std::filesystem::directory_iterator(AssetsFolder() / "emblems", error))
            found[entry.path().stem().string()] = ReadEmblem(entry);
        return found;
    }();
    return emblems;
}

// The centre lines of the capitals, ten units high.
struct Letter {
    const char* path;
    float width = 5;
};

constexpr float letterWeight = 2.3f;
// Measured between centre lines, so 3.4 less the weight of 2.3 leaves 1.1 clear between two
// upright strokes.
constexpr float letterGap = 3.4f;
constexpr float letterHeight = 10 + letterWeight;

Letter LetterFor(char character)
{
    static constexpr Letter capitals[] = {
        {"M0,10V1.3L1.3,0H3.7L5,1.3V10M1,6H4"},
        {"M0,0H3.7L4.7,1V3.8L3.6,4.8 5,6V8.8L3.8,10H0ZM1,4.8H3"},
        {"M5,2V1.3L3.7,0H1.3L0,1.3V8.7L1.3,10H3.7L5,8.7V8"},
        {"M0,0H3.4L5,1.6V8.4L3.4,10H0Z"},
        {"M4.2,0H0V10H4.2M1,4.9H3.4", 4.2f},
        {"M4.2,0H0V10M1,5.1H3.4", 4.2f},
        {"M5,1.7V1.3L3.7,0H1.3L0,1.3V8.7L1.3,10H3.7L5,8.7V5.5H3.3"},
        {"M0,0V10M5,0V10M1,5H4"},
        {"M0,0V10", 0},
        {"M4.4,0V8.7L3.1,10H1.3L0,8.7V8", 4.4f},
        {"M0,0V10M5,0V2L2,5 5,8V10M1,5H1.5"},
        {"M0,0V10H4", 4},
        {"M0,10V0H1L3.7,6.5 6.4,0H7.4V10", 7.4f},
        {"M0,10V0H.8L4.6,10H5.4V0", 5.4f},
        {"M1.3,0H3.7L5,1.3V8.7L3.7,10H1.3L0,8.7V1.3Z"},
        {"M0,10V0H3.7L5,1.3V4.5L3.7,5.8H1"},
        {"M1.3,0H3.7L5,1.3V8.7L3.7,10H1.3L0,8.7V1.3ZM3.3,8L5,10.5"},
        {"M0,10V0H3.7L5,1.3V4.1L3.7,5.4H1M3.4,5.8L5,7.4V10"},
        {"M5,1.7V1.3L3.7,0H1.3L0,1.3V3.7L1.2,4.7 3.8,5.3 5,6.3V8.7L3.7,10H1.3L0,8.7V8.3"},
        {"M0,0H5M2.5,0V10"},
        {"M0,0V8.7L1.3,10H3.7L5,8.7V0"},
        {"M0,0V4L2,10H3.2L5.2,4V0", 5.2f},
        {"M0,0V10H1L3.7,3.5 6.4,10H7.4V0", 7.4f},
        {"M0,0V1.6L5,8.4V10M5,0V1.6L0,8.4V10"},
        {"M0,0V3.2L2.5,6 5,3.2V0M2.5,6V10"},
        {"M0,0H5V1.6L0,8.4V10H5"},
    };
    static constexpr Letter digits[] = {
        {"M1.3,0H3.7L5,1.3V8.7L3.7,10H1.3L0,8.7V1.3Z"},
        {"M0,1.2L1.4,0H2V10", 2},
        {"M0,2V1.3L1.3,0H3.7L5,1.3V3.8L0,8V10H5"},
        {"M0,1.6V1.3L1.3,0H3.7L5,1.3V3.7L3.8,4.9 5,6.1V8.7L3.7,10H1.3L0,8.7V8.4M2.4,4.9H3"},
        {"M0,0V6.6H5M4.4,0V10"},
        {"M4.7,0H0V4.4H3.7L5,5.7V8.7L3.7,10H1.3L0,8.7V8.4"},
        {"M4.2,0H1.3L0,1.3V8.7L1.3,10H3.7L5,8.7V5.7L3.7,4.4H0"},
        {"M0,0H5V1.8L2,8V10"},
        {"M1.3,0H3.7L5,1.3V3.7L3.8,4.9H1.2L0,3.7V1.3ZM1.2,4.9H3.8L5,6.1V8.7L3.7,10H1.3L0,8.7V6.1Z"},
        {"M.8,10H3.7L5,8.7V1.3L3.7,0H1.3L0,1.3V4.3L1.3,5.6H5"},
    };
    if (character >= 'A' && character <= 'Z')
        return capitals[character - 'A'];
    if (character >= '0' && character <= '9')
        return digits[character - '0'];
    // No width of its own, so a space moves the pen by letterGap alone.
    return {"", 0};
}

float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

// Cuts the polygon by each window edge in turn, keeping the side where the cross product is not
// negative. With y pointing down that is the inside only if the window runs clockwise, and the
// result is right only if it is convex. A polygon wholly outside comes back empty.
Polygon Cut(Polygon polygon, const Polygon& window)
{
    Polygon kept;
    for (size_t edge = 0; edge < window.size(); ++edge) {
        const Vec2 start = window[edge], along = window[(edge + 1) % window.size()] - start;
        kept.clear();
        for (size_t index = 0; index < polygon.size(); ++index) {
            const Vec2 from = polygon[index], to = polygon[(index + 1) % polygon.size()];
            const float fromDepth = Cross(along, from - start), toDepth = Cross(along, to - start);
            if (fromDepth >= 0)
                kept.push_back(from);
            // The side changes here, so the crossing point is added. Depths of 30 and -10 put it
            // 30 / 40 = 0.75 of the way along; the signs differ, so the divisor cannot be zero.
            if ((fromDepth >= 0) != (toDepth >= 0))
                kept.push_back(Lerp(from, to, fromDepth / (fromDepth - toDepth)));
        }
        polygon.swap(kept);
    }
    return polygon;
}

} // namespace

Paint::Paint(Color color) : text("#" + HexOf(color)), opacity(color.a) {}

Paint::Paint(int gradient) : text(fmt::format("url(#g{})", gradient)) {}

Svg::Svg(Vec2 size, int maxPixels)
    : document(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}" )"
                           R"(data-max-pixels="{2}" stroke-linecap="round" stroke-linejoin="round">)",
                           size.x, size.y, maxPixels))
{
}

std::string Svg::Finish() const
{
    // Zero means that no text was drawn, so there is no height to name.
    if (leastPrint <= 0)
        return document + "</svg>";
    constexpr size_t afterName = std::string_view("<svg").size();
    return std::string(document).insert(afterName, fmt::format(R"( data-least-print="{}")", leastPrint)) + "</svg>";
}

Paint Svg::Gradient(std::string_view kind, std::string_view geometry, std::initializer_list<Color> colors)
{
    document +=
        fmt::format(R"(<{}Gradient id="g{}" gradientUnits="userSpaceOnUse" {}>)", kind, ++gradientCount, geometry);
    // A float, so that the division keeps its fraction: four colours land at 0, 0.333, 0.667 and
    // 1. At least two colours are needed, since one would divide by zero.
    float index = 0;
    for (const Color color : colors) {
        document += fmt::format(R"(<stop offset="{:.3f}" stop-color="#{}" stop-opacity="{:.3f}"/>)",
                                index++ / (Count(colors) - 1), HexOf(color), color.a);
    }
    document += fmt::format("</{}Gradient>", kind);
    return Paint(gradientCount);
}

Paint Svg::Linear(Vec2 from, Vec2 to, std::initializer_list<Color> colors)
{
    return Gradient("linear", fmt::format(R"(x1="{}" y1="{}" x2="{}" y2="{}")", from.x, from.y, to.x, to.y), colors);
}

Paint Svg::Vertical(float top, float bottom, std::initializer_list<Color> colors)
{
    return Linear({0, top}, {0, bottom}, colors);
}

Paint Svg::Radial(Vec2 center, float radius, std::initializer_list<Color> colors)
{
    return Gradient("radial", fmt::format(R"(cx="{}" cy="{}" r="{}")", center.x, center.y, radius), colors);
}

void Svg::Fill(std::string_view path, const Paint& paint)
{
    document += fmt::format(R"(<path d="{}" fill="{}" opacity="{:.3f}"/>)", path, paint.text, paint.opacity);
}

void Svg::Stroke(std::string_view path, const Paint& paint, float width)
{
    document += fmt::format(R"(<path d="{}" fill="none" stroke="{}" stroke-width="{}" opacity="{:.3f}"/>)", path,
                            paint.text, width, paint.opacity);
}

void Svg::Box(ui::Rect rect, const Paint& paint, float radius)
{
    document +=
        fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" fill="{}" opacity="{:.3f}"/>)",
                    rect.position.x, rect.position.y, rect.size.x, rect.size.y, radius, paint.text, paint.opacity);
}

void Svg::Circle(Vec2 center, float radius, const Paint& paint)
{
    Ellipse(center, Vec2(radius), paint);
}

void Svg::Ellipse(Vec2 center, Vec2 radii, const Paint& paint)
{
    document += fmt::format(R"(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" fill="{}" opacity="{:.3f}"/>)", center.x,
                            center.y, radii.x, radii.y, paint.text, paint.opacity);
}

void Svg::Ring(Vec2 center, float radius, const Paint& paint, float width)
{
    document +=
        fmt::format(R"(<circle cx="{}" cy="{}" r="{}" fill="none" stroke="{}" stroke-width="{}" opacity="{:.3f}"/>)",
                    center.x, center.y, radius, paint.text, width, paint.opacity);
}

void Svg::FillCut(const std::vector<Polygon>& polygons, const Paint& paint)
{
    std::string path;
    // The window is not moved by Placed, so it must be in the same coordinates as these polygons.
    // They become one path, so a translucent paint does not build up where they overlap.
    for (const Polygon& polygon : polygons)
        path += PathOf(Cut(polygon, window));
    Fill(path, paint);
}

void Svg::Placed(Vec2 origin, float scale, float degrees, const std::function<void()>& draw)
{
    Placed(origin, Vec2(scale), degrees, draw);
}

void Svg::Placed(Vec2 origin, Vec2 scale, float degrees, const std::function<void()>& draw)
{
    document += fmt::format("<g transform=\"translate({} {}) rotate({}) scale({} {})\">", origin.x, origin.y, degrees,
                            scale.x, scale.y);
    // Nested scales multiply: 0.55 inside 2 draws at 1.1. The old value is put back afterwards, so
    // that siblings are not affected.
    const float outer = std::exchange(placedScale, placedScale * std::abs(scale.y));
    draw();
    placedScale = outer;
    document += "</g>";
}

void Svg::Slanted(const std::function<void()>& draw)
{
    document += fmt::format("<g transform=\"skewX({})\">", slant);
    draw();
    document += "</g>";
}

void Svg::Mirrored(const std::function<void()>& draw)
{
    // The callback really runs twice, so anything random in it would differ between the halves,
    // and its gradients are made again under new numbers.
    draw();
    Placed({0, 0}, Vec2(-1, 1), 0, draw);
}

bool Svg::HasEmblem(std::string_view name)
{
    return Emblems().contains(name);
}

void Svg::Emblem(std::string_view name, Vec2 center, float size, const Inks& inks)
{
    const auto found = Emblems().find(name);
    if (found == Emblems().end()) {
        Log::Error("There is no emblem named \"{}\"", name);
        return;
    }
    Placed(center, size / emblemSize, 0, [&] {
        for (const EmblemShape& shape : found->second) {
            if (inks.border > 0 && shape.ink != &Inks::dark)
                Stroke(shape.path, inks.dark, shape.lineWidth + 2 * inks.border);
        }
        for (const EmblemShape& shape : found->second) {
            if (shape.lineWidth > 0)
                Stroke(shape.path, inks.*shape.ink, shape.lineWidth);
            else
                Fill(shape.path, inks.*shape.ink);
        }
    });
}

void Svg::Text(std::string_view text, Vec2 center, const Lettering& lettering)
{
    constexpr float narrowest = 0.8f;
    constexpr float borderWeight = 2.4f;
    if (text.empty())
        return;

    std::string paths;
    float pen = 0;
    for (const char character : ToUpper(text)) {
        const Letter letter = LetterFor(character);
        paths += fmt::format("<path transform=\"translate({} 0)\" d=\"{}\"/>", pen, letter.path);
        pen += letter.width + letterGap;
    }
    // The last gap is dropped, leaving the distance between the outermost centre lines. "IT" moves
    // the pen by 3.4 and then 8.4, so its length is 8.4.
    const float length = pen - letterGap;
    Vec2 scale(lettering.height / letterHeight);
    scale.x = std::min(scale.x, lettering.maxWidth / (length + letterWeight));
    // The width may fall to 0.8 of the height's scale before the height follows. From a scale of
    // 2, a limit of 1.8 narrows the line only, while 1.2 also brings the height down to 1.5.
    scale.y = std::min(scale.y, scale.x / narrowest);

    // Includes the scale of the enclosing groups, so lines drawn at different scales can be
    // compared.
    const float capitals = letterHeight * scale.y * placedScale;
    leastPrint = leastPrint > 0 ? std::min(leastPrint, capitals) : capitals;

    const auto trace = [&](const Paint& paint, float weight, float drop) {
        // The letters are centred on the origin before the skew, so slanting does not shift the
        // line sideways. Square caps carry each stroke half its weight past its end, which
        // letterHeight counts on.
        document += fmt::format("<g transform=\"skewX({}) translate({} {})\" fill=\"none\" stroke=\"{}\" "
                                R"(stroke-width="{}" stroke-linecap="square" stroke-linejoin="miter" )"
                                R"(stroke-miterlimit="2">{}</g>)",
                                lettering.isSlanted ? slant : 0, -length / 2, drop - 5, paint.text, weight, paths);
    };
    Placed(center, scale, 0, [&] {
        // The border is the same letters in a heavier stroke, laid underneath. It shows 1.2 on
        // each side, and the drop of 0.35 makes that 0.85 above and 1.55 below.
        if (lettering.border)
            trace(*lettering.border, letterWeight + borderWeight, 0.35f);
        trace(lettering.bottomColor ? Vertical(1, 11, {lettering.color, *lettering.bottomColor}) : lettering.color,
              letterWeight, 0);
    });
}

std::string HexOf(Color color)
{
    // Clamping keeps each channel to two digits; 1.2 would otherwise become 306, which is 132 in
    // hex.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

std::string PathOf(const Polygon& polygon)
{
    // Fewer than three points enclose nothing. Cut may return none at all, and the empty text then
    // adds nothing to the path.
    if (polygon.size() < 3)
        return {};
    std::string path = "M";
    for (const Vec2 point : polygon)
        fmt::format_to(std::back_inserter(path), "{},{} ", std::round(point.x * 10) / 10,
                       std::round(point.y * 10) / 10);
    return path + "Z";
}

Vec2 Polar(Vec2 center, float radius, float degrees)
{
    // As y points down, the cosine is negated: 0 degrees is above the centre and 90 is to its
    // right.
    return center + radius * Vec2(std::sin(Radians(degrees)), -std::cos(Radians(degrees)));
}

Polygon RegularPolygon(Vec2 center, float radius, int corners, float degrees)
{
    Polygon polygon;
    for (int corner = 0; corner < corners; ++corner)
        polygon.push_back(Polar(center, radius, degrees + 360.0f * corner / corners));
    return polygon;
}

Polygon StarPolygon(Vec2 center, float outer, float inner, int points, float degrees)
{
    Polygon polygon;
    // Even corners are points and odd ones notches, so five points make ten corners 36 degrees
    // apart.
    for (int corner = 0; corner < 2 * points; ++corner)
        polygon.push_back(Polar(center, corner % 2 ? inner : outer, degrees + 180.0f * corner / points));
    return polygon;
}

Polygon RectPolygon(ui::Rect rect)
{
    // Clockwise from the top left, the order that SetWindow needs.
    return {rect.position, rect.At({1, 0}), rect.End(), rect.At({0, 1})};
}

} // namespace luminars::art
