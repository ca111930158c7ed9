/*
 * Draws the art for rewards, from currency icons and medals to league badges, trophies, store
 * piles and the game's own mark, and registers it under catalogue names. AddPrizes ties each name
 * or prefix to a function. The Draw functions read the rest of a name, give nothing for one they
 * don't know, and otherwise open a canvas and finish it. The Add functions paint a piece onto a
 * canvas they are handed, mostly round an origin of their own, so that small pieces such as coins
 * can be reused in larger ones. Later paint covers earlier, so the order of calls decides what is
 * in front.
 */
#include "art/pictures/families.h"
#include "art/pictures/picture_names.h"
#include "content/pictures.h"
#include "engine/base/maths.h"
#include "engine/base/text.h"

#include <fmt/format.h>

namespace luminars::art {
namespace {

using metal::gold;

// Each material runs from dark to light. Edged takes its outline from the dark tone.
constexpr Palette banknote{0x0E5A2C, 0x4CD97B, 0xD5FFE0};
constexpr Palette timber{0x3D1C0A, 0x8A4A1F, 0xB9733A};
constexpr Palette steel{0x1B2440, 0x44527A, 0x8B9BC4};
constexpr Color leather = Rgb(0xE0293E);

// Draws round the middle of a square.
std::string Square(float scale, const std::function<void(Svg&)>& draw)
{
    // The callback runs before Finish and before this returns, so it may safely refer to the
    // caller's locals.
    Svg svg(squareSize);
    svg.Placed(squareCenter, scale, 0, [&] { draw(svg); });
    return svg.Finish();
}

// The fill covers the inner half of the stroke, so an edge of 6 shows as 3 outside the path. The
// shape grows by that much on every side.
void Edged(Svg& svg, std::string_view path, const Paint& paint, const Palette& material, float edge = 6)
{
    svg.Stroke(path, material.dark.Darker(0.45f), edge);
    svg.Fill(path, paint);
}

// The face of a coin or medal, without its device.
void AddDisc(Svg& svg, const Palette& metal)
{
    // AddCoin divides by this outer radius of 98 to get its scale. Change one and the other must
    // follow.
    svg.Circle({0, 0}, 98, metal.dark.Darker(0.35f));
    svg.Circle({0, 0}, 92,
               svg.Linear({-60, -70}, {60, 80}, {metal.bright, metal.mid, Lerp(metal.mid, metal.dark, 0.6f)}));
    // The light runs the other way here, from dark at the upper left to lighter, so the middle
    // looks sunk into the rim.
    svg.Circle({0, 0}, 73, svg.Linear({-50, -60}, {50, 60}, {Lerp(metal.mid, metal.dark, 0.7f), metal.mid}));
}

void AddCoin(Svg& svg, Vec2 center, float radius, float degrees = 0)
{
    // A radius of 22 gives a scale of about 0.22, and the star shrinks from 55 to about 12 with
    // it.
    svg.Placed(center, radius / 98, degrees, [&] {
        AddDisc(svg, gold);
        AddStar(svg, {0, 3}, 55, gold);
    });
}

void AddCoinStack(Svg& svg, Vec2 base, int count)
{
    // Both the height of a coin's side and the step from one coin to the next, so the coins touch
    // without gaps.
    constexpr float thickness = 14;
    const Paint side = svg.Linear({-40, 0}, {40, 0}, {gold.mid, gold.bright, gold.mid, gold.dark});
    // From the bottom up, so that each coin covers the top of the one below.
    for (int coin = 0; coin < count; ++coin) {
        // Nudges the coins sideways by -2, 0, 2, -1 and 1 in turn, then repeats: coin 3 gives 21 %
        // 5 - 2 = -1. The stack looks hand-laid, yet is the same each time.
        svg.Placed(base + Vec2(coin * 7 % 5 - 2, -thickness * coin), 1, 0, [&] {
            // The curves bulge by three quarters of their control distance, 0.75 * 20 = 15, which
            // matches the height of the ellipse that forms the top.
            Edged(svg, "M-40,-14C-40,-34 40,-34 40,-14V0C40,20 -40,20 -40,0Z", side, gold, 4);
            svg.Ellipse({0, -thickness}, {40, 15}, Lerp(gold.mid, gold.bright, 0.6f));
            // Only the top coin shows its face, so the others go without the inner ring.
            if (coin == count - 1)
                svg.Ellipse({0, -thickness}, {28, 9.5f}, gold.mid);
        });
    }
}

void AddCoinHeap(Svg& svg, Vec2 base, int widest, int rows)
{
    // A fixed seed, so that the heap comes out the same in each picture.
    Scatter scatter(3);
    // The top row is drawn first and the lower rows overlap it. Row 0 is the bottom one, and each
    // row above has one coin fewer, so rows beyond the widest count would be empty.
    for (int row = rows - 1; row >= 0; --row) {
        for (int coin = 0; coin < widest - row; ++coin) {
            // Centres the row. With 5 at the widest, row 1 has 4 coins, at -48, -16, 16 and 48,
            // and sits 19 higher than row 0.
            const Vec2 place((coin - (widest - row - 1) / 2.0f) * 32, -row * 19.0f);
            AddCoin(svg, base + place + scatter.In({Vec2(-4), Vec2(8)}), 22, scatter.Between(0, 70));
        }
    }
}

void AddIngot(Svg& svg, Vec2 center)
{
    svg.Placed(center, 1, 0, [&] {
        // The whole bar is painted as the front first. The lighter top face then covers the part
        // above y = -10, and the star sits on what remains.
        Edged(svg, "M-44,20L-36,-10 -26,-22H26L36,-10 44,20Z",
              svg.Linear({-40, -10}, {40, 30}, {gold.bright, gold.mid, gold.dark}), gold, 5);
        svg.Fill("M-36,-10L-26,-22H26L36,-10Z", gold.bright);
        svg.Fill(PathOf(StarPolygon({0, 6}, 10, 4.5f, 5)), gold.dark.WithAlpha(0.7f));
    });
}

void AddNote(Svg& svg, Vec2 center, float scale, float degrees)
{
    svg.Placed(center, scale, degrees, [&] {
        Edged(svg, "M-84,-46H84V46H-84Z",
              svg.Linear({-84, -46}, {84, 46}, {banknote.mid.Lighter(0.35f), banknote.mid.Darker(0.15f)}), banknote, 9);
        // The inner frame bends inwards at the corners, and the portrait's place is taken by a
        // disc with a sparkle.
        svg.Stroke("M-60,-35H60Q61,-23 73,-22V22Q61,23 60,35H-60Q-61,23 -73,22V-22Q-61,-23 -60,-35Z",
                   banknote.dark.WithAlpha(0.6f), 4);
        svg.Circle({0, 0}, 27, banknote.dark);
        AddSparkle(svg, {0, 0}, 23, banknote.bright);
        svg.Mirrored([&] { svg.Circle({50, 0}, 7, banknote.dark.WithAlpha(0.6f)); });
    });
}

void AddBundle(Svg& svg, Vec2 center, float scale = 1)
{
    svg.Placed(center, scale, 0, [&] {
        Edged(svg, "M-58,-4L-44,-30H44L58,-4V22H-58Z", banknote.mid.Darker(0.22f), banknote, 5);
        // The top face ends at y = -4, where the front begins. The paper band below changes tone
        // at the same height, so it seems to fold over the edge.
        svg.Fill("M-58,-4L-44,-30H44L58,-4Z", banknote.mid.Lighter(0.25f));
        svg.Stroke("M-47,-9L-39,-25H39L47,-9Z", banknote.dark.WithAlpha(0.5f), 2);
        // Three lines across the front stand for the edges of the stacked notes.
        svg.Stroke("M-56,3H56M-56,10H56M-56,16H56", banknote.bright.WithAlpha(0.55f), 2);
        svg.Fill("M-13,-4L-10,-30H10L13,-4Z", Rgb(0xFFF6DA));
        svg.Fill("M-13,-4H13V22H-13Z", Rgb(0xE5CF9A));
    });
}

void AddVault(Svg& svg)
{
    svg.Box({{-93, -118}, {186, 206}}, navy, 22);
    // Four units smaller on each side than the box behind it, which leaves a dark frame.
    svg.Box({{-89, -114}, {178, 198}}, svg.Linear({-89, -114}, {89, 84}, {steel.bright, steel.mid, steel.dark}), 18);
    svg.Placed({0, -28}, 0.72f, 0, [&] {
        AddDisc(svg, metal::silver);
        // Six spokes, 60 degrees apart, turned by 15 so that none stands upright. The coin is
        // drawn after them and hides where they meet.
        for (int spoke = 0; spoke < 6; ++spoke) {
            svg.Placed({0, 0}, 1, spoke * 60.0f + 15, [&] {
                svg.Stroke("M0,0V-56", steel.dark, 10);
                svg.Circle({0, -56}, 11, steel.dark);
                svg.Circle({0, -56}, 7, gold.mid);
            });
        }
        AddCoin(svg, {0, 0}, 28);
    });
}

void AddGlints(Svg& svg, int count)
{
    // One place for each size of pile, so the count must not go above four. The sparkles shrink by
    // 3 each: 20, 17, 14 and 11.
    static constexpr Vec2 places[] = {{-88, -48}, {96, -70}, {126, 6}, {-128, 4}};
    for (int glint = 0; glint < count; ++glint)
        AddSparkle(svg, places[glint], 20 - 3.0f * glint);
}

enum class Cup { Handled, Orb, Salver, Urn, Spire };

// Within 200 by 240 round the origin.
void AddCup(Svg& svg, Cup cup, const Palette& metal, Color enamel, std::string_view emblem)
{
    // One gradient for the whole cup, so that the shine lines up across the parts.
    const Paint polish = svg.Linear({-62, 0}, {62, 0}, {metal.mid, metal.bright, metal.mid, metal.mid, metal.dark});
    const auto part = [&](std::string_view path) { Edged(svg, path, polish, metal); };
    // Two strokes along one line, 16 and 10 wide, leave a dark rim of 3 on either side. Handles go
    // before the bowl, which hides their ends.
    const auto handles = [&](std::string_view path) {
        svg.Mirrored([&] {
            svg.Stroke(path, metal.dark.Darker(0.45f), 16);
            svg.Stroke(path, svg.Vertical(-100, 0, {metal.bright, metal.mid, metal.dark}), 10);
        });
    };
    // The emblem's place and size unless a cup below sets its own. Handled keeps both, and Urn
    // changes only the place.
    Vec2 seal{0, -52};
    float sealRadius = 30;
    // Every foot ends at y = 76, where the shared plinth starts. A new cup has to end there too,
    // or it will float or sink.
    switch (cup) {
    case Cup::Handled:
        handles("M54,-84H90Q94,-28 36,-12");
        part("M-10,6H10L8,44Q12,60 36,64V76H-36V64Q-12,60 -8,44Z");
        part("M-60,-100H60Q64,6 0,18Q-64,6 -60,-100Z");
        part("M-66,-112H66V-99H-66ZM-19,24H19V34H-19Z");
        break;
    case Cup::Orb:
        part("M-8,20H8V50Q14,62 38,66V76H-38V66Q-14,62 -8,50Z");
        part("M-62,-104C-112,-40 -62,30 0,30C62,30 112,-40 62,-104C86,-42 50,10 0,10C-50,10 -86,-42 -62,-104Z");
        seal = {0, -52};
        sealRadius = 50;
        break;
    case Cup::Salver:
        part("M-36,76L-20,40H20L36,76Z");
        // Twenty shallow points, from radius 80 to 90, make the scalloped rim of the plate.
        part(PathOf(StarPolygon({0, -26}, 90, 80, 20)));
        svg.Ring({0, -26}, 68, metal.dark.WithAlpha(0.6f), 3);
        seal = {0, -26};
        sealRadius = 54;
        break;
    case Cup::Urn:
        handles("M34,-70Q78,-108 76,-58Q72,-26 36,0");
        part("M-30,-78H30Q26,-66 48,-50Q56,4 10,40Q8,60 32,66V76H-32V66Q-8,60 -10,40Q-56,4 -48,-50Q-26,-66 -30,-78Z");
        part("M-36,-78Q-28,-98 -6,-102L-9,-111 0,-120 9,-111 6,-102Q28,-98 36,-78Z");
        seal = {0, -24};
        break;
    case Cup::Spire:
        part("M-20,76L-62,-70 -30,-48 0,20 30,-48 62,-70 20,76Z");
        // Painted over the outer points from the line before, so those seem to stand behind it.
        part("M-16,76L-34,-66 0,-120 34,-66 16,76Z");
        seal = {0, -46};
        sealRadius = 34;
        break;
    }
    // Three circles on top of each other: a dark ring 2.5 wide, a bright one 3.5 wide, then the
    // enamel.
    svg.Circle(seal, sealRadius + 6, metal.dark.Darker(0.45f));
    svg.Circle(seal, sealRadius + 3.5f, metal.bright);
    // The glow's centre is up and to the left by a third of the radius, which makes the enamel
    // look domed. For a radius of 30 that is 10 each way.
    svg.Circle(seal, sealRadius,
               svg.Radial(seal - sealRadius / 3, sealRadius * 1.5f, {enamel.Lighter(0.2f), enamel.Darker(0.4f)}));
    svg.Emblem(emblem, seal, sealRadius * 1.45f, MetalInks(metal));
    // Drawn after the cup, so its edge closes the joint with the foot.
    Edged(svg, "M-48,76H48L54,106H62V118H-62V106H-54Z", svg.Vertical(76, 118, {steel.mid, steel.dark}), steel);
    svg.Box({{-28, 86}, {56, 16}}, polish, 3);
    AddSparkle(svg, {-44, -88}, 17);
}

void AddXpBadge(Svg& svg, const Palette& field, const Palette& rim, std::string_view text = "XP")
{
    AddBadge(svg, Shape::Hexagon, {0, 0}, 92, field, rim, Pattern::Chevrons);
    // As large as the badge holds, since the icon is often shown beside a figure no taller than a line of text.
    svg.Text(text, {0, 0}, {.height = 88, .maxWidth = 136, .border = field.dark, .isSlanted = true});
}

// The leagues go up in fives. Each five has its own shape and metal, and gains an ornament with every step.
std::optional<std::string> DrawLeague(const std::string& number)
{
    struct Division {
        Shape shape;
        Palette rim, field;
        Pattern pattern;
    };
    static constexpr Division divisions[] = {
        {Shape::Round, metal::bronze, {0x0F3512, 0x2E8B3A, 0}, Pattern::Stripes},
        {Shape::Shield, metal::silver, {0x0B2A5C, 0x1F74D6, 0}, Pattern::Chevrons},
        {Shape::Hexagon, gold, {0x4A0A18, 0xC2233A, 0}, Pattern::Rays},
        {Shape::Kite, metal::ice, {0x04202E, 0x0B6683, 0}, Pattern::Facets},
        {Shape::Diamond, metal::amethyst, {0x1B0850, 0x6A2FE0, 0}, Pattern::Facets},
    };
    // Five steps in each of five divisions give the levels 0 to 24.
    constexpr int steps = 5;
    // Text that isn't a number becomes -1, and so fails the range check like any other bad level.
    const int level = ParseInt(number).value_or(-1);
    if (level < 0 || level >= steps * Count(divisions))
        return std::nullopt;

    // Level 13 is in division 13 / 5 = 2, the gold hexagon, at step 13 % 5 = 3. It gets wings, a
    // crown and four stars, and reads 14, since players count from 1.
    const Division& division = divisions[level / steps];
    const int step = level % steps;
    return Square(1, [&](Svg& svg) {
        const Inks inks = MetalInks(division.rim);
        // This burst and the ornaments that follow go before the badge, so that they stick out
        // from behind it.
        if (step == 4)
            svg.Fill(PathOf(StarPolygon({0, 2}, 124, 96, 20)),
                     svg.Radial({0, 4}, 124, {division.rim.bright, division.rim.bright, division.rim.dark}));
        if (step == 1)
            svg.Emblem("crossed-bats", {0, 6}, 232, inks);
        if (step == 2)
            svg.Emblem("laurel", {0, 2}, 232, inks);
        if (step >= 3)
            svg.Placed({0, 18}, Vec2(1, 1.3f), 0, [&] { svg.Emblem("wings", {0, 0}, 240, inks); });
        // The first step has nothing behind it and fills the space. Later ones shrink to leave
        // room for the ornaments.
        AddBadge(svg, division.shape, {0, 6}, step == 0 ? 96 : 80, division.field, division.rim, division.pattern);
        svg.Text(std::to_string(level + 1), {0, 2},
                 {.height = 70, .maxWidth = 80, .bottomColor = division.rim.mid, .border = division.field.dark});
        // In front of the badge, unlike the other ornaments, and larger on the last step.
        if (step >= 3)
            svg.Emblem("crown", {0, -88}, step == 4 ? 72 : 56, MetalInks(gold));
        // One star more than the step, so even the first step has one. The outer ones rise along
        // an arc: at step 2 they stand at x = -33, 0 and 33 and at y = 88, 92 and 88.
        for (int star = 0; star <= step; ++star) {
            const float offset = star - step / 2.0f;
            AddStar(svg, {offset * 33, 92 - offset * offset * 4}, 17, gold);
        }
    });
}

std::optional<std::string> DrawTrophy(const std::string& id)
{
    struct Plain {
        std::string_view id;
        Palette metal;
    };
    static constexpr Plain plainCups[] = {{"gold", gold}, {"silver", metal::silver}, {"bronze", metal::bronze}};
    // The plain cups are looked up first, so a competition with one of these ids would never be
    // reached.
    if (const Plain* plain = FindById(plainCups, id))
        return Square(1, [&](Svg& svg) { AddCup(svg, Cup::Handled, plain->metal, plain->metal.dark, "star"); });

    const Competition* competition = FindCompetition(id);
    if (!competition)
        return std::nullopt;
    // In the order of Shape.
    static constexpr Cup cups[] = {Cup::Salver, Cup::Orb, Cup::Spire, Cup::Urn, Cup::Handled, Cup::Spire, Cup::Urn};
    // The table of cups is indexed by the competition's shape, so a value added to Shape needs an
    // entry at the same position. Some cups stand for two shapes.
    return Square(1, [&](Svg& svg) {
        AddCup(svg, cups[static_cast<int>(competition->shape)], MetalFor(competition->palette),
               competition->palette.mid, competition->emblem);
    });
}

void AddMedal(Svg& svg, const Palette& metal, std::string_view place)
{
    // The ribbon goes first, so that the disc hides where its two halves cross.
    svg.Mirrored([&] {
        Edged(svg, "M24,-120H78L22,-20 -24,-40Z", Rgb(0x2F6BE6), steel);
        svg.Fill("M43,-120H59L6,-28 -8,-34Z", White());
    });
    svg.Placed({0, 36}, 0.88f, 0, [&] {
        AddDisc(svg, metal);
        svg.Text(place, {-3, 0}, {.height = 88, .color = metal.bright, .border = metal.dark.Darker(0.35f)});
    });
}

void AddContract(Svg& svg)
{
    Edged(svg, "M-78,-108H40L78,-70V108H-78Z", svg.Vertical(-108, 108, {White(), Rgb(0xD3DCEA)}), steel, 10);
    // The page's outline already cuts this corner off. The triangle puts it back as a fold.
    svg.Fill("M40,-108V-70H78Z", steel.bright);
    svg.Stroke("M-50,-66H10M-50,-34H50M-50,-4H50", steel.bright, 11);
    svg.Stroke("M-54,68Q-34,18 -32,50Q-32,84 -14,54Q-8,72 6,60", Rgb(0x2F6BE6), 7);
    // The wax seal covers the end of the signature's side of the page, so it has to come after the
    // text.
    svg.Fill(PathOf(StarPolygon({52, 70}, 42, 34, 12)), leather);
    AddStar(svg, {52, 71}, 20, gold);
}

// A picture that is the only one of its kind.
struct Single {
    std::string_view id;
    // A plain function pointer is enough because the lambdas in the tables capture nothing. That
    // also lets the tables be constants.
    void (*draw)(Svg& svg);
};

// The id is what follows the prefix that AddPrizes gives to the table.
constexpr Single icons[] = {
    {"star_gold",
     [](Svg& svg) {
         AddStar(svg, {0, 10}, 118, gold);
     }},
    {"star_silver",
     [](Svg& svg) {
         AddStar(svg, {0, 10}, 118, metal::silver);
     }},
    {"star_bronze",
     [](Svg& svg) {
         AddStar(svg, {0, 10}, 118, metal::bronze);
     }},
    {"star_luminar",
     [](Svg& svg) {
         AddStar(svg, {0, 10}, 118, metal::amethyst);
     }},
    {"star_empty",
     [](Svg& svg) {
         // Has an outline where the other stars have a body: the fill hides the inner half of the
         // 22 wide stroke, which leaves 11.
         const std::string star = PathOf(StarPolygon({0, 10}, 118, 59, 5));
         svg.Stroke(star, steel.mid, 22);
         svg.Fill(star, navy);
     }},
    {"medal_1", [](Svg& svg) { AddMedal(svg, gold, "1"); }},
    {"medal_2", [](Svg& svg) { AddMedal(svg, metal::silver, "2"); }},
    {"medal_3", [](Svg& svg) { AddMedal(svg, metal::bronze, "3"); }},
    {"gift",
     [](Svg& svg) {
         svg.Emblem("gift", {0, 0}, 232, BoldInks(Rgb(0xFF5468), gold.mid, Rgb(0x45091B)));
     }},
    {"contract", AddContract},
    {"shard",
     [](Svg& svg) {
         // The outline and middle tone come first. The two facets over them meet at (8, -20), the
         // crystal's front corner, and share its corner points, so a point has to be moved in each
         // path that uses it.
         Edged(svg, "M18,-118L74,-36 44,78 -22,118 -74,26 -48,-62Z", metal::ice.mid, metal::ice, 12);
         svg.Fill("M18,-118L8,-20 -74,26 -48,-62Z", White(0.7f));
         svg.Fill("M74,-36L44,78 -22,118 8,-20Z", metal::ice.dark.WithAlpha(0.65f));
         AddSparkle(svg, {66, -78}, 36);
     }},
};

constexpr Single upgradeIcons[] = {
    {"ability_icon_energy",
     [](Svg& svg) {
         AddBadge(svg, Shape::Round, {0, 0}, 120, {0x0F3512, 0x3A9F2A, 0}, metal::silver, Pattern::Rays);
         svg.Emblem("bolt", {0, 0}, 170, BoldInks(Rgb(0xFFE95C), White(), navy));
     }},
};

constexpr Single effects[] = {
    {"glow",
     [](Svg& svg) {
         AddGlow(svg, {0, 0}, 126, White());
     }},
    {"sparkle",
     [](Svg& svg) {
         AddGlow(svg, {0, 0}, 80, White(0.7f));
         AddSparkle(svg, {0, 0}, 126);
     }},
    {"rays",
     [](Svg& svg) {
         // The rays are gathered into one path and filled once, so a single gradient fades them
         // all from the centre.
         std::string rays;
         for (int ray = 0; ray < 16; ++ray) {
             // Sixteen rays, 22.5 degrees apart, alternate between wide and narrow. Ray 0 spans
             // -6.5 to 6.5 degrees and ray 1 spans 19.5 to 25.5, so there is a gap of 13 between
             // them.
             const float angle = ray * 22.5f, spread = ray % 2 ? 3 : 6.5f;
             rays += PathOf({{0, 0}, Polar({0, 0}, 128, angle - spread), Polar({0, 0}, 128, angle + spread)});
         }
         svg.Fill(rays, svg.Radial({0, 0}, 126, {White(), White(0.45f), White(0)}));
     }},
};

// The gold and cash piles share this canvas and range check, and differ only in the function
// passed in.
std::optional<std::string> DrawPile(void (*addPile)(Svg&, int), const std::string& number)
{
    // Text that isn't a number becomes 0 and is refused along with the other sizes outside 1 to 4.
    const int size = ParseInt(number).value_or(0);
    if (size < 1 || size > 4)
        return std::nullopt;
    // Wider than high, since the piles spread sideways. The origin is moved to its middle.
    Svg svg({320, 256});
    svg.Placed({160, 128}, 1, 0, [&] { addPile(svg, size); });
    return svg.Finish();
}

std::optional<std::string> DrawCurrency(const std::string& currency)
{
    // Set from inside the callback, which Square has run by the time it returns. For an unknown
    // currency the empty picture is thrown away.
    bool isKnown = false;
    std::string icon = Square(1.26f, [&](Svg& svg) { isKnown = AddCurrencyIcon(svg, currency); });
    return isKnown ? std::optional(std::move(icon)) : std::nullopt;
}

std::string DrawWordmark()
{
    // Upright and 100 high; the whole word is then slanted.
    static constexpr std::pair<const char*, float> letters[] = {
        {"M0,0H22V80H48V100H0Z", 48},
        {"M0,0H22V76Q22,81 29,81Q36,81 36,76V0H58V78Q58,101 29,101Q0,101 0,78Z", 58},
        {"M0,100V0H26L40,54 54,0H80V100H60V44L47,92H33L20,44V100Z", 80},
        {"M0,0H22V100H0Z", 22},
        {"M0,100V0H22L42,52V0H62V100H41L20,46V100Z", 62},
        {"M-3,100L17,0H45L65,100H43L40,82H22L19,100ZM25,64H37L31,28Z", 62},
        {"M0,100V0H32Q58,0 58,24V36Q58,50 47,55L61,100H38L27,60H22V100ZM22,42H29Q36,42 36,36V25Q36,19 29,19H22Z", 60},
        {"M56,30H35V24Q35,18 28,18Q22,18 22,25Q22,32 36,42Q57,56 57,75Q57,101 28,101Q0,101 0,77V68H21V76Q21,82 28,82"
         "Q35,82 35,75Q35,68 21,58Q0,44 0,25Q0,-1 28,-1Q56,-1 56,23Z",
         57},
    };
    // Added after each letter's own width, which is the second value of its pair. L and the gap
    // move the pen to 56, so the next letter starts at 346 + 56 * 1.62, about 437.
    constexpr float gap = 8;
    constexpr Color lime = Rgb(0xB6F23C);

    Svg svg({1200, 300});
    AddGameMark(svg, {146, 150}, 288);
    svg.Fill("M296,240H1140L290,266Z", svg.Linear({290, 0}, {1140, 0}, {lime, lime, lime.WithAlpha(0)}));
    // Walks through the letters and lets the callback paint each at its place, so both passes
    // below line up. The word ends near x = 346 + 505 * 1.62 = 1164 before slanting, which leaves
    // little of the 1200 for longer text.
    const auto word = [&](const std::function<void(const char*)>& draw) {
        svg.Slanted([&] {
            float pen = 0;
            for (const auto& letter : letters) {
                svg.Placed({346 + pen * 1.62f, 56}, 1.62f, 0, [&] { draw(letter.first); });
                pen += letter.second + gap;
            }
        });
    };
    const Paint face = svg.Vertical(20, 100, {White(), White(), Rgb(0x9CCBFF)});
    // All outlines go before all faces. An outline reaches 7 beyond its letter and the gap is only
    // 8, so in a single pass one letter's outline would run into the previous letter's and crowd
    // its face.
    word([&](const char* path) { svg.Placed({1, 2}, 1, 0, [&] { svg.Stroke(path, navy, 14); }); });
    word([&](const char* path) { svg.Fill(path, face); });
    AddSparkle(svg, {1150, 56}, 40, gold.mid);
    return svg.Finish();
}

} // namespace

// The size chooses the scene: loose coins, a sack, a chest, or for anything else a vault. DrawPile
// only lets 1 to 4 through, and AddGlints relies on that range.
void AddGoldPile(Svg& svg, int size)
{
    // The shadow widens with the pile, from 106 either way at size 1 to 148 at size 4.
    svg.Ellipse({0, 98}, {92 + 14.0f * size, 16}, Black(0.28f));
    if (size == 1) {
        AddCoinStack(svg, {8, 52}, 8);
        AddCoinStack(svg, {-60, 78}, 5);
        AddCoin(svg, {52, 50}, 52, 12);
    } else if (size == 2) {
        const Paint cloth = svg.Radial({-26, 0}, 130, {Rgb(0xB0489C), Rgb(0x4F1560)});
        // Coins before cloth: the sack hides the lower part of the heap, so that it seems to be
        // inside.
        AddCoinHeap(svg, {0, -72}, 3, 2);
        Edged(svg, "M-34,-34L-62,-70Q0,-50 62,-70L34,-34Q92,10 84,66Q78,98 0,98Q-78,98 -84,66Q-92,10 -34,-34Z", cloth,
              steel);
        svg.Stroke("M-38,-34Q0,-24 38,-34M24,-30Q46,-20 48,2", gold.mid, 8);
        AddCoin(svg, {-4, 36}, 36);
        AddCoinStack(svg, {-94, 92}, 3);
        AddCoinStack(svg, {90, 92}, 5);
    } else if (size == 3) {
        // The chest is built from the back: lid, lid trim, coins, then the front panel, which
        // hides the foot of the heap.
        Edged(svg, "M-92,0L-100,-74Q-98,-104 -66,-104H66Q98,-104 100,-74L92,0Z", timber.dark, timber);
        svg.Stroke("M-88,0L-95,-74Q-93,-99 -66,-99H66Q93,-99 95,-74L88,0", gold.mid, 9);
        AddCoinHeap(svg, {0, -4}, 5, 4);
        Edged(svg, "M-100,4H100L92,98H-92Z", svg.Vertical(0, 98, {timber.bright, timber.mid}), timber);
        svg.Stroke("M-94,38H94M-92,68H92", timber.dark.WithAlpha(0.5f), 3);
        svg.Stroke("M-96,8H96L89,94H-89Z", Foil(svg, gold, {-96, 0}, {96, 94}), 11);
        Edged(svg, "M-19,8H19V42L0,56 -19,42Z", gold.mid, gold, 4);
        svg.Stroke("M0,25V38", timber.dark, 8);
        AddCoinStack(svg, {-112, 98}, 3);
        AddCoin(svg, {112, 80}, 28, 20);
    } else {
        AddVault(svg);
        AddCoinStack(svg, {-112, 72}, 8);
        AddCoinStack(svg, {112, 72}, 6);
        // The lower three come first and the upper two rest on them, covering their top edges.
        for (const Vec2 place : {Vec2(-90, 90), {0, 90}, {90, 90}, {-45, 52}, {45, 52}})
            AddIngot(svg, place);
    }
    AddGlints(svg, size);
}

// Follows the same sizes as AddGoldPile: notes, a stack, an open case, or for anything else a
// vault.
void AddCashPile(Svg& svg, int size)
{
    svg.Ellipse({0, 98}, {92 + 14.0f * size, 16}, Black(0.28f));
    if (size == 1) {
        AddNote(svg, {-26, -8}, 0.85f, -58);
        AddNote(svg, {22, -8}, 0.85f, -118);
        AddBundle(svg, {0, 62}, 1.5f);
    } else if (size == 2) {
        // Listed from the floor up, so that each layer overlaps the one below. The places are a
        // few units off from each other to look stacked by hand.
        for (const Vec2 place : {Vec2(-66, 74), {66, 74}, {-62, 42}, {68, 42}, {-64, 10}, {62, 10}, {0, -24}, {4, -56}})
            AddBundle(svg, place, 1.12f);
    } else if (size == 3) {
        // Handle, lid and dark lining come first, then the bundles, and last the front of the
        // case, which hides their lower part.
        svg.Stroke("M-30,-92V-112H30V-92", steel.bright, 10);
        Edged(svg, "M-108,-92H108V20H-108Z", steel.mid, steel, 12);
        svg.Box({{-98, -82}, {196, 100}}, steel.dark, 6);
        for (const Vec2 place : {Vec2(-54, 22), {54, 22}, {-52, -4}, {52, -4}, {0, -32}})
            AddBundle(svg, place, 0.92f);
        Edged(svg, "M-122,36H122V96H-122Z",
              svg.Vertical(36, 96, {metal::silver.bright, metal::silver.mid, metal::silver.dark}), steel, 10);
        svg.Mirrored([&] { Edged(svg, "M56,36H82V62H56Z", gold.mid, gold, 4); });
    } else {
        AddVault(svg);
        for (const Vec2 place :
             {Vec2(-100, 92), {100, 92}, {0, 94}, {-102, 68}, {102, 68}, {2, 70}, {-98, 44}, {100, 44}, {-102, 20}})
            AddBundle(svg, place, 0.86f);
    }
    AddGlints(svg, size);
}

// Paints round the current origin and tells whether the currency is known. For an unknown one it
// draws nothing, and DrawCurrency turns the answer into no picture.
bool AddCurrencyIcon(Svg& svg, std::string_view currency)
{
    // Static, so that the lambdas below can pass these by reference without capturing them. A
    // capture would stop them from converting to the function pointer in Single.
    static constexpr Palette blue{0x0B2A5C, 0x2F9BFF, 0}, indigo{0x1B1450, 0x5B4CE0, 0};
    static constexpr Single currencies[] = {
        {"gd",
         [](Svg& svg) {
             AddCoin(svg, {0, 0}, 98);
         }},
        {"cr",
         [](Svg& svg) {
             AddNote(svg, {0, -16}, 0.96f, -26);
             AddNote(svg, {2, 24}, 1.02f, -8);
         }},
        {"xp", [](Svg& svg) { AddXpBadge(svg, blue, metal::silver); }},
        {"level", [](Svg& svg) { AddXpBadge(svg, blue, gold, "LV"); }},
        {"metaxp", [](Svg& svg) { AddXpBadge(svg, indigo, metal::silver); }},
        {"matchxp",
         [](Svg& svg) {
             AddXpBadge(svg, {0x0F3512, 0x3A9F2A, 0}, metal::silver);
         }},
        {"questxp",
         [](Svg& svg) {
             AddXpBadge(svg, {0x2A0E52, 0xA23FE8, 0}, gold);
         }},
        {"mr",
         [](Svg& svg) {
             svg.Emblem("bolt", {0, -2}, 182, BoldInks(Rgb(0xFFE04A), White(), Rgb(0x6B3405)));
         }},
        {"rm",
         [](Svg& svg) {
             AddDisc(svg, metal::silver);
             svg.Emblem("crown", {0, 0}, 104, MetalInks(metal::silver));
         }},
        {"trophies",
         [](Svg& svg) {
             svg.Emblem("trophy", {0, -2}, 192, MetalInks(gold));
         }},
        {"ee",
         [](Svg& svg) {
             svg.Emblem("gem", {0, -6}, 190, MetalInks(metal::ice));
         }},
        {"ec",
         [](Svg& svg) {
             svg.Emblem("ticket", {0, 0}, 178, BoldInks(Rgb(0xFF5FA2), White(), Rgb(0x52092F)));
         }},
        {"runspoints",
         [](Svg& svg) {
             svg.Emblem("bat", {0, 0}, 186, BoldInks(Rgb(0xF5D9A0), leather, timber.dark));
         }},
        {"none", [](Svg& svg) { AddDisc(svg, steel); }},
    };
    const Single* icon = FindById(currencies, currency);
    if (icon)
        icon->draw(svg);
    return icon != nullptr;
}

void AddGameMark(Svg& svg, Vec2 center, float size)
{
    // The mark is drawn for a size of 100. Its longest tips reach 48 from the centre, so it spans
    // 96 of that, plus a thin edge.
    svg.Placed(center, size / 100, 0, [&] {
        // The shorter star, turned by 45 degrees, goes first and shows between the points of the
        // upright one.
        for (const auto& [reach, degrees] : {std::pair(42.0f, 45.0f), {48.0f, 0.0f}}) {
            const Polygon star = StarPolygon({0, 0}, reach, 23, 4, degrees);
            Edged(svg, PathOf(star), degrees > 0 ? Rgb(0xF58F0C) : gold.mid, gold, 3.5f);
            // Tips are at the even places and the inner corners between them. Lighting the
            // triangle from each tip to the next corner brightens half of each point, which gives
            // it a ridge.
            for (size_t tip = 0; tip < star.size(); tip += 2)
                svg.Fill(PathOf({{0, 0}, star[tip], star[tip + 1]}), gold.bright.WithAlpha(0.65f));
        }
        svg.Circle({0, 0}, 25, navy);
        svg.Circle({0, 0}, 23, gold.bright);
        svg.Emblem("ball", {0, 0}, 46, {.accent = leather});
    });
}

// Connects the catalogue's names to the functions above. A table adds its ids to the prefix, while
// a family hands the rest of the name to its function, so that "TrophyRanks/Trophy13" asks
// DrawLeague for "13".
void AddPrizes()
{
    const auto drawSingle = [](const Single& single) { return Square(1, single.draw); };
    AddTable("Icons/", icons, drawSingle);
    AddTable("UpgradeIcons/", upgradeIcons, drawSingle);
    AddTable("Effects/", effects, drawSingle);
    AddFamily("Icons/currency_", DrawCurrency);
    AddFamily("Store/gold_", [](const std::string& size) { return DrawPile(AddGoldPile, size); });
    AddFamily("Store/cash_", [](const std::string& size) { return DrawPile(AddCashPile, size); });
    AddFamily("TrophyRanks/Trophy", DrawLeague);
    AddFamily("Trophies/", DrawTrophy);
    AddFamily("Emblems/", [](const std::string& emblem) -> std::optional<std::string> {
        // Checked before a canvas is opened, so that an unknown emblem gives no picture.
        if (!Svg::HasEmblem(emblem))
            return std::nullopt;
        const Inks greys{White(), Rgb(0xCFCFCF), Rgb(0xA8A8A8), Rgb(0x303030), White()};
        return Square(1, [&](Svg& svg) { svg.Emblem(emblem, {0, 0}, 248, greys); });
    });

    // Shared by the game's mark and the welcome news, which therefore look the same.
    const auto drawMark = [] { return Square(1, [](Svg& svg) { AddGameMark(svg, {0, 0}, 250); }); };
    AddSingle(picture::wordmark, DrawWordmark);
    AddSingle(picture::gameMark, drawMark);
    AddSingle(content::picture::welcomeNews, drawMark);
    // The event token reuses the "ec" currency's icon, so a change to that ticket shows in both.
    AddSingle(content::picture::eventToken, [] { return DrawCurrency("ec"); });
}

} // namespace luminars::art
