/*
 * Draws the cards' frames, backs, blanks, currency cards and rarity badges as SVG text. Constant
 * tables hold the looks, and AddCardFrames registers the functions that turn a name into a
 * picture. A full card is built in layers that rely on their order: AddField, then AddPlate over
 * its lower end, then AddRim over the edges of both. DrawCurrencyCard goes through the same three
 * with a Frame made from its own row, and puts its icon and caption in between.
 */
#include "art/pictures/families.h"
#include "art/pictures/picture_names.h"
#include "engine/base/maths.h"

namespace luminars::art {
namespace {

using enum Pattern;

// How richly a frame is finished. Each has all that the ones before it have.
enum class Finish { Plain, Rare, Jewelled, Radiant };

// The table and the functions below fill it by position, so a field put in between would shift
// every row.
struct Frame {
    std::string_view id;
    // Top to bottom. The rating is written on it.
    Hex fieldTop, fieldBottom;
    // The name is written on it.
    Hex plate;
    // Tints the pattern and the glow, and the jewels too if there is an emblem.
    Hex accent;
    // The metal of the border, of the plaques on it and of the strip between field and plate.
    Palette rim;
    Pattern pattern;
    Finish finish;
    // Worn at the top, in place of a star.
    const char* emblem = nullptr;
};

constexpr Palette rose{0xB0486E, 0xF7A8C4, 0xFFF0F5};
constexpr Palette neon{0x1B8A12, 0x53FA1D, 0xE4FFD0};
constexpr Palette jade{0x0E6B3A, 0x4CD97B, 0xDFFFE9};
constexpr Palette steel{0x2C3F74, 0x7F93C4, 0xDDE6FF};

// The tiers bring their own text colours, so a field or plate is light where its text is dark, and dark where light.
// Two tiers share card_r2n21, one with pale and one with dark text: its field is a middle tone that bears both.
// clang-format off
constexpr Frame frames[] = {
    {"card_bronze",        0xF2C096, 0xC98048, 0xE6AE7C, 0xFFE6CC, metal::bronze,   Sheen,    Finish::Plain},
    {"card_bronzerare",    0x8A4318, 0x4A1E08, 0xF0B983, 0xFFA65C, metal::bronze,   Facets,   Finish::Rare},
    {"card_silver",        0xF1F5FB, 0xA3B1C8, 0xD3DCEA, 0xFFFFFF, metal::silver,   Sheen,    Finish::Plain},
    {"card_silverrare",    0x566889, 0x26324D, 0xDFE7F4, 0xCFE4FF, metal::silver,   Facets,   Finish::Rare},
    {"card_gold",          0xFFEDA0, 0xEBB02E, 0xFAD668, 0xFFFBE0, metal::gold,     Sheen,    Finish::Plain},
    {"card_goldrare",      0xFFDF5C, 0xF58F0C, 0xFFD24A, 0xFFFFFF, metal::gold,     Facets,   Finish::Jewelled},
    {"card_luminar",       0x6A2FE0, 0x2A0E78, 0x2B1170, 0xE08CFF, metal::amethyst, Facets,   Finish::Radiant, "spark"},
    {"card_legend",        0x0E2342, 0x03060F, 0x081426, 0x4FE3FF, metal::ice,      Stars,    Finish::Radiant, "crown"},
    {"card_legends99",     0xFFF6DA, 0xEFC877, 0xFFF0C8, 0xD8452E, metal::gold,     Lattice,  Finish::Radiant, "crossed-bats"},
    {"card_legends99_low", 0xF4EAD2, 0xCDB78C, 0xEFE3C6, 0xFFFFFF, metal::bronze,   Lattice,  Finish::Rare, "crossed-bats"},
    {"card_xmas20",        0x15508F, 0x0A2450, 0x8E1426, 0xDDF6FF, metal::silver,   Stars,    Finish::Jewelled, "snowflake"},
    {"card_bbl21",         0x0B6683, 0x07324D, 0xFFDF8A, 0x7DF3FF, metal::gold,     Waves,    Finish::Jewelled, "wave"},
    {"card_psl21",         0xE4FA8C, 0x5FC04E, 0xE6F7A0, 0xFFFFFF, jade,            Lattice,  Finish::Jewelled, "mountain"},
    {"card_r2n21",         0x9A5CDC, 0x7A3FC4, 0x261052, 0xFFD766, metal::gold,     Chevrons, Finish::Jewelled, "chevrons"},
    {"card_npl21",         0x1F4FC4, 0x0A1A5C, 0x0B1B55, 0xFF9D2E, metal::gold,     Streaks,  Finish::Jewelled, "floodlight"},
    {"card_wc19",          0xB3176B, 0x3A1170, 0x24104F, 0x5FD4FF, metal::silver,   Rings,    Finish::Jewelled, "trophy"},
    {"card_spring21",      0xFFCCDF, 0xF76FA3, 0xFFD9E6, 0xFFFFFF, metal::gold,     Confetti, Finish::Radiant, "blossom"},
    {"card_spring21low",   0xE6F7C4, 0x9ED47A, 0xF9E4EA, 0xFFF0F5, rose,            Confetti, Finish::Rare, "blossom"},
    {"card_hundred",       0x3A0A45, 0x0C0314, 0x7A1470, 0xFF3DCB, neon,            Streaks,  Finish::Radiant, "stopwatch"},
    {"card_hundredlow",    0x23262F, 0x0B0C11, 0x1A1C24, 0x53FA1D, steel,           Stripes,  Finish::Rare, "stopwatch"},
    {"card_tri15",         0x14603F, 0x0A2F3A, 0x0A2A2A, 0xFFDD36, metal::gold,     Chevrons, Finish::Rare, "stumps"},
    {"card_wc15",          0xB5F5EC, 0x27B5C4, 0x0B3F52, 0xFFFFFF, metal::silver,   Rings,    Finish::Rare, "globe"},
    {"card_asia15",        0xC2231F, 0x690C22, 0x4A0A18, 0xFFB347, metal::gold,     Lattice,  Finish::Rare, "lotus"},
    {"card_ipl15",         0x1B66C9, 0x0E2C78, 0xA8350C, 0x8FD8FF, metal::silver,   Dots,     Finish::Rare, "helmet"},
    {"card_ipl16",         0x0B7569, 0x08343F, 0x3B1560, 0x7CFFD9, metal::gold,     Dots,     Finish::Rare, "comet"},
    {"card_bbl16",         0xFFD25E, 0xFF7A2E, 0x1E1B33, 0xFFFFFF, steel,           Waves,    Finish::Rare, "sun"},
    {"card_team",          0x2B4A96, 0x14234F, 0x0E1938, 0x8FB4FF, steel,           Stripes,  Finish::Plain},
    {"card_customisation", 0x12868C, 0x0B3F52, 0x08293A, 0x7DF3FF, metal::silver,   Dots,     Finish::Plain},
    {"card_seasonpass_premium", 0x3B2A10, 0x120C04, 0x1C1406, 0xFFC53D, metal::gold, Lattice, Finish::Radiant},
};
// clang-format on

constexpr Vec2 focus{178, 140};
// The height of the capitals of a card's stats line, the least that reads on the smallest card shown.
constexpr float smallPrint = 35;
// A unit wider than the body on either side, so that a pattern leaves no bare edge there.
constexpr ui::Rect fieldArea{{10, 10}, {280, 250}};
constexpr float plateTop = card::portrait.position.y + card::portrait.size.y;

// Symmetric about x = 150, which suits AddRim: it draws the ornaments of one half and mirrors
// them.
const Polygon& Body()
{
    static const Polygon body = {{38, 20},   {150, 14},  {262, 20}, {289, 47}, {289, 346}, {285, 359},
                                 {274, 369}, {150, 409}, {26, 369}, {15, 359}, {11, 346},  {11, 47}};
    return body;
}

void AddField(Svg& svg, const Frame& frame, Vec2 center)
{
    const Color top = frame.fieldTop, bottom = frame.fieldBottom, accent = frame.accent;
    // Green stands in for brightness, as it weighs most in it. On a pale field a whitish accent
    // needs about twice the opacity to show: card_silver gets 0.42, while the red accent of
    // card_legends99 makes do with 0.2.
    const bool isPale = top.g > 0.7f;
    svg.SetWindow(Body());
    svg.Fill(PathOf(Body()), svg.Vertical(40, plateTop, {top, bottom}));
    AddPattern(svg, frame.pattern, fieldArea, center, accent.WithAlpha(isPale && accent.b > 0.75f ? 0.42f : 0.2f));
    if (frame.finish == Finish::Radiant)
        AddPattern(svg, Rays, fieldArea, center, accent.WithAlpha(0.2f));
    AddGlow(svg, center, 125, accent.WithAlpha(frame.finish == Finish::Plain ? 0.5f : 0.8f));
    // The white runs from clear at the upper left to 0.75 at the lower right, so the ring looks
    // lit from one side.
    if (frame.finish >= Finish::Jewelled)
        svg.Ring(center, 84, svg.Linear(center - 60.0f, center + 80.0f, {White(0), White(0.75f)}), 3);
}

void AddPlate(Svg& svg, const Frame& frame)
{
    const Color plate = frame.plate;
    const float rule = card::name.End().y + 1;
    svg.SetWindow(Body());
    // Reaches past the body at the sides and below, and is cut to the window, so the plate follows
    // the body's outline.
    svg.FillCut({RectPolygon({{0, plateTop}, card::size})},
                svg.Vertical(plateTop, card::size.y, {plate.Lighter(0.1f), plate, plate.Darker(0.16f)}));
    svg.FillCut({RectPolygon({{0, plateTop}, {card::size.x, rule - plateTop}})}, White(plate.g > 0.6f ? 0.28f : 0.06f));
    // Starts one unit above the plate, and so covers the seam between it and the field.
    svg.FillCut({RectPolygon({{0, plateTop - 1}, {card::size.x, 4}})}, Foil(svg, frame.rim, {0, 0}, {card::size.x, 0}));
    const Color line = plate.g > 0.6f ? frame.rim.dark : frame.rim.mid;
    svg.Box({{30, rule}, {240, 2}}, svg.Linear({30, 0}, {270, 0}, {line.WithAlpha(0), line, line.WithAlpha(0)}));
}

void AddRim(Svg& svg, const Frame& frame)
{
    const std::string body = PathOf(Body());
    const Color edge = frame.rim.dark.Darker(0.55f);
    const float width = frame.finish == Finish::Plain ? 7 : 10;
    // Both strokes are centred on the outline and this one is 4 wider, so 2 of it show on each
    // side of the foil. At its widest, 14, it reaches 7 beyond the body, whose left side is at 11.
    svg.Stroke(body, edge, width + 4);
    svg.Stroke(body, Foil(svg, frame.rim, {0, 0}, card::size), width);
    if (frame.finish == Finish::Plain)
        return;

    // An emblem gives the jewels the accent's colour. Without one they take the rim's middle tone
    // on a rare frame, and are red on a richer one such as card_goldrare.
    const Color jewel = frame.emblem                   ? Color(frame.accent)
                        : frame.finish == Finish::Rare ? frame.rim.mid
                                                       : Rgb(0xFF4060);
    // Puts x = 0 on the middle line of the card, about which the ornaments are mirrored; y still
    // counts from the top.
    svg.Placed({card::size.x / 2, 0}, 1, 0, [&] {
        const auto plaque = [&](std::string_view path, float top, float bottom) {
            svg.Stroke(path, edge, 4);
            svg.Fill(path, svg.Vertical(top, bottom, {frame.rim.bright, frame.rim.mid, frame.rim.dark}));
        };
        svg.Mirrored([&] {
            plaque("M92,12L116,10 147,41 146,68 134,48 110,26Z", 5, 90);
            if (frame.finish >= Finish::Jewelled) {
                plaque("M0,8L58,4 44,15 66,14 34,27 0,30Z", 0, 42);
                plaque("M147,322V350Q146,366 128,376L92,388 124,362Q134,356 135,344Z", 320, 410);
                AddGem(svg, {138, plateTop + 1}, 10, jewel);
            }
            if (frame.finish == Finish::Radiant) {
                plaque("M147,196L146,244 134,246 131,226Z", 190, 270);
                plaque("M0,398L52,388 38,402 0,417Z", 385, 430);
            }
        });
        AddGem(svg, {0, 405}, 11, jewel);
        // Returns from the inner function alone, so the sparkles below are still drawn.
        if (!frame.emblem)
            return AddStar(svg, {0, 20}, 16, frame.rim);
        svg.Circle({0, 23}, 23, edge);
        svg.Circle({0, 23}, 21, Foil(svg, frame.rim, {-20, 0}, {20, 44}));
        svg.Circle({0, 23}, 18, edge);
        Inks inks = MetalInks(frame.rim);
        // The dark disc already sets the emblem off, so it goes without a border.
        inks.border = 0;
        svg.Emblem(frame.emblem, {0, 23}, 29, inks);
    });
    if (frame.finish >= Finish::Jewelled) {
        AddSparkle(svg, {258, 66}, 15);
        AddSparkle(svg, {270, 172}, 9);
        AddSparkle(svg, {112, 58}, 7);
    }
}

std::string Draw(const Frame& frame, Vec2 center)
{
    Svg svg(card::size);
    AddField(svg, frame, center);
    AddPlate(svg, frame);
    AddRim(svg, frame);
    return svg.Finish();
}

struct CurrencyCard {
    // Completes the picture's name and, up to any underscore, names the icon.
    std::string_view id;
    const char* caption;
    Palette palette;
    Palette rim = metal::silver;
    Finish finish = Finish::Plain;
};

constexpr Palette training{0x0B2A5C, 0x1F74D6, 0x8FD8FF};
constexpr Palette progress{0x1B1450, 0x4B3CC4, 0xB9B0FF};

// The three xp cards share an icon and differ in rim, finish and the number of cones beside it:
// none, one and two.
constexpr CurrencyCard currencyCards[] = {
    {"cr", "Cash", {0x08331F, 0x1B8A4B, 0xB6F23C}, jade},
    {"gd", "Gold", {0x4A2305, 0xC2700E, 0xFFE9A0}, metal::gold, Finish::Rare},
    {"xp", "Training", training, metal::bronze},
    {"xp_med", "Training", training, metal::silver, Finish::Rare},
    {"xp_large", "Training", training, metal::gold, Finish::Jewelled},
    {"level", "Level", training},
    {"mr", "Energy", {0x3D1A05, 0xD9530E, 0xFFE95C}},
    {"rm", "Credit", {0x14234F, 0x44598F, 0xDDE6FF}},
    {"trophies", "Trophies", {0x101F52, 0x2455C9, 0xFFE9A0}, metal::gold},
    {"metaxp", "Club XP", progress},
    {"matchxp", "Match XP", progress},
    {"questxp", "Season XP", {0x2A0E52, 0x7A2FD0, 0xF2B5FF}, metal::amethyst},
    {"ee", "Event Gems", {0x06323D, 0x0E8C9E, 0xB5FFF4}, metal::ice},
    {"ec", "Tokens", {0x45092B, 0xC21E6B, 0xFFC2DD}, rose},
    {"runspoints", "Runs", {0x0F3512, 0x3A8F22, 0xE4FFB0}},
};

std::string DrawCurrencyCard(const CurrencyCard& kind)
{
    const Palette& palette = kind.palette;
    // No emblem is given, so a card above plain gets the star, and the jewels that go with its
    // finish.
    const Frame frame{kind.id, palette.mid, palette.dark, palette.dark, palette.bright, kind.rim, Rays, kind.finish};
    const Vec2 center = card::item.Center();
    Svg svg(card::size);
    AddField(svg, frame, center);
    svg.Placed(center, 0.82f, 0, [&] {
        const auto cone = [&](Vec2 place, float size) {
            svg.Emblem("cone", place, size, BoldInks(Rgb(0xFF8A2E), White(), navy));
        };
        // Gold and cash are shown as piles, and the return skips the icon below.
        if (kind.id == "gd")
            return AddGoldPile(svg, 1);
        if (kind.id == "cr")
            return AddCashPile(svg, 1);
        // Drawn before the icon, so that the cones stand behind it.
        if (kind.id == "xp_med" || kind.id == "xp_large")
            cone({-84, 50}, 110);
        if (kind.id == "xp_large")
            cone({84, 50}, 110);
        // With no underscore, find gives npos and substr keeps the whole id; xp_large becomes xp.
        AddCurrencyIcon(svg, kind.id.substr(0, kind.id.find('_')));
    });
    // Comes after the icon, and so hides whatever of it hangs below the field.
    AddPlate(svg, frame);
    svg.Text(kind.caption, card::stats.Center() + Vec2(0, 2),
             {.height = smallPrint, .maxWidth = card::stats.size.x - 12, .color = palette.bright});
    AddRim(svg, frame);
    return svg.Finish();
}

std::string DrawBack()
{
    // Made for AddRim alone, which does not read the accent when there is no emblem, so the zero
    // colours have no effect.
    constexpr Frame frame{"", 0, 0, 0, 0, metal::gold, Lattice, Finish::Rare};
    const Vec2 center = card::size / 2.0f - Vec2(0, 14);
    Svg svg(card::size);
    svg.SetWindow(Body());
    svg.Fill(PathOf(Body()), svg.Radial(center, 250, {Rgb(0x2B55C4), Rgb(0x16276B), navy}));
    AddPattern(svg, Lattice, {{0, 0}, card::size}, center, White(0.08f));
    AddPattern(svg, Rays, {{0, 0}, card::size}, center, White(0.07f));
    svg.Ring(center, 104, metal::gold.mid.WithAlpha(0.6f), 3);
    // No words: a back is shown at every size, down to a card in a fan, and its mark says whose it is.
    AddGameMark(svg, center, 190);
    AddStar(svg, {center.x, 340}, 22, metal::gold);
    AddRim(svg, frame);
    return svg.Finish();
}

std::optional<std::string> DrawBlank(std::string_view id)
{
    const std::string body = PathOf(Body());
    Svg svg(card::size);
    if (id == "card_silhouette") {
        // As wide as the dark stroke under a rim that is not plain, 10 + 4, so the silhouette has
        // the same outer edge as such a card.
        svg.Stroke(body, White(), 14);
        svg.Fill(body, White());
    } else if (id == "card_outline") {
        svg.Stroke(body, White(0.35f), 22);
        svg.Stroke(body, White(), 12);
    } else if (id == "card_slot") {
        svg.Fill(body, White(0.08f));
        svg.Stroke(body, White(0.4f), 5);
        svg.Stroke("M150,160V240M110,200H190", White(0.5f), 14);
    } else {
        // An unknown name gives no picture, not an empty one.
        return std::nullopt;
    }
    return svg.Finish();
}

struct Rarity {
    // Ends the picture's name, and is also the word printed on the tag.
    std::string_view id;
    Palette palette;
    // The points of the stars behind the disc; at 0 the disc stands alone.
    int points;
};

constexpr Rarity rarities[] = {
    {"basic", {0x39445C, 0x8593B0, 0xE3EAF7}, 0},
    {"common", {0x0E5A2C, 0x3CC46A, 0xD5FFE0}, 6},
    {"rare", {0x0C3F8F, 0x3FA4FF, 0xD6F0FF}, 8},
    {"epic", {0x45178F, 0xA866FF, 0xF2E0FF}, 12},
    {"legendary", metal::gold, 16},
};

std::string DrawRarityBurst(const Rarity& rarity)
{
    const Palette& palette = rarity.palette;
    Svg svg(squareSize);
    // Also keeps the turn below from dividing by zero.
    if (rarity.points > 0) {
        // Turned by half the angle between two points, so that its points show in the gaps of the
        // front star: with 6 they are 60 degrees apart and the turn is 30.
        const std::string behind = PathOf(StarPolygon(squareCenter, 116, 84, rarity.points, 180.0f / rarity.points));
        const std::string front = PathOf(StarPolygon(squareCenter, 125, 92, rarity.points));
        svg.Fill(behind, palette.dark);
        svg.Stroke(front, palette.dark, 4);
        svg.Fill(front, Foil(svg, palette, {20, 20}, {236, 236}));
    }
    // At 98 it covers the notches of both stars, which go in to 84 and 92, so that only the points
    // stick out.
    svg.Circle(squareCenter, 98, svg.Radial(squareCenter, 98, {palette.bright, palette.mid, palette.dark}));
    svg.Ring(squareCenter, 98, palette.bright, 4);
    return svg.Finish();
}

std::string DrawRarityTag(const Rarity& rarity)
{
    // Its word is as large as the print of the card's stats line.
    constexpr std::string_view plate = "M20,2H208L226,23 208,44H20L2,23Z";
    const Palette& palette = rarity.palette;
    Svg svg(card::rarityTag.size);
    svg.Stroke(plate, palette.dark.Darker(0.4f), 4);
    svg.Fill(plate, svg.Vertical(0, 46, {palette.bright, palette.mid, palette.mid}));
    // Centred on the plate, which runs from 2 to 226 across and from 2 to 44 down. The greatest
    // width stays within its straight top edge, from 20 to 208.
    svg.Text(rarity.id, {114, 23}, {.height = smallPrint, .maxWidth = 184, .color = navy});
    return svg.Finish();
}

} // namespace

void AddCardFrames()
{
    // The names in the tables below begin with the same prefix; for one of those, this falls
    // through to DrawBlank and yields nothing.
    AddFamily("Cards/", [](const std::string& id) {
        if (const Frame* frame = FindById(frames, id)) {
            const bool isCentred = id == "card_customisation" || id == "card_seasonpass_premium";
            // Wrapped by hand, because both returns must have the same type for the compiler to
            // deduce it.
            return std::optional(Draw(*frame, isCentred ? card::item.Center() : focus));
        }
        return id == "card_back" ? DrawBack() : DrawBlank(id);
    });
    AddTable("Cards/card_currency_", currencyCards, DrawCurrencyCard);
    AddTable("Cards/Team/card-bg-", rarities, DrawRarityBurst);
    AddTable("Cards/Team/card-rarity-", rarities, DrawRarityTag);
}

} // namespace luminars::art
