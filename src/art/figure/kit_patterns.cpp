/*
 * Holds the kit patterns as snippets of SVG text and puts one together into a drawing of the whole
 * texture. Small helpers return strings that nest and join, with later pieces lying over earlier
 * ones, and MakePatterns builds the table from them once, on first use. ClothSvg finds a pattern
 * by its id, places its back, front, sleeves and trousers, and only then swaps the colour marks
 * for real colours.
 */
#include "art/figure/kit_patterns.h"

#include "engine/base/maths.h"
#include "engine/base/text.h"
#include "engine/gfx/bitmap.h"

#include <algorithm>
#include <fmt/format.h>

// In these drawings $1, $2 and $3 stand for the kit's colours. A panel is one side of the shirt: x runs from -128 to
// 128 between the seams under the arms, and y from 0 at the neck to 256 at the hem. A sleeve is 128 by 80 and a trouser
// leg 128 by 176, each with the outside at x = 32.

namespace luminars::art {
namespace {

// The table fills this by position, so a new field belongs at the end and needs a default. Colour
// numbers count from 1, as the marks do.
struct Pattern {
    std::string_view id;
    std::string front;
    // Lettering has to be read on the back, so it often has less.
    std::string back;
    std::string sleeve = {};
    // Which colours the trousers, their stripe, and the collar and cuffs have.
    int trousers = 1;
    int stripe = 2;
    int trim = 2;
};

std::string Fill(int color, std::string_view path, float opacity = 1)
{
    return fmt::format(R"(<path d="{}" fill="${}" opacity="{}"/>)", path, color, opacity);
}

std::string Line(int color, float width, std::string_view path, float opacity = 1)
{
    return fmt::format(R"(<path d="{}" fill="none" stroke="${}" stroke-width="{}" opacity="{}"/>)", path, color, width,
                       opacity);
}

std::string Band(int color, float top, float bottom)
{
    return Fill(color, fmt::format("M-128 {}H128V{}H-128Z", top, bottom));
}

std::string Placed(std::string_view transform, const std::string& drawing)
{
    return fmt::format(R"(<g transform="{}">{}</g>)", transform, drawing);
}

std::string BothSides(const std::string& right)
{
    return right + Placed("scale(-1 1)", right);
}

template <class Draw>
std::string Repeat(int count, Draw draw)
{
    std::string all;
    for (int i = 0; i < count; ++i)
        all += draw(i);
    return all;
}

std::string Star(int color, float x, float y, float radius)
{
    return Fill(color, Repeat(10, [&](int i) {
                           const float reach = radius * (i % 2 ? 0.42f : 1);
                           return fmt::format("{}{:.1f} {:.1f}", i ? "L" : "M", x + reach * std::sin(i * pi / 5),
                                              y - reach * std::cos(i * pi / 5));
                       }) + "Z");
}

std::string Dots()
{
    // Seven rows of twelve, a step of 256 / 12 apart, with odd rows moved by half a step. The dots
    // grow towards the hem, from a radius of 2.2 at y = 146 to 9.1 at y = 248, where the last row
    // takes colour 3.
    return Repeat(7 * 12, [](int i) {
        const int row = i / 12;
        return fmt::format(R"(<circle cx="{:.1f}" cy="{}" r="{:.1f}" fill="${}"/>)",
                           -122.7f + (i % 12 + row % 2 * 0.5f) * 21.33f, 146 + row * 17, 2.2f + row * 1.15f,
                           row == 6 ? 3 : 2);
    });
}

std::string Facets()
{
    return Repeat(6 * 8, [](int i) {
        const int x = -128 + i % 8 * 32;
        const int y = i / 8 * 43;
        // A scatter worked out from the cell's index, so it is the same at each painting, and
        // stronger towards the hem. Cell 9 is in row 1: (63 + 3) % 5 = 1 gives 0.32, times 0.48 is
        // 0.15, and its other triangle gets 0.5 - 0.08 = 0.42.
        const float strength = (0.15f + (i * 7 + i / 8 * 3) % 5 * 0.17f) * (0.35f + i / 8 * 0.13f);
        return Fill(2, fmt::format("M{} {}l32 {}v43Z", x, y + (i % 2) * 43, i % 2 ? -43 : 0), strength) +
               Fill(i % 7 ? 2 : 3, fmt::format("M{} {}v43l32 {}Z", x, y, i % 2 ? -43 : 0), 0.5f - strength / 2);
    });
}

// A big cat's head in its mane, low on one side.
std::string Lion()
{
    // The angle is multiplied before it is divided, so rounding doesn't add up: the last tuft is
    // at 334 degrees, where steps of a whole 360 / 14 = 25 would stop at 325.
    const std::string mane = Repeat(14, [](int i) {
        return Placed(fmt::format("rotate({})", i * 360 / 14), Fill(2, "M-13-26Q-14-50 7-62Q3-44 14-26Z"));
    });
    const std::string face = Fill(1, "M-1-30L16-29L28-17L25 6L14 20L10 33L-1 36Z") + Fill(3, "M6-6L21-14L18-4Z") +
                             Fill(2, "M-1 7H9L-1 18Z") + Line(2, 2.5f, "M0 16Q2 25 12 21M5-6L7 6");
    return Placed("translate(34 204) scale(.95 .8)", mane + R"(<circle r="36" fill="$2"/>)" + BothSides(face));
}

std::vector<Pattern> MakePatterns()
{
    // Reaching 129, one unit past the seam at 128, leaves no gap between front and back.
    const std::string sides = BothSides(Fill(2, "M129 52Q84 70 86 130T76 256H129Z"));
    const std::string piping = BothSides(Line(3, 5, "M129 50Q82 68 84 130T74 256"));
    const std::string yoke = Fill(2, "M-128 0H128V44Q60 30 0 32Q-60 30-128 44Z");
    // The gradient is defined in ClothSvg and runs from y = 70 to 240, so the rectangle's top edge
    // at 60 has the colour of the cloth and does not show.
    const std::string fade = R"svg(<rect x="-128" y="60" width="256" height="196" fill="url(#fade)"/>)svg";
    const std::string swoosh = Fill(2, "M-128 215Q10 235 128 120V190Q30 262-128 240Z");
    const std::string swooshEdge = Fill(3, "M-128 204Q10 226 128 104V116Q10 232-128 211Z");
    const std::string raglan = BothSides(Fill(2, "M62 0H129V256H112Q108 90 62 0Z"));
    const std::string raglanEdge = BothSides(Line(3, 5, "M60 0Q106 90 110 256"));
    const std::string sash = Fill(2, "M-128 256V226L70 0H128V12L-84 256Z");
    const std::string hoops = Repeat(4, [](int i) { return Band(2, 168 + i * 24, 179 + i * 24); });
    // The stripes are 256 / 12 apart and begin half a step from the seam, so the spacing carries
    // on from front to back.
    const std::string pinstripes = Repeat(
        12, [](int i) { return Line(i % 2 ? 2 : 3, 2.5f, fmt::format("M{} 0V256", -117.3f + i * 21.33f), 0.8f); });
    // Each `t` flips the curve, so a full wave takes 128 and two fill the panel, ending in step
    // with where they began. The widths go from 6 to 15.
    const std::string waves = Repeat(4, [](int i) {
        return Line(i == 1 ? 3 : 2, 6 + 3 * i, fmt::format("M-128 {}q32-20 64 0t64 0t64 0t64 0", 176 + i * 23));
    });
    const std::string chevrons =
        Fill(2, "M-128 130L0 186L128 130V162L0 218L-128 162Z") + Fill(3, "M-128 172L0 228L128 172V184L0 240L-128 184Z");
    const std::string slashes = Repeat(4, [](int i) {
        return Placed(fmt::format("translate({} {})", i * 34 - 30, i * 9),
                      Fill(i == 2 ? 3 : 2, "M-78 250Q-50 190 14 140Q-30 196-54 256Z"));
    });
    const std::string slants = Repeat(7, [](int i) {
        return Fill(i == 3 ? 3 : 2, fmt::format("M{} 256l40-96h{}l-40 96Z", -128 + i * 34, 22 - i * 2));
    });
    const std::string wholeSleeve = Fill(2, "M0 0H128V80H0Z");
    const std::string sleeveStripe = Fill(2, "M24 0H40V80H24Z");
    const std::string sleeveHoop = Fill(3, "M0 52H128V60H0Z");

    // By position: id, front, back, sleeve, then the colours of trousers, stripe and trim, which
    // are 1, 2 and 2 when left out. An empty sleeve keeps the cloth's first colour. Ids are
    // matched exactly, so kit-diagonal and kit_diagonal are two patterns.
    return {
        {"kit-sides", sides, sides, sleeveStripe},
        {"kit-sides-3color", sides + piping, sides + piping, sleeveStripe + Line(3, 3, "M22 0V80M42 0V80"), 1, 2, 3},
        {"kit-differentpant", yoke, yoke, Fill(2, "M0 0H128V26H0Z"), 2, 1},
        {"kit-gradient", fade, fade, {}, 2, 3},
        {"kit-gradient-differentpant", fade, fade, sleeveHoop, 3, 1},
        {"kit-dots", Dots(), Placed("translate(0 34)", Dots()), sleeveHoop},
        {"kit-stripe", Band(2, 100, 154) + Band(3, 93, 97) + Band(3, 157, 161), Band(2, 206, 222),
         Fill(2, "M0 44H128V60H0Z")},
        {"kit-horizontal", hoops + Band(3, 36, 41), Placed("translate(0 24)", hoops),
         Fill(2, "M0 30H128V40H0ZM0 50H128V60H0Z")},
        {"kit-oneside", Fill(2, "M-128 0H-62V256H-128Z") + Line(3, 5, "M-62 0V256"), Fill(2, "M128 0H76V256H128Z"),
         sleeveHoop},
        {"kit-angles", chevrons, Placed("translate(0 36)", chevrons), Fill(2, "M0 20L32 44L64 20V38L32 62L0 38Z")},
        {"kit-swoosh-arms", raglan, raglan, wholeSleeve},
        {"kit-swoosh-arms-3color", raglan + raglanEdge, raglan + raglanEdge, wholeSleeve, 1, 3, 3},
        {"kit-swoosh-3color-samepant", swoosh + swooshEdge, Placed("scale(-1 1)", swoosh), sleeveHoop, 1, 3},
        {"kit-swoosh-3color-differentpant", swoosh + swooshEdge, Placed("scale(-1 1)", swoosh), wholeSleeve, 2, 3, 3},
        {"kit-differentpant-swoosh", swoosh + yoke, Placed("scale(-1 1)", swoosh) + yoke, {}, 2, 1},
        {"kit-slashes", slashes, sides, sleeveHoop},
        {"kit-slashacross", Fill(2, "M-128 236L20 168L6 190L128 140L-10 226L2 204Z") + Line(3, 4, "M-128 222L128 112"),
         yoke, wholeSleeve},
        {"kit-lion", Lion(), yoke, sleeveStripe},
        {"kit-lion-differentpant", Lion() + yoke, yoke, wholeSleeve, 2, 1, 3},
        {"kit-faceted", Facets(), Facets(), Fill(2, "M0 80L32 20L64 80L96 20L128 80Z", 0.6f), 2, 3},
        {"kit-lines", pinstripes, pinstripes, wholeSleeve},
        {"kit-diagonal", sash + Line(3, 5, "M-76 256L128 22"), Band(2, 214, 230), sleeveHoop},
        {"kit_diagonal", slants + yoke, Placed("translate(0 36)", slants) + yoke, sleeveStripe},
        {"kit-wobbly", waves, Placed("translate(0 24)", waves), Line(2, 8, "M0 46q16-14 32 0t32 0t32 0t32 0")},
        {"kit-aussie-stars",
         sides + Star(2, 0, 180, 15) + Star(2, -42, 204, 13) + Star(2, 40, 198, 13) + Star(2, 2, 234, 16) +
             Star(3, 22, 214, 7),
         sides, wholeSleeve},
        {"kit-india-99",
         Fill(2, "M-128 40Q-40 110 0 196Q40 110 128 40V84Q50 140 0 236Q-50 140-128 84Z") +
             Line(3, 5, "M-128 92Q-50 148 0 246Q50 148 128 92"),
         yoke, wholeSleeve},
        {"kit-pakistan-99", Star(3, 0, 172, 80) + Star(2, 0, 172, 68), yoke, sleeveStripe},
        {"kit-kenya-99",
         Fill(3, "M0 104Q64 172 0 250Q-64 172 0 104Z") + Fill(2, "M0 116Q50 172 0 238Q-50 172 0 116Z") +
             Line(3, 4, "M-62 244L62 110M62 244L-62 110") + yoke,
         yoke, wholeSleeve},
        {"kit-england-99",
         Fill(2, "M-128 150L-40 120L-10 170L50 130L128 180V256H-128Z") +
             Line(3, 7, "M-128 146L-40 116L-10 166L50 126L128 176"),
         Band(2, 200, 256), sleeveHoop, 2, 3},
        {"kit-southafrica-99",
         Line(3, 34, "M-128 84L0 166L128 84M0 166V256") + Line(2, 22, "M-128 84L0 166L128 84M0 166V256"), yoke,
         wholeSleeve + sleeveHoop},
    };
}

const std::vector<Pattern>& Patterns()
{
    // Never rebuilt, so references into it stay good while the program runs.
    static const std::vector<Pattern> patterns = MakePatterns();
    return patterns;
}

} // namespace

std::vector<std::string_view> KitPatternIds()
{
    std::vector<std::string_view> ids;
    for (const Pattern& pattern : Patterns())
        ids.push_back(pattern.id);
    return ids;
}

std::string ClothSvg(std::string_view patternId, const std::array<Color, 3>& colors)
{
    // Kept out of the table so that KitPatternIds doesn't list it.
    static const Pattern plain{"", "", ""};
    const auto found = std::ranges::find(Patterns(), patternId, &Pattern::id);
    const Pattern& pattern = found == Patterns().end() ? plain : *found;

    const std::string placket = Fill(pattern.trim, "M-6 0H6V44H-6Z");
    // One sleeve above one trouser leg, for the left column. The mirrored copy maps x to 512 - x,
    // so the outside at 32 lands on 480.
    const std::string limbs =
        Placed("translate(0 256)", Fill(1, "M0 0H128V80H0Z") + pattern.sleeve + Fill(pattern.trim, "M0 69H128V80H0Z")) +
        Placed("translate(0 336)",
               Fill(pattern.trousers, "M0 0H128V176H0Z") + Fill(pattern.stripe, "M28 0H37L35 176H29Z"));
    // The back is drawn around x = 0 and again around x = 512, so each edge of the texture shows
    // half of it and the two meet when wrapped. The limbs come after the panels and cover what
    // runs past the hem of the back, such as the lowest hoop of kit-horizontal, which moves from
    // 240 to 264.
    std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">)"
        R"(<defs><linearGradient id="fade" gradientUnits="userSpaceOnUse" x1="0" y1="70" x2="0" y2="240">)"
        R"(<stop offset="0" stop-color="$1"/><stop offset="1" stop-color="$2"/></linearGradient></defs>)" +
        Fill(1, "M0 0H512V256H0Z") + pattern.back + Placed("translate(512 0)", pattern.back) +
        Placed("translate(256 0)", pattern.front + placket) + limbs + Placed("translate(512 0) scale(-1 1)", limbs) +
        "</svg>";
    // A mark has one digit and an SvgColor has no dollar sign, so no replacement can spoil
    // another. It is done last to reach the gradient's stops as well.
    for (int i = 0; i < Count(colors); ++i)
        svg = ReplaceAll(svg, fmt::format("${}", i + 1), SvgColor(colors[i]));
    return svg;
}

float Brightness(Color color)
{
    // The weights add up to 1, so white gives 1. Alpha plays no part.
    return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
}

std::string SvgColor(Color color)
{
    // Alpha is left out, so a caller that needs it has to write an opacity as well. Each part is
    // padded to two digits: 11 becomes 0b.
    const gfx::Pixel pixel = gfx::Pixel::From(color);
    return fmt::format("#{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
}

} // namespace luminars::art
