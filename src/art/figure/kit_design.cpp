/*
 * Paints a player's kit into one square texture: the cloth from an SVG, then lettering and
 * pictures, then the wearer's face. KitTextureOf hands out the textures, and PaintKit does the
 * painting behind them from two parts, a shirt that a team shares and a face that depends on the
 * looks alone. Three small caches, for textures, shirts and faces, are keyed by a KitDesign whose
 * irrelevant fields are blank. Positions here have to agree with the layout that ClothSvg draws.
 */
#include "art/figure/kit_design.h"

#include "art/figure/figure_model.h"
#include "art/figure/kit_patterns.h"
#include "engine/base/reset.h"
#include "engine/base/text.h"
#include "engine/ui/pictures.h"
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <fmt/format.h>
#include <list>

namespace luminars::art {
namespace {

using gfx::Bitmap;

// The front of the shirt is centred on this column. The back is centred on x = 0, where the
// texture's left and right edges meet.
constexpr int middle = kitTextureSize / 2;
// ClothSvg leaves a square of this size free between the two columns of limbs, x from 128 to 384
// below y = 256.
constexpr int faceSize = 256;
// Both elevens of a match, and a few more for the menus.
constexpr size_t texturesKept = 26;
constexpr size_t shirtsKept = 4;
// The kits in the menus are mostly worn by one face.
constexpr size_t facesKept = 4;

// Keeps the values that were asked for last.
template <class Value>
class Recent {
public:
    // The entry used last is at the front, so the back is what goes when the limit is passed. The
    // reference lasts until its entry is dropped or the cache is emptied; copy the value if it has
    // to live longer.
    template <class Make>
    const Value& Get(const KitDesign& design, size_t limit, Make make)
    {
        const auto found = std::ranges::find(entries, design, &Entry::first);
        if (found != entries.end())
            entries.splice(entries.begin(), entries, found);
        else
            entries.emplace_front(design, make());
        if (entries.size() > limit)
            entries.pop_back();
        return entries.front().second;
    }

private:
    using Entry = std::pair<KitDesign, Value>;
    std::list<Entry> entries;
};

Recent<gfx::TexturePtr> textures;
Recent<Bitmap> teamShirts;
Recent<Bitmap> faces;
const ResetHook resetHook{[] {
    textures = {};
    teamShirts = {};
    faces = {};
}};

// The shirt has more pixels to the metre across than down.
Bitmap Widened(const Bitmap& picture)
{
    return picture.Resized({picture.Width() * 13 / 10, picture.Height()});
}

// Centres a picture on the shirt, where what runs off one edge comes on at the other.
void Print(Bitmap& kit, const Bitmap& picture, glm::ivec2 centre, Color tint = {})
{
    // An overrun on the left is what prints centred on x = 0 have. A picture 140 wide there starts
    // at -70, and its second copy, at 442, fills the last 70 columns.
    const glm::ivec2 corner = centre - picture.Size() / 2;
    kit.Blend(picture, corner, tint);
    if (corner.x < 0)
        kit.Blend(picture, corner + glm::ivec2(kitTextureSize, 0), tint);
}

// With a keyline where the cloth is about as bright as the ink.
void PrintText(Bitmap& kit, const std::string& text, Color color, glm::ivec2 centre, glm::ivec2 box, float size)
{
    if (text.empty())
        return;
    const ui::TextStyle style{.face = ui::Face::Heading, .size = size, .minSize = size / 3, .align = ui::Align::Center};
    const Bitmap letters = Widened(ui::RenderText(text, style, box));
    const float ink = Brightness(color);
    // One pixel of cloth stands for the whole text, and it is read before any letter covers it.
    // Ink of 0.6 on cloth of 0.5 differs by 0.1, so it gets a keyline, a dark one. The keyline
    // goes down first or it would hide the letters' edges.
    if (std::abs(ink - Brightness(kit.At(centre.x, centre.y).ToColor())) < 0.25f) {
        for (const glm::ivec2 offset : {glm::ivec2(-1, -1), {1, -1}, {-1, 1}, {1, 1}})
            Print(kit, letters, centre + offset, ink > 0.5f ? Color::Rgb(0x0B1530) : Color::White());
    }
    Print(kit, letters, centre, color);
}

// A name from the backend may be one that the catalogue lacks.
void PrintPicture(Bitmap& kit, const std::string& name, glm::ivec2 centre, glm::ivec2 box)
{
    if (name.empty() || !ui::Pictures::Has(name))
        return;
    if (const std::optional<Bitmap> picture = ui::Pictures::Render(name, box))
        Print(kit, Widened(*picture), centre);
}

// All that team-mates have in common.
Bitmap PaintTeamShirt(const KitDesign& design)
{
    std::array<Color, 3> dyes = design.colors;
    // Pure black would show no form at all.
    for (Color& dye : dyes)
        dye = dye.Lighter(0.06f);
    Bitmap kit = Bitmap::FromSvg(ClothSvg(design.pattern, dyes)).value();

    constexpr std::string_view emblem =
        R"(<svg width="26" height="22"><path d="M13 0Q14.5 9.5 26 11Q14.5 12.5 13 22Q11.5 12.5 0 11Q11.5 9.5 13 0Z" fill="#fff"/></svg>)";
    Print(kit, Bitmap::FromSvg(emblem).value(), {middle - 48, 66}, design.nameColor);
    PrintPicture(kit, design.logo, {middle + 48, 66}, {36, 36});
    PrintPicture(kit, design.sponsor, {middle, 128}, {110, 50});
    PrintText(kit, design.teamName, design.teamNameColor, {middle, 128}, {112, 56}, 42);
    return kit;
}

// The table's tones are yellower than skin looks under the sun.
Color Complexion(Color tone)
{
    const Color warm = Color{1, 0.66f + 0.14f * tone.g, 0.46f + 0.34f * tone.b} * (0.17f + 0.88f * tone.r);
    return Lerp(tone, warm, 0.75f).WithAlpha(1);
}

// In millimetres from the middle of the crown. `half` is drawn on both sides.
std::string FaceSvg(const Looks& looks)
{
    const Color skin = Complexion(looks.skin);
    const Color shade = skin * Color{0.72f, 0.56f, 0.52f};
    const Color lips = skin * (looks.isFemale ? Color{0.9f, 0.52f, 0.6f} : Color{0.86f, 0.66f, 0.68f});
    const Color hair = Sunlit(looks.hair);
    const Color whiskers = Sunlit(looks.beard).Darker(0.1f);
    const Color lashes = Color::Rgb(0x1E1410);
    // Each trait reads `features` from its own three bits upwards, and the remainder keeps it in
    // range. With 17, place 0 of 3 gives 17 % 3 = 2, and place 1 of 4 gives 2 % 4 = 2. Another
    // place or count for a trait changes faces that already exist.
    const auto choice = [&](int place, unsigned count) { return (looks.features >> 3 * place) % count; };
    const auto fill = [](Color color, const std::string& path) {
        return fmt::format(R"(<path d="{}" fill="{}" opacity="{}"/>)", path, SvgColor(color), color.a);
    };
    const auto line = [](Color color, float width, const std::string& path) {
        return fmt::format(
            R"(<path d="{}" fill="none" stroke="{}" stroke-width="{}" stroke-linecap="round" opacity="{}"/>)", path,
            SvgColor(color), width, color.a);
    };
    const auto oval = [](Color color, float x, float y, float width, float height) {
        return fmt::format(R"(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" fill="{}" opacity="{}"/>)", x, y, width, height,
                           SvgColor(color), color.a);
    };
    // Four ovals at a quarter of the alpha build up towards the middle for a soft edge. An alpha
    // of 0.55 gives 0.14 a ring and about 0.45 where the four overlap.
    const auto blush = [&](Color color, float x, float y, float width, float height) {
        std::string rings;
        for (const float size : {1.0f, 0.8f, 0.6f, 0.4f})
            rings += oval(color.WithAlpha(color.a / 4), x, y, width * size, height * size);
        return rings;
    };

