/*
 * Draws the pictures of tournaments, seasons, events and challenge series, and some plain
 * backdrops. AddCompetitions registers the families, and a maker draws when it is called with a
 * member's name. Most pictures come from one table of competitions, built on first use from fixed
 * rows and then one row per event theme. It is never changed afterwards, so the makers' references
 * and the pointers from FindCompetition stay valid. A row is drawn either as a badge, through
 * AddArms, or as a ground, through Scenery.
 */
#include "art/pictures/families.h"
#include "content/event_themes.h"
#include "content/pictures.h"
#include "content/seasons.h"
#include "core/zb_util.h"
#include "engine/base/maths.h"
#include "engine/base/text.h"

namespace luminars::art {
namespace {

using enum Shape;
using enum Pattern;
using enum Skyline;

constexpr Vec2 wideSize{1920, 1080};
constexpr Vec2 posterSize{400, 560};
constexpr Vec2 buttonSize{800, 320};

// Turns an event theme into a row like the handwritten ones. The kind settles the shape, so it
// must be from 0 to 3, and a new kind needs a shape here. The index settles pattern and skyline:
// there are 11 and 13 of them, numbers with no common factor, so the same pair of places comes
// round only after 143 events. Index 12, for example, gives patterns[1], Rings, and skylines[12],
// City.
Competition CompetitionOf(const content::EventTheme& theme, int index)
{
    // By the kind of event, and then in turn.
    static constexpr Shape shapes[] = {Round, Diamond, Hexagon, Shield};
    static constexpr Pattern patterns[] = {Streaks, Rings,    Confetti, Lattice, Rays,   Chevrons,
                                           Streaks, Confetti, Stars,    Rays,    Stripes};
    static constexpr Skyline skylines[] = {Domes, City,  Trees, Domes, Hills, None, Hills,
                                           Palms, Hills, Trees, Palms, City,  City};

    const Color base = ZBUtil::GetColorFromHex(theme.baseColor);
    // The last space splits the name into two lines: "Grand Summer Cup" gives the title "Grand
    // Summer" and the subtitle "Cup". With no space, rfind returns npos, so substr takes the whole
    // name as the title. The subtitle is then empty, and DrawLogo leaves out the ribbon.
    const size_t lastSpace = theme.name.rfind(' ');
    const bool isOneWord = lastSpace == std::string::npos;
    // Spaces in the emblem become hyphens, so "rain cloud" turns into "rain-cloud"; "lightning
    // bolt" is the exception and becomes "bolt". WithAlpha(1) makes the middle shade opaque
    // whatever the scaling did.
    return {theme.id,
            theme.name.substr(0, lastSpace),
            isOneWord ? "" : theme.name.substr(lastSpace + 1),
            theme.emblem == "lightning bolt" ? "bolt" : ReplaceAll(theme.emblem, " ", "-"),
            {base.Darker(0.55f), (base * 1.7f).WithAlpha(1), ZBUtil::GetColorFromHex(theme.accentColor)},
            shapes[static_cast<int>(theme.kind)],
            patterns[index % Count(patterns)],
            skylines[index % Count(skylines)]};
}

// The events are numbered from 0, apart from the fixed rows. Adding a fixed row therefore leaves
// the look of the events alone, whereas putting an event in the middle of EventThemes shifts the
// pattern and skyline of those behind it.
std::vector<Competition> MakeCompetitions()
{
    // clang-format off
    std::vector<Competition> competitions = {
        {"tri15",     "Tri Series", "2015",       "stumps",       {0x07262B, 0x17804F, 0xFFDD36}, Kite,    Chevrons, Trees},
        {"wc15",      "World",      "2015",       "globe",        {0x062838, 0x128CA3, 0xB5F5FF}, Round,   Rings,    Hills},
        {"asia15",    "Asia",       "2015",       "lotus",        {0x3A0714, 0xC2231F, 0xFFB347}, Diamond, Lattice,  Domes},
        {"ipl15",     "NPL",        "2015",       "helmet",       {0x0A1D52, 0x1B66C9, 0xFFB066}, Hexagon, Dots,     City},
        {"ipl16",     "NPL",        "Premier",    "comet",        {0x062A33, 0x0B8576, 0x7CFFD9}, Hexagon, Dots,     Domes},
        {"bbl16",     "Aussie Bash", "2016",      "sun",          {0x3A1205, 0xD9560F, 0xFFD25E}, Shield,  Waves,    Palms},
        {"wobl16",    "Aussie Bash", "Women",     "star",         {0x3A0A2E, 0xC2288A, 0xFFC2E8}, Shield,  Waves,    Palms},
        {"wc19",      "World",      "2019",       "trophy",       {0x24104F, 0xA3176B, 0xFFD766}, Banner,  Rings,    City},
        {"t2",        "World",      "T2",         "bolt",         {0x14161F, 0x4A5578, 0xE4F55A}, Octagon, Streaks,  City},
        {"wt202016",  "World T20",  "2016",       "flame",        {0x1B0F4A, 0x4B3CC4, 0xA8C4FF}, Kite,    Rays,     Domes},
        {"npl20",     "NPL",        "2020",       "wings",        {0x1F0C45, 0x7A3FC4, 0xFFD766}, Hexagon, Dots,     City},
        {"winter20",  "Winter",     "2020",       "snowflake",    {0x0A2450, 0x1F6CB8, 0xDDF6FF}, Hexagon, Stars,    Hills},
        {"bbl21",     "Aussie",     "Bash",       "wave",         {0x07243A, 0x14809E, 0x7DF3FF}, Round,   Waves,    Palms},
        {"psl21",     "Pakistan",   "League",     "mountain",     {0x062617, 0x1B8A4A, 0xD8F56A}, Diamond, Lattice,  Hills},
        {"spring21",  "Spring",     "Champions",  "blossom",      {0x2E0C26, 0xB83672, 0xFFD1E3}, Octagon, Confetti, Trees},
        {"r2n21",     "Road to",    "the NPL",    "chevrons",     {0x180C3A, 0x6438BC, 0xFFD766}, Kite,    Chevrons, Domes},
        {"npl21",     "NPL",        "Nights",     "floodlight",   {0x081540, 0x1F4FC4, 0xFFB347}, Hexagon, Stars,    City},
        {"hundred",   "Hundred",    "Balls",      "stopwatch",    {0x14061F, 0x8A1C7C, 0x6CFF3A}, Banner,  Streaks,  City},
        {"legends99", "Legends",    "of 99",      "crossed-bats", {0x2B1206, 0x96501A, 0xFFE2A1}, Shield,  Rays,     Trees},
    };
    // clang-format on
    for (int index = 0; const content::EventTheme& theme : content::EventThemes())
        competitions.push_back(CompetitionOf(theme, index++));
    return competitions;
}

const std::vector<Competition>& Competitions()
{
    // Must outlive the call: AddTable captures the rows by reference, so a local vector would
    // leave its makers with a dangling one.
    static const auto competitions = MakeCompetitions();
    return competitions;
}

void AddArms(Svg& svg, const Competition& competition, Vec2 center, float radius)
{
    const Palette& palette = competition.palette;
    AddBadge(svg, competition.shape, center, radius, palette, MetalFor(palette), Rays);
    svg.Emblem(
        competition.emblem, center - Vec2(0, radius * 0.05f), radius * 1.22f,
        BoldInks(palette.bright.Lighter(0.35f), Lerp(palette.bright, Rgb(0xFF6A2E), 0.6f), palette.dark.Darker(0.3f)));
}

std::string DrawCleanLogo(const Competition& competition)
{
    Svg svg(squareSize);
    AddArms(svg, competition, {128, 126}, 116);
    return svg.Finish();
}

std::string DrawLogo(const Competition& competition)
{
    constexpr std::string_view plaque = "M16,158H240L250,184 240,210H16L6,184Z";
    const Palette& palette = competition.palette;
    const Palette& metal = MetalFor(palette);
    const Color edge = palette.dark.Darker(0.55f);

    // Later shapes cover earlier ones, so the order runs from back to front: wings or laurel,
    // arms, ribbon, plaque, title. The ribbon's top, at about 210, meets the plaque's lower edge,
    // where the plaque's border covers it.
    Svg svg(squareSize);
    const bool hasWings = competition.shape == Hexagon || competition.shape == Diamond || competition.shape == Kite;
    if (hasWings)
        svg.Placed({128, 118}, Vec2(1, 1.2f), 0, [&] { svg.Emblem("wings", {0, 0}, 238, MetalInks(metal)); });
    else
        svg.Emblem("laurel", {128, 98}, 226, MetalInks(metal));
    AddArms(svg, competition, {128, 94}, 83);
    if (!competition.subtitle.empty())
        AddRibbon(svg, competition.subtitle, {128, 227}, {184, 33}, palette.bright, edge);
    // Both strokes are centred on the outline, and the fill then hides their inner halves. Of the
    // widths 10 and 6, 5 and 3 remain outside, which shows as 3 of foil with 2 of dark edge round
    // it.
    svg.Stroke(plaque, edge, 10);
    svg.Stroke(plaque, Foil(svg, metal, {0, 150}, {256, 220}), 6);
    svg.Fill(plaque, svg.Vertical(158, 210, {Lerp(palette.dark, palette.mid, 0.3f), edge}));
    svg.Text(competition.title, {128, 184},
             {.height = 35, .maxWidth = 208, .bottomColor = palette.bright.Lighter(0.3f), .isSlanted = true});
    return svg.Finish();
}

auto SceneryOfSize(Vec2 size)
{
    // Captures the size by value, because the drawer is used long after this function has
    // returned.
    return [size](const Competition& competition) {
        return Scenery(size, competition.palette, competition.pattern, competition.skyline);
    };
}

// The name is "<id>/battlepass_<part>_<id>", where the id is that of one running of a season.
std::optional<std::string> DrawSeasonPicture(const std::string& name)
{
    const std::string id = name.substr(0, name.find('/'));
    // An id with a theme is drawn as the competition that the theme's id names; one without is
    // looked up under its own id.
    const content::SeasonTheme* theme = content::FindSeasonTheme(id);
    const Competition* season = FindCompetition(theme ? theme->id : id);
    if (!season)
        return std::nullopt;
    // Asks OfSeason for the path of a part and compares its end, so the naming rule is not
    // repeated here. The slash put before the name makes the match begin at a folder boundary.
    const auto isPart = [&](const char* part) { return content::picture::OfSeason(id, part).ends_with("/" + name); };
    if (isPart("logo"))
        return DrawLogo(*season);
    if (isPart("cleanlogo"))
        return DrawCleanLogo(*season);
    if (isPart("btn"))
        return SceneryOfSize(buttonSize)(*season);
    return isPart("background") ? std::optional(SceneryOfSize(wideSize)(*season)) : std::nullopt;
}

// The challenge series come in groups, each with a colour and a shape. A later one of a group has more stars.
struct SeriesMark {
    std::string_view id;
    const char* emblem;
    Palette field;
    Palette rim;
    Shape shape;
    int stars;
};

constexpr Palette green{0x0B3512, 0x2FA043, 0xE4FFB0}, yellow{0x5C3305, 0xEBA414, 0xFFFBE0};
constexpr Palette cyan{0x06323D, 0x12A3BD, 0xE0FFFB}, purple{0x240C52, 0x8240E0, 0xF2E0FF};
constexpr Palette blue{0x0A1D52, 0x1F64DC, 0xE0F2FF};

constexpr SeriesMark seriesMarks[] = {
    {"g1", "bat", green, metal::bronze, Round, 1},
    {"g2", "stumps", green, metal::bronze, Round, 2},
    {"y1", "glove", yellow, metal::bronze, Banner, 1},
    {"y2", "helmet", yellow, metal::bronze, Banner, 2},
    {"bb1", "target", cyan, metal::silver, Hexagon, 1},
    {"bb2", "comet", cyan, metal::silver, Hexagon, 2},
    {"bb3", "bolt", cyan, metal::silver, Hexagon, 3},
    {"p1", "pennant", purple, metal::silver, Kite, 1},
    {"p2", "flame", purple, metal::silver, Kite, 2},
    {"p3", "rocket", purple, metal::silver, Kite, 3},
    {"b1", "crossed-bats", blue, metal::gold, Shield, 1},
    {"b2", "floodlight", blue, metal::gold, Shield, 2},
    {"b3", "trophy", blue, metal::gold, Shield, 3},
    {"b4", "crown", blue, metal::gold, Shield, 4},
    {"debugsamplelogo", "ball", blue, metal::silver, Octagon, 0},
};

std::string DrawSeriesMark(const SeriesMark& mark)
{
    Svg svg(squareSize);
    AddBadge(svg, mark.shape, {128, 124}, 114, mark.field, mark.rim, Rays);
    svg.Emblem(mark.emblem, {128, 114}, 134, BoldInks(mark.field.bright, Rgb(0xFF5448), mark.field.dark.Darker(0.3f)));
    for (int star = 0; star < mark.stars; ++star) {
        // Spreads the stars evenly about the middle and lifts the outer ones. Three stars have
        // offsets -1, 0 and 1, so they stand at x 78, 128 and 178 and at y 213, 222 and 213. The
        // divisor must stay a float, since an even number of stars needs halves, such as -0.5 and
        // 0.5 for two.
        const float offset = star - (mark.stars - 1) / 2.0f;
        AddStar(svg, {128 + offset * 50, 222 - offset * offset * 9}, 27, mark.rim);
    }
    return svg.Finish();
}

struct Backdrop {
    std::string_view id;
    Palette palette;
    Pattern pattern;
    Skyline skyline;
};

constexpr Backdrop backdrops[] = {
    {"night", {0x0B1530, 0x1C3F94, 0x8FD8FF}, Stars, City},
    {"orange", {0x3A1205, 0xC94F0F, 0xFFD25E}, Rays, Palms},
    {"blur", {0x1B0F4A, 0x6A35B8, 0xFFA8E8}, Dots, None},
    {"grey", {0x14161F, 0x4F5A73, 0xDDE6FF}, Streaks, City},
    {"ground", {0x0A2A66, 0x1F74C9, 0xDDF6FF}, Sheen, Trees},
    {"redwhiteblue", {0x0A1D62, 0xB81E3C, 0xFFFFFF}, Stripes, City},
    {"yellow-blue", {0x081540, 0x1F4FC4, 0xFFDD36}, Chevrons, Domes},
    {"green-bg", {0x062617, 0x1B7A43, 0xD8F56A}, Waves, Hills},
    {"triangles", {0x052B36, 0x0E8085, 0xA8FFF0}, Facets, Hills},
};

} // namespace

const Competition* FindCompetition(std::string_view id)
{
    return FindById(Competitions(), id);
}

void AddCompetitions()
{
    AddTable("Tournaments/logo/", Competitions(), DrawLogo);
    AddTable("Tournaments/card/", Competitions(), SceneryOfSize(posterSize));
    AddTable("Tournaments/bg/", Competitions(), SceneryOfSize(wideSize));
    // The same rows as above, so an id that works under Tournaments works under Events too.
    AddTable("Events/logo/", Competitions(), DrawLogo);
    AddTable("Events/poster/", Competitions(), SceneryOfSize(posterSize));
    AddTable("Events/bg/", Competitions(), SceneryOfSize(wideSize));
    AddFamily("Battlepass/", DrawSeasonPicture);
    AddFamily("SeriesLogos/", [](const std::string& id) -> std::optional<std::string> {
        // A series mark wins over a competition with the same id. Competitions appear here without
        // plaque or ribbon.
        if (const SeriesMark* mark = FindById(seriesMarks, id))
            return DrawSeriesMark(*mark);
        const Competition* collection = FindCompetition(id);
        return collection ? std::optional(DrawCleanLogo(*collection)) : std::nullopt;
    });
    AddTable("bg/", backdrops, [](const Backdrop& backdrop) {
        return Scenery(wideSize, backdrop.palette, backdrop.pattern, backdrop.skyline);
    });
}

} // namespace luminars::art
