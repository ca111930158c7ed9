/*
 * Draws foil packets as SVG documents when the picture catalogue asks for a name under "Packs/". A
 * name becomes a Wrapper, either a row of the fixed table or one put together from a competition's
 * theme, and DrawPack turns that into the finished drawing. The drawing is built from back to
 * front, so the order of calls decides what covers what: paper and pattern, device, band, stars
 * and words, light on the foil, then crimps and glints. The helpers for the device draw around (0,
 * 0), and DrawPack moves them into place.
 */
#include "art/pictures/families.h"
#include "engine/base/text.h"

namespace luminars::art {
namespace {

using enum Pattern;
using metal::amethyst;
using metal::bronze;
using metal::gold;
using metal::silver;

constexpr Vec2 packSize{300, 420};
// The paper's glow and its patterns spread from this point, and the device is centred on it, so
// the light seems to come from behind the device.
constexpr Vec2 focus{150, 172};
// The least height of its capitals, a share of the pack's that reads on the smallest pack in a shop or calendar.
constexpr float smallPrint = 24;

// What is shown in the middle of a packet.
enum class Device { Cards, Emblem, Shirt, Badge, Gold, Cash, Tokens };

// The table and CompetitionWrapper fill this by position, so a field that is moved or inserted
// shifts the values after it. `metal` must stay below `trim`, because its default copies a `trim`
// that has to be initialised already.
struct Wrapper {
    std::string id;
    std::string title;
    std::string subtitle;
    Palette paper;
    // The crimped ends, and the band with the title.
    Palette trim;
    Pattern pattern;
    Device device;
    // Empty in the rows whose device is Gold, Cash or Tokens, since AddDevice doesn't read it for
    // those.
    std::string emblem;
    // From 0 to 5. A better pack has more stars, and glitters.
    int stars = 0;
    // Of the cards, emblem or badge.
    Palette metal = trim;
};

// Built on the first call and kept for the rest of the run, so pointers to its rows stay good.
// AddFamily lowers the requested name before the lookup, so an id with a capital letter would
// never be found. If two rows shared an id, the first would win.
const std::vector<Wrapper>& Wrappers()
{
    using enum Device;
    constexpr Palette copper{0x3D1A08, 0xA85A26, 0xFFC794}, slate{0x1B2440, 0x5A6C94, 0xDDE9FF};
    constexpr Palette amber{0x6B3405, 0xF0A01C, 0xFFF0A8}, onyx{0x07070C, 0x2E2A33, 0xFFC53D};
    constexpr Palette crimson{0x3D0616, 0xC91E3C, 0xFFA08A}, violet{0x1B0850, 0x6A2FE0, 0xE9A8FF};
    constexpr Palette blue{0x0A1A52, 0x1F64DC, 0x9CE0FF}, teal{0x052B36, 0x0E9499, 0xA8FFF0};
    constexpr Palette green{0x06290F, 0x1E9444, 0xD0FF8A}, pink{0x45092B, 0xD12A7C, 0xFFC2DD};
    // clang-format off
    static const std::vector<Wrapper> wrappers = {
        {"pack-basic-bronzesilver",  "Players",  "Bronze and silver", copper, silver, Sheen,  Cards,  "helmet", 1, bronze},
        {"pack-basic-silvergold",    "Power",    "Silver and gold", slate,  gold,     Stripes, Cards, "bolt", 2, silver},
        {"pack-store-mega",          "Epic",     "Players",       crimson,  gold,     Facets,  Cards, "flame", 3},
        {"pack-basic-goldpremium",   "Premium",  "Gold players",  onyx,     gold,     Lattice, Cards, "crown", 4},
        {"playerpackgold",           "Gold",     "Players",       amber,    gold,     Facets,  Cards, "star", 3},
        {"playerpackluminar",        "Luminars", "The very best", violet,   gold,     Facets,  Cards, "spark", 5, amethyst},
        {"pack-loan-silver",         "Loan",     "Silver player", teal,     silver,   Chevrons, Cards, "swap", 1},
        {"pack-loan-gold",           "Loan",     "Gold player",   blue,     gold,     Chevrons, Cards, "swap", 3},
        {"pack-loan-luminar",        "Loan",     "Luminar",       violet,   amethyst, Chevrons, Cards, "swap", 5},
        {"pack-loan-keeper-silver",  "Keeper",   "Silver loan",   teal,     silver,   Rings,   Cards, "glove", 1},
        {"pack-loan-keeper-gold",    "Keeper",   "Gold loan",     blue,     gold,     Rings,   Cards, "glove", 3},
        {"pack-basic-trophymatch",   "Match",    "Prize pack",    blue,     silver,   Stripes, Emblem, "stumps", 0, gold},
        {"pack-basic-trophylevelup", "Champion", "Top prize",     violet,   gold,     Confetti, Emblem, "trophy", 4},
        {"pack-basic-gold",          "Gold",     "Coins",         crimson,  gold,     Dots,    Gold,  ""},
        {"pack-cash",                "Cash",     "Club funds",    green,    silver,   Dots,    Cash,  ""},
        {"pack-tokens",              "Tokens",   "For events",    pink,     silver,   Dots,    Tokens, ""},
        {"pack-kit",                 "Kit Bag",  "A new look",    teal,     silver,   Stripes, Shirt, "star"},
        {"pack-gift",                "Gift",     "On the house",  blue,     gold,     Confetti, Emblem, "gift", 0, {0x8A1030, 0xFF5468, 0xFFC9B0}},
        {"pack-training",            "Training", "Player XP",     blue,     silver,   Chevrons, Emblem, "cone", 0, {0x9A3A08, 0xFF8A2E, 0xFFC070}},
        {"s01",                      "Prize",    "",              green,    bronze,   Sheen,   Badge, "ball", 1},
        {"s02",                      "Prize",    "",              copper,   bronze,   Stripes, Badge, "stumps", 2},
        {"s03",                      "Prize",    "",              blue,     silver,   Chevrons, Badge, "crossed-bats", 3},
        {"s04",                      "Prize",    "",              amber,    gold,     Lattice, Badge, "helmet", 4},
        {"s05",                      "Super",    "",              violet,   gold,     Stars,   Badge, "crown", 5},
    };
    // clang-format on
    return wrappers;
}

// A competition's own pack is "pack-<id>", and a season's prizes are "pack-bp-<kind>-<id>".
std::optional<Wrapper> CompetitionWrapper(const std::string& id)
{
    // What the name alone decides about a competition's pack. The paper, pattern and emblem come
    // from the competition itself.
    struct Kind {
        std::string_view id;
        const char* title;
        Palette metal;
        Device device;
        int stars;
    };
    // Chosen by the number of words, not by its id, which is why the id is empty and it stands
    // outside `prizes`.
    static constexpr Kind teams{"", "Teams", gold, Device::Badge, 0};
    static constexpr Kind prizes[] = {
        {"basic", "Player", silver, Device::Cards, 1},   {"80", "Star", gold, Device::Cards, 3},
        {"90", "Superstar", amethyst, Device::Cards, 5}, {"kit", "Kit", silver, Device::Shirt, 0},
        {"logo", "Logo", silver, Device::Badge, 0},
    };
    // "pack-bp-90-cup" gives four words: "90" selects the Superstar row and "cup" is the
    // competition. "pack-cup" gives two and selects `teams`. An id that itself holds a hyphen
    // makes a different number of words, so it can't be reached this way.
    const std::vector<std::string> words = Split(id, '-');
    const Kind* kind = words.size() == 2                       ? &teams
                       : words.size() == 4 && words[1] == "bp" ? FindById(prizes, words[2])
                                                               : nullptr;
    // A kind is set only for two or four words, so testing it first also makes words[0] and
    // words.back() valid.
    const Competition* theme = kind && words[0] == "pack" ? FindCompetition(words.back()) : nullptr;
    if (!theme)
        return std::nullopt;
    // `metal` is left out, so the cards or badge take the same metal as the trim.
    return Wrapper{id,
                   kind->title,
                   theme->title + " " + theme->subtitle,
                   theme->palette,
                   kind->metal,
                   theme->pattern,
                   kind->device,
                   theme->emblem,
                   kind->stars};
}

void AddFanOfCards(Svg& svg, const Wrapper& wrapper)
{
    // 108 wide and 140 high, from (-54, -68) to (54, 72). The foil and the inner gradient below
    // use the same limits, so they have to change with it.
    constexpr std::string_view shape = "M-44,-68H44L54,-58V50L0,72 -54,50V-58Z";
    const auto card = [&](Vec2 center, float scale, float degrees, const Palette& metal) {
        svg.Placed(center, scale, degrees, [&] {
            // The outline goes down first and the foil covers its inner half, leaving about 3.5
            // units showing.
            svg.Stroke(shape, metal.dark.Darker(0.6f), 7);
            svg.Fill(shape, Foil(svg, metal, {-54, -68}, {54, 72}));
            // The same shape, shrunk to leave a foil rim. The two factors differ because the card
            // is taller than wide: 54 * 0.14 at the sides and 68 * 0.11 at the top are both about
            // 7.5 units.
            svg.Placed({0, 0}, Vec2(0.86f, 0.89f), 0, [&] {
                svg.Fill(shape, svg.Vertical(-68, 72, {metal.dark, metal.dark.Darker(0.55f)}));
            });
        });
    };
    // The side cards come first so that the front card, which is larger and has the pack's own
    // metal, overlaps them.
    card({-54, 12}, 0.84f, -17, wrapper.trim);
    card({54, 12}, 0.84f, 17, wrapper.trim);
    card({0, 0}, 1.1f, 0, wrapper.metal);
    svg.Emblem(wrapper.emblem, {0, -4}, 84, MetalInks(wrapper.metal));
}

void AddDevice(Svg& svg, const Wrapper& wrapper)
{
    switch (wrapper.device) {
    case Device::Cards:
        return AddFanOfCards(svg, wrapper);
    case Device::Emblem:
        return svg.Emblem(wrapper.emblem, {0, 0}, 160, MetalInks(wrapper.metal));
    case Device::Shirt: {
        const Color sash = wrapper.paper.mid;
        svg.Emblem("shirt", {0, 0}, 168, {White(), wrapper.paper.bright, sash, wrapper.paper.dark, White(), 3});
        // A dark disc behind the emblem keeps the gold readable on the pale shirt.
        svg.Circle({0, 14}, 33, wrapper.paper.dark);
        return svg.Emblem(wrapper.emblem, {0, 14}, 48, MetalInks(gold));
    }
    case Device::Badge:
        // The middle colour of the field is only 35% of the way from the paper's dark to its
        // strong colour, so the badge stands out from the paper.
        AddBadge(svg, Shape::Shield, {0, 2}, 82,
                 {wrapper.paper.dark, Lerp(wrapper.paper.dark, wrapper.paper.mid, 0.35f), wrapper.paper.bright},
                 wrapper.metal, Rays);
        return svg.Emblem(wrapper.emblem, {0, -4}, 104, MetalInks(wrapper.metal));
    case Device::Gold:
        return svg.Placed({0, -4}, 0.8f, 0, [&] { AddGoldPile(svg, 1); });
    case Device::Cash:
        return svg.Placed({0, -4}, 0.8f, 0, [&] { AddCashPile(svg, 1); });
    case Device::Tokens:
        // The second icon is drawn later and overlaps the first.
        svg.Placed({-10, -22}, 0.8f, -16, [&] { AddCurrencyIcon(svg, "ec"); });
        return svg.Placed({6, 18}, 0.9f, 10, [&] { AddCurrencyIcon(svg, "ec"); });
    }
}

// The sealed end of a packet, with its teeth along y = 0.
void AddCrimp(Svg& svg, const Palette& trim)
{
    constexpr int teeth = 22;
    // 22 teeth of 12 make 264, which leaves 18 on both sides of a pack 300 wide. Changing one of
    // these numbers moves the seal off centre unless the others follow.
    constexpr float left = 18, tooth = 12, depth = 32;
    // Starts along the straight edge, from right to left, so that the teeth can be added from left
    // to right and the outline closes at the right side.
    Polygon seal{{left + teeth * tooth, depth}, {left, depth}};
    std::string ribs;
    // Two corners to a tooth, and one more to end the last: 0 to 44, six units apart, from x = 18
    // to 282. Odd corners are the tips at y = 0, and even ones the notches at y = 6. Each tip gets
    // a rib below it, from y = 8 to 27.
    for (int corner = 0; corner <= 2 * teeth; ++corner) {
        const float x = left + corner * tooth / 2;
        seal.push_back({x, corner % 2 ? 0 : 6});
        if (corner % 2)
            ribs += PathOf(RectPolygon({{x - 1.5f, 8}, {3, depth - 13}}));
    }
    svg.Stroke(PathOf(seal), trim.dark.Darker(0.55f), 4);
    svg.Fill(PathOf(seal), Foil(svg, trim, {left, 0}, {packSize.x, 60}));
    svg.Fill(ribs, trim.dark.WithAlpha(0.4f));
}

// A plain pack has no words, for a pack shown as small as an icon, where they could not be read: its paper, device,
// band and stars still tell it from the others.
std::string DrawPack(const Wrapper& wrapper, bool isPlain)
{
    static const Polygon body = {{22, 34},   {278, 34}, {284, 62}, {286, 210}, {284, 358},
                                 {278, 386}, {22, 386}, {16, 358}, {14, 210},  {16, 62}};
    // The box round `body`, whose sides bulge to x = 14 and 286.
    constexpr ui::Rect area{{14, 34}, {272, 352}};
    const Palette& paper = wrapper.paper;
    const Palette& trim = wrapper.trim;
    const Color edge = paper.dark.Darker(0.5f);

    Svg svg(packSize);
    // Must come before the patterns, which are cut to this window.
    svg.SetWindow(body);
    svg.Stroke(PathOf(body), edge, 5);
    svg.Fill(PathOf(body), svg.Radial(focus, 250,
                                      {Lerp(paper.mid, paper.bright, 0.55f), paper.mid,
                                       Lerp(paper.mid, paper.dark, 0.55f), paper.dark}));
    AddPattern(svg, wrapper.pattern, area, focus, paper.bright.WithAlpha(0.18f));
    // Better packs get rays on top of their own pattern.
    if (wrapper.stars >= 3)
        AddPattern(svg, Rays, area, focus, paper.bright.WithAlpha(0.24f));
    if (!isPlain)
        svg.Text("Luminars", {150, 66},
                 {.height = smallPrint, .color = trim.bright, .border = edge, .isSlanted = true});
    svg.Placed(focus, 1, 0, [&] { AddDevice(svg, wrapper); });

    // The band is tilted by 4 degrees, and the title is drawn inside the same placement so that it
    // tilts too.
    svg.Placed({150, 304}, 1, -4, [&] {
        svg.Fill("M-134,-31H136L132,31H-138Z", edge);
        svg.Fill("M-134,-33H136V-28H-134ZM-138,28H132V33H-138Z", Foil(svg, trim, {-138, 0}, {136, 0}));
        if (!isPlain)
            svg.Text(wrapper.title, {0, 0},
                     {.height = 40, .maxWidth = 226, .color = trim.bright, .bottomColor = trim.mid, .isSlanted = true});
    });
    for (int star = 0; star < wrapper.stars; ++star) {
        // Centres the row for odd and even counts: three stars get -1, 0 and 1, four get -1.5 to
        // 1.5.
        const float offset = star - (wrapper.stars - 1) / 2.0f;
        // On a plain pack the stars take the title's place in the band. Their y falls by 2.8 for
        // every 40 to the right, which is the band's slope: three stars stand at (110, 306.8),
        // (150, 304) and (190, 301.2). With words, they stand above the band, or in the subtitle's
        // line if there is none.
        if (isPlain)
            AddStar(svg, {150 + offset * 40, 304 - offset * 2.8f}, 20, gold);
        else if (wrapper.subtitle.empty())
            AddStar(svg, {150 + offset * 36, 363}, 15, trim);
        else
            AddStar(svg, {150 + offset * 29, 266 - offset * 2}, 13, gold);
    }
    // The game's mark stands in the band of a plain pack that has no stars.
    if (isPlain && wrapper.stars == 0)
        AddGameMark(svg, {150, 304}, 62);
    if (!isPlain && !wrapper.subtitle.empty())
        svg.Text(wrapper.subtitle, {150, 363}, {.height = smallPrint, .maxWidth = 236, .border = edge});

    // The light on the foil, which bulges round the cards.
    svg.FillCut({RectPolygon({area.position, {46, area.size.y}})},
                svg.Linear({14, 0}, {60, 0}, {Black(0.25f), White(0.3f), White(0.05f), White(0)}));
    // The right edge darkens from nothing at x = 250 to 0.4 at 286, opposite the bright strip on
    // the left. Both lie over the words and the band, so they are drawn after them.
    svg.FillCut({RectPolygon({{250, 34}, {36, area.size.y}})}, svg.Linear({250, 0}, {286, 0}, {Black(0), Black(0.4f)}));
    // The seal is 32 deep, so it covers y = 5 to 37 and hides the paper's straight end at 34. The
    // other is mirrored and covers 383 to 415, over the end at 386.
    svg.Placed({0, 5}, 1, 0, [&] { AddCrimp(svg, trim); });
    svg.Placed({0, packSize.y - 5}, Vec2(1, -1), 0, [&] { AddCrimp(svg, trim); });
    static constexpr Vec2 glints[] = {{246, 108}, {52, 122}, {256, 240}};
    // Three stars give one glint, five give three, with radii 22, 18 and 14. Fewer than three give
    // none. More than five would run past the end of `glints`.
    for (int glint = 0; glint < wrapper.stars - 2; ++glint)
        AddSparkle(svg, glints[glint], 22 - 4.0f * glint);
    return svg.Finish();
}

} // namespace

void AddPacks()
{
    AddFamily("Packs/", [](const std::string& name) {
        constexpr std::string_view plain = "plain/";
        const bool isPlain = name.starts_with(plain);
        const std::string id = isPlain ? name.substr(plain.size()) : name;
        // The table comes first because some of its ids, such as "pack-cash", have the form of a
        // competition's pack too. A name that neither knows gives no drawing.
        const Wrapper* listed = FindById(Wrappers(), id);
        const std::optional<Wrapper> wrapper = listed ? *listed : CompetitionWrapper(id);
        return wrapper ? std::optional(DrawPack(*wrapper, isPlain)) : std::nullopt;
    });
}

} // namespace luminars::art