    std::string half =
        blush(shade.WithAlpha(0.55f), 36, 138, 30, 20) + blush(Color{0.9f, 0.3f, 0.25f, 0.16f}, 54, 184, 28, 22);
    const bool isShaved = looks.hairStyle == HairStyle::None;
    half += fill(hair.Darker(0.15f).WithAlpha(isShaved ? 0.3f : 0.6f),
                 looks.isFemale ? "M0 0V58Q60 66 90 126L104 146L112 132L124 196H128V0Z"
                                : "M0 0V66Q40 62 60 68L84 108L98 158H106L110 128L124 190H128V0Z");

    std::string whole;
    if (looks.beard.a > 0) {
        const std::array<const char*, 3> beards{
            "M0 199Q22 196 34 206Q64 206 84 182L97 150H107L112 230L100 284H0Z", "M0 199Q26 196 33 214Q38 250 26 284H0Z",
            "M0 199Q24 197 33 210L38 232Q72 222 90 186L98 150H107L112 230L100 284H0Z"};
        const std::string beard = beards[choice(0, 3)];
        const auto mirrored = fmt::format(R"svg(<g transform="scale(-1 1)">{}</g>)svg", fill(whiskers, beard));
        // The line down the middle covers the join of the two halves, and the patch of skin clears
        // room for the mouth, which is drawn later.
        whole += fill(whiskers, beard) + mirrored + line(whiskers, 2, "M0 200V284") +
                 fill(skin, "M-27 213Q0 207 27 213Q24 234 0 235Q-24 234-27 213Z");
    }

