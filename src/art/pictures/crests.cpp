/*
 * Draws team badges and the devices printed across shirts, each from one row of a table. For a
 * crest, AddBadge paints the ground, then the emblem goes on, then a ribbon with three stars if
 * the row has one. A sponsor is an emblem with a name beside it, or an emblem alone. AddCrests
 * registers both kinds, and its sponsor family falls back to the crests. Both tables last as long
 * as the program, as the registered makers need.
 */
#include "art/pictures/families.h"

namespace luminars::art {
namespace {

using enum Shape;
using enum Pattern;
using metal::bronze;
using metal::gold;
using metal::silver;

// A team's badge, in the colours of its kit. The devices are our own choice, never those of a real side.
// It bears no name, since any club may come to wear it.
struct Crest {
    // The path below "TeamLogos/textures/", folder included, as in "ipl/logo_ipl_csk". Ids are
    // written in lower case because AddFamily hands over the names that way.
    std::string_view id;
    // Rows may share an emblem: "mountain" serves both "cwc/logo_cwc_nepal" and
    // "psl/logo_psl21_quetta", which differ in shape, pattern and colours.
    const char* emblem;
    Shape shape;
    Pattern pattern;
    // The field colours the ground and, darkened, its edges and the emblem's dark ink. The figure
    // is the emblem's main ink and the accent its second. The accent also fills the bright place
    // of the badge's palette, but AddBadge does not read that, so changing it alters the emblem
    // alone.
    Hex field, figure, accent;
    // Only the established sides have one.
    std::optional<Hex> ribbon;
    // Chosen row by row, whereas the competitions' logos get their metal from MetalFor.
    Palette rim;
};

// clang-format off
constexpr Crest crests[] = {
    {"xi/logo_worldxi",             "globe",      Round,   Rays,     0x0A1A8F, 0x5FEFFF, 0xFFFFFF, 0x04E8FD, silver},
    {"xi/logo_subcontinentxi",      "lotus",      Round,   Rays,     0xF57A00, 0xFFFFFF, 0xFFD9E6, 0x0A6FB5, gold},
    {"cwc/logo_cwc_india",          "elephant",   Shield,  Rays,     0x0F74E0, 0xE8EEF8, 0xFF9D00, 0xFF9D00, gold},
    {"cwc/logo_cwc_australia",      "boomerang",  Shield,  Rays,     0x0A7048, 0xFFD21A, 0xFFFFFF, 0xFFD21A, gold},
    {"cwc/logo_cwc_australia_home", "boomerang",  Shield,  Stripes,  0xF5BE14, 0x17A060, 0xFFFFFF, 0x06583F, gold},
    {"cwc/logo_cwc_england",        "oak-tree",   Shield,  Stripes,  0x16307A, 0x6FD65A, 0xE8B060, 0xD9212C, silver},
    {"cwc/logo_cwc_srilanka",       "gem",        Shield,  Rays,     0x1747C9, 0xFFD21A, 0xFFA412, 0xFFD21A, gold},
    {"cwc/logo_cwc_pakistan",       "ram",        Shield,  Chevrons, 0x087046, 0xFFFFFF, 0xA9E22C, 0xA9E22C, silver},
    {"cwc/logo_cwc_afghanistan",    "kite",       Shield,  Streaks,  0x0F5FD8, 0xFFFFFF, 0xF0301E, 0xD9212C, silver},
    {"cwc/logo_cwc_bangladesh",     "sail",       Shield,  Waves,    0x0B6038, 0xFFFFFF, 0xF0402E, 0xD9212C, gold},
    {"cwc/logo_cwc_westindies",     "marlin",     Shield,  Waves,    0x8A1538, 0xFFD21A, 0x3FD4E8, 0xFFD21A, gold},
    {"cwc/logo_cwc_newzealand",     "kiwi",       Shield,  Stripes,  0x23262F, 0xFFFFFF, 0x3F9BFF, 0xE8EEF8, silver},
    {"cwc/logo_cwc_southafrica",    "compass",    Shield,  Rings,    0x1C8A2E, 0xFFD21A, 0xFFFFFF, 0xFFD21A, gold},
    {"cwc/logo_cwc_zimbabwe",       "baobab",     Shield,  Rays,     0xD9212C, 0xFFD21A, 0x22B860, 0xFFD21A, gold},
    {"cwc/logo_cwc_ireland",        "harp",       Shield,  Lattice,  0x259A3C, 0xFFE08A, 0xFFFFFF, 0x16307A, silver},
    {"cwc/logo_cwc_scotland",       "stag",       Shield,  Lattice,  0x35339E, 0xFFFFFF, 0x8FD4FF, 0x56B8F5, silver},
    {"cwc/logo_cwc_uae",            "lantern",    Shield,  Lattice,  0x8593AD, 0xFFFFFF, 0xFFB02E, 0xC2182B, silver},
    {"cwc/logo_cwc_nepal",          "mountain",   Shield,  Rays,     0xB8142F, 0x9CC4FF, 0xFFD21A, 0x1747C9, silver},
    {"ipl/logo_ipl_csk",            "lighthouse", Hexagon, Waves,    0xF5BE14, 0xFFFFFF, 0x2F7BF0, 0x0F5FD8, gold},
    {"ipl/logo_ipl_rcb",            "blossom",    Hexagon, Lattice,  0xB8142F, 0xFFE08A, 0xFFFFFF, 0x16214A, gold},
    {"ipl/logo_ipl_srh",            "dome",       Hexagon, Rays,     0xF7700F, 0xFFF3DC, 0xD9212C, 0x23262F, gold},
    {"ipl/logo_ipl_kkr",            "bridge",     Hexagon, Rays,     0x5B2A9D, 0xFFD55C, 0x8FD4FF, 0xE8B52F, gold},
    {"ipl/logo_ipl_mi",             "anchor",     Hexagon, Waves,    0x1747C9, 0xFFFFFF, 0xFFC53D, 0x56B8F5, gold},
    {"ipl/logo_ipl_rr",             "peacock",    Hexagon, Dots,     0xF2479B, 0x3FB9FF, 0xFFD55C, 0x1747C9, gold},
    {"ipl/logo_ipl_dd",             "castle",     Hexagon, Chevrons, 0x0F5FD8, 0xFF7A66, 0xFFFFFF, 0xD9212C, silver},
    {"ipl/logo_ipl_kxip",           "wheat",      Hexagon, Rays,     0xD9212C, 0xFFD55C, 0xFFFFFF, 0xDDE3EE, silver},
    {"ipl/logo_ipl2016_guj",        "cobra",      Hexagon, Rings,    0xF08A14, 0x4C8CFF, 0xFFE9A0, 0x16307A, gold},
    {"ipl/logo_ipl2016_pune",       "horse",      Hexagon, Streaks,  0x8A24A8, 0xFFFFFF, 0xFFA412, 0xF2479B, silver},
    {"bbl/logo_melbournes",         "owl",        Round,   Rings,    0x1F9A26, 0xF2FFE8, 0xFFC53D, 0x1B1D24, silver},
    {"bbl/logo_melbourner",         "gear",       Round,   Stripes,  0xE02A1A, 0xFFFFFF, 0xFFC53D, 0x1B1D24, silver},
    {"bbl/logo_adelaide",           "bell",       Round,   Rings,    0x0F5FD8, 0xE2F4FF, 0xFFC53D, 0xCDEBFA, silver},
    {"bbl/logo_brisbane",           "turtle",     Round,   Waves,    0x0FAFC6, 0xFFF3DC, 0xF7700F, 0x23262F, silver},
    {"bbl/logo_hobart",             "snowflake",  Round,   Facets,   0x5B2A9D, 0xFFFFFF, 0x8FE6FF, 0xDDE3EE, silver},
    {"bbl/logo_perth",              "swan",       Round,   Rays,     0xF7700F, 0xFFFFFF, 0xFFD55C, 0x1B1D24, silver},
    {"bbl/logo_sydneys",            "crab",       Round,   Dots,     0xE8338F, 0xFFE3EF, 0xFFFFFF, 0x1B1D24, silver},
    {"bbl/logo_sydneyt",            "wave",       Round,   Rays,     0x86C41C, 0x3FD4E8, 0xFFFFFF, 0x23262F, silver},
    {"psl/logo_psl21_islamabad",    "moon",       Diamond, Stars,    0xD9212C, 0xFFC24A, 0xFFFFFF, 0xFFA412, gold},
    {"psl/logo_psl21_quetta",       "mountain",   Diamond, Stars,    0x4A2085, 0xF0C24A, 0xFF7A66, 0xE8B52F, gold},
    {"psl/logo_psl21_karachi",      "lighthouse", Diamond, Waves,    0x1747C9, 0xFFFFFF, 0xFFC53D, 0xD9212C, gold},
    {"psl/logo_psl21_lahore",       "key",        Diamond, Lattice,  0x74B81A, 0xFFF0B0, 0xD9212C, 0x0B4A28, gold},
    {"psl/logo_psl21_multan",       "sun",        Diamond, Rings,    0x0A9150, 0xFFD55C, 0xFF9D2E, 0x16307A, gold},
    {"psl/logo_psl21_peshawar",     "comet",      Diamond, Streaks,  0xF5BE14, 0xFFFFFF, 0x0F5FD8, 0x23262F, silver},
    {"hundred/london",              "crown",      Banner,  Stripes,  0x16307A, 0xFFD55C, 0x3FD4E8, 0x3FD4E8, silver},
    {"hundred/trent",               "target",     Banner,  Stripes,  0xF5BE14, 0xFFFFFF, 0xE0293E, 0xD9212C, silver},
    {"hundred/manchester",          "bee",        Banner,  Dots,     0x4A505E, 0xDDE3EE, 0xFFD21A, 0xFFD21A, silver},
    {"hundred/oval",                "pennant",    Banner,  Rings,    0x0B8570, 0xFFF3DC, 0xE0293E, 0xFFF3DC, silver},
    {"hundred/northern",            "tornado",    Banner,  Streaks,  0x6A2FC4, 0xFFFFFF, 0xB6F23C, 0xB6F23C, silver},
    {"hundrend/southern",           "shark",      Banner,  Waves,    0x14A05A, 0xFFFFFF, 0xF2479B, 0x1B1D24, silver},
    {"hundred/welsh",               "ram",        Banner,  Chevrons, 0xD9212C, 0xFFFFFF, 0xFFC53D, 0xFFFFFF, silver},
    {"hundred/birmingham",          "bull",       Banner,  Rays,     0xF7700F, 0x6B5A78, 0xFFD21A, 0x5A1030, silver},
    {"basic/brown-p",               "crossed-bats", Banner, Stripes, 0x7A4420, 0xFFE2A8, 0xE0293E, {}, bronze},
    {"basic/green-lightning",       "bolt",       Shield,  Rays,     0x14943C, 0xFFE94A, 0xFFFFFF, {}, silver},
    {"basic/tigers",                "tiger",      Kite,    Stripes,  0x2A2F45, 0xFF9522, 0xFF5468, {}, gold},
    {"basic/sharks",                "shark",      Round,   Waves,    0x0B74C9, 0xA9CFEA, 0xFF5468, {}, silver},
    {"basic/rhinos",                "rhino",      Hexagon, Chevrons, 0x0E8C80, 0xB9C2D4, 0xFFFFFF, {}, silver},
    {"basic/panthers",              "panther",    Diamond, Facets,   0xB02FD0, 0x55507E, 0xFF7A9C, {}, silver},
    {"basic/eagles",                "eagle",      Shield,  Rays,     0x1747C9, 0xFFFFFF, 0xFFC53D, {}, gold},
    {"basic/wolves",                "wolf",       Kite,    Stars,    0x34349E, 0xAEBBD6, 0x5FEFFF, {}, silver},
    {"basic/bulls",                 "bull",       Octagon, Rays,     0xE8A81C, 0x9A5A32, 0xFFF5BE, {}, gold},
    {"basic/buffalo",               "buffalo",    Banner,  Chevrons, 0xC2232F, 0x7A7490, 0xFFFFFF, {}, silver},
    {"basic/bears",                 "bear",       Round,   Rays,     0x1E7A45, 0xB9733A, 0xFF5468, {}, gold},
};
// clang-format on

std::string DrawCrest(const Crest& crest)
{
    // Darker than the dark shade the badge gets below, so the emblem's lines stand out from the
    // ground while keeping its hue.
    const Color dark = crest.field.Darker(0.8f);
    const Inks inks = BoldInks(crest.figure, crest.accent, dark);
    Svg svg(squareSize);
    AddBadge(svg, crest.shape, {128, 126}, 116, {crest.field.Darker(0.6f), crest.field, crest.accent}, crest.rim,
             crest.pattern);
    if (crest.ribbon) {
        // Measures how light the ribbon is on a scale up to 3, with green counted twice and blue
        // left out because it adds little brightness. 0xFFD21A gives 1 + 2 * 0.82 = 2.65 and gets
        // navy stars; 0xF2479B gives 0.95 + 2 * 0.28 = 1.51, just under the limit, and gets white
        // ones.
        const bool isPale = crest.ribbon->r + 2 * crest.ribbon->g > 1.55f;
        // Smaller and higher than without a ribbon, to leave room: the emblem ends at about 112 +
        // 75 = 187, and the ribbon's band begins at 206 - 17 = 189.
        svg.Emblem(crest.emblem, {128, 112}, 150, inks);
        // The text is empty because a crest bears no name; the stars take its place.
        AddRibbon(svg, "", {128, 206}, {170, 34}, *crest.ribbon, White());
        // Drawn after the ribbon so that they lie on its cloth. Centres 36 apart and an outer
        // radius of 13 leave 10 between neighbouring stars.
        for (const float x : {92.0f, 128.0f, 164.0f})
            svg.Fill(PathOf(StarPolygon({x, 207}, 13, 5.5f, 5)), isPale ? navy : White());
    } else {
        svg.Emblem(crest.emblem, {128, 124}, 178, inks);
    }
    return svg.Finish();
}

// What is printed across a shirt: an invented firm's mark and name, or a device alone.
struct Sponsor {
    // The member name under "Sponsors/". A space in it, as in the last row, is part of the id.
    std::string_view id;
    const char* emblem;
    // Empty for a device alone, which DrawSponsor then centres and enlarges.
    std::string_view name;
    // The emblem's main ink, in spite of the name: DrawSponsor passes it to BoldInks first and
    // gives white as the accent.
    Hex accent;
};

constexpr Sponsor sponsors[] = {
    {"sponsor_anchor", "anchor", "Anchor", 0x3FB9FF},
    {"sponsor_chai", "lotus", "Chai", 0xFFB347},
    {"sponsor_kestrel", "eagle", "Kestrel", 0xFFC53D},
    {"sponsor_mango", "sun", "Mango", 0xFF9522},
    {"sponsor_nimbus", "rain-cloud", "Nimbus", 0x5FD4FF},
    {"sponsor_orbit", "rocket", "Orbit", 0xFF5468},
    {"sponsor_summit", "mountain", "Summit", 0xFFC53D},
    {"sponsor_tidal", "wave", "Tidal", 0x5CF2CF},
    {"sponsor_volt", "bolt", "Volt", 0xFFE95C},
    {"sponsor_willow", "oak-tree", "Willow", 0xB6F23C},
    {"bp_spring21", "blossom", "", 0xFFB3CF},
    {"clan_symbol_7", "fist", "", 0xFFC53D},
    {"equipicon_sample_crown 1", "crown", "", 0xFFC53D},
};

// White with a dark border, to show on a shirt of any colour.
std::string DrawSponsor(const Sponsor& sponsor)
{
    // A wide strip, unlike the square of a crest, so the positions below do not carry over from
    // DrawCrest.
    Svg svg({260, 120});
    if (sponsor.name.empty()) {
        svg.Emblem(sponsor.emblem, {130, 60}, 110, BoldInks(sponsor.accent, White(), navy));
    } else {
        // The emblem and the name share the strip. The emblem, 76 across and centred at 42, ends
        // at 80; the name, centred at 169 and at most 162 wide, begins at 88 or later. Enlarging
        // either eats into that gap of 8.
        svg.Emblem(sponsor.emblem, {42, 60}, 76, BoldInks(sponsor.accent, White(), navy));
        svg.Text(sponsor.name, {169, 60}, {.height = 58, .maxWidth = 162, .border = navy, .isSlanted = true});
    }
    return svg.Finish();
}

} // namespace

void AddCrests()
{
    AddTable("TeamLogos/textures/", crests, DrawCrest);
    // A team's badge can be worn in a sponsor's place.
    AddFamily("Sponsors/", [](const std::string& id) -> std::optional<std::string> {
        // Sponsors are tried first, so a sponsor with the same id as a crest would hide it here.
        if (const Sponsor* sponsor = FindById(sponsors, id))
            return DrawSponsor(*sponsor);
        // Takes the crest's full id, as in "Sponsors/basic/tigers", and gives the same square
        // picture as the team family, not a strip.
        const Crest* crest = FindById(crests, id);
        return crest ? std::optional(DrawCrest(*crest)) : std::nullopt;
    });
}

} // namespace luminars::art