    const std::array irises{Color::Rgb(0x4A2C17), Color::Rgb(0x5E3D1E), Color::Rgb(0x3E78A8), Color::Rgb(0x4E7A4A)};
    // The browns come first, so a count of 2 leaves only them. The default skin has a brightness
    // of 0.59 and gets one of those.
    const Color iris = irises[choice(1, Brightness(looks.skin) > 0.66f ? 4 : 2)];
    // The height of the upper lid's curve. As y grows downwards, 128 is the widest open.
    const int open = looks.isFemale ? 128 : 130 + choice(2, 2);
    const std::string lid = fmt::format("M21 146C25 {0} 48 {0} 56 143", open);
    half += fill(Color::Rgb(0xF8F4EE), lid + "C50 153 30 154 21 146Z") + oval(iris, 37.5f, 142.5f, 8.6f, 8.8f) +
            oval(lashes, 37.5f, 142.5f, 4.6f, 4.8f) +
            line(lashes, looks.isFemale ? 3.8f : 2.8f, lid + (looks.isFemale ? "l4-3" : "")) +
            line(shade.WithAlpha(0.6f), 1.3f, "M24 150Q40 157 55 147");

    const int arch = 110 + 2 * choice(3, 3);
    const int thickness = looks.isFemale ? 5 : 8 + choice(4, 3);
    half += fill(hair.Darker(0.3f), fmt::format("M16 {}Q40 {} 52 {}L64 123L50 {}Q36 {} 16 124Z", 124 - thickness,
                                                arch - 1, arch + 1, arch + thickness, arch + thickness));
    half += blush(shade.WithAlpha(0.6f), 6, 194, 16, 7);

    std::string mouth;
    if (choice(5, 3) == 0) {
        mouth = fill(lips, "M-26 213Q0 211 26 213Q18 232 0 232Q-18 232-26 213Z") +
                fill(Color::Rgb(0xFFFDF6), "M-22 215Q0 217 22 215Q14 225 0 225Q-14 225-22 215Z");
    } else {
        mouth = fill(lips, fmt::format("M-22 215Q-8 {0} 0 214Q8 {0} 22 215Q14 229 0 229Q-14 229-22 215Z",
                                       looks.isFemale ? 209 : 213)) +
                line(shade.Darker(0.45f), 2.2f, "M-24 214Q0 224 24 213");
    }
    // Kept out of `half`, since mirroring would put one glint on the other side of its pupil. Both
    // sit 3 to the left of the pupils at 37.5 and -37.5.
    const std::string glints = oval({}, 34.5f, 139, 2.3f, 2.3f) + oval({}, -40.5f, 139, 2.3f, 2.3f);
    return fmt::format(
        R"svg(<svg width="{0}" height="{0}"><rect width="{0}" height="{0}" fill="{1}"/><g transform="translate({2} 0) )svg"
        R"svg(scale({3})">{4}<g transform="scale(-1 1)">{4}</g>{5}</g></svg>)svg",
        faceSize, SvgColor(skin), faceSize / 2, atlas::facePixelsPerMetre / 1000, half, whole + mouth + glints);
}

} // namespace

Color Sunlit(Color hair)
{
    // Takes away a fifth of what green has over blue: 0.6 over 0.3 becomes 0.54. Hair with no more
    // green than blue stays as it is.
    hair.g -= 0.2f * std::max(0.0f, hair.g - hair.b);
    return hair;
}

Bitmap PaintKit(const KitDesign& design)
{
    KitDesign team = design;
    // The nameColor stays in the key because the emblem on the team shirt is tinted with it.
    team.name = team.number = {};
    team.looks = {};
    // A copy, so that the name and number don't end up on the cached shirt.
    Bitmap kit = teamShirts.Get(team, shirtsKept, [&] { return PaintTeamShirt(team); });
    PrintText(kit, design.name, design.nameColor, {0, 60}, {108, 40}, 28);
    PrintText(kit, design.number, design.nameColor, {0, 128}, {112, 124}, 104);
    const KitDesign wearer{.looks = design.looks};
    const Bitmap& face = faces.Get(wearer, facesKept, [&] { return Bitmap::FromSvg(FaceSvg(design.looks)).value(); });
    kit.Blit(face, {atlas::limbWidth, atlas::shirtBottom});
    return kit;
}

gfx::TexturePtr KitTextureOf(const KitDesign& design)
{
    // The painter holds its own copy of the design and so doesn't depend on how long the caller's
    // lasts.
    return textures.Get(design, texturesKept, [&] {
        return gfx::Texture::Painted(glm::ivec2(kitTextureSize), [design] { return PaintKit(design); },
                                     {.mipmaps = true});
    });
}

} // namespace luminars::art
