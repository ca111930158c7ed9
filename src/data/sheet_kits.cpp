/*
 * Builds the table of built-in kits by crossing families, which give id, name, tag and the locked
 * display, with lists of designs, which give colours, pattern and front. MakeKit joins one of
 * each; Winter and Lookalikes first derive new designs by changing copies of existing ones. Drop
 * tables name many of the resulting ids, so a changed template or design token must be followed
 * there.
 */
#include "data/sheet_kits.h"

#include "data/kit_designs.h"
#include "engine/base/text.h"

#include <fmt/format.h>
#include <span>

namespace luminars {

using namespace ZBDataTypes;

namespace {

using namespace kitDesigns;
using Designs = std::vector<Design>;

// The kits of one competition or season. In `id` and `name`, "{}" stands for the design's token and name.
struct Family {
    const char* id;
    const char* name;
    bool showLocked;
    const char* tag;
};

Kits MakeKit(const Family& family, const Design& design)
{
    Kits kit;
    // A token of "mumbai" in "kit_bp_r2n21_{}20" gives "kit_bp_r2n21_mumbai20", an id that a
    // battle-pass draw uses.
    kit.id = ReplaceAll(family.id, "{}", design.token);
    kit.name = ReplaceAll(family.name, "{}", design.name);
    kit.showLocked = family.showLocked;
    // An empty tag means no tags rather than one blank tag.
    if (*family.tag)
        kit.tags = {family.tag};
    kit.kitPattern = design.colourway.pattern;
    kit.color1 = design.colourway.color1;
    kit.color2 = design.colourway.color2;
    kit.color3 = design.colourway.color3;
    kit.nameColor = design.colourway.lettering;
    kit.colorPads = design.colourway.pads;
    kit.colorCap = design.colourway.cap;
    kit.colorHelmet = design.colourway.helmet;
    kit.showTeamNameOnKit = design.front.showsName;
    kit.logoFront = design.front.image;
    kit.teamNameColor = design.front.nameColor;
    return kit;
}

// Four national kits with trousers of their own colour, and a sponsor in place of the name.
Designs Winter()
{
    // Takes the design by value, so the shared lists keep their own pattern and front.
    const auto from = [](Design design, Front front) {
        design.colourway.pattern = "kit-differentpant";
        design.front = front;
        return design;
    };
    Design england = from(worldCup[2], Image("sponsor_anchor"));
    england.colourway.cap = "#0038B7";
    return {
        from(worldCup[0], Image("sponsor_chai", "#FF9D00")),
        from(triSeries[1], Image("sponsor_summit", "#C2FF00")),
        england,
        from(worldCup[9], Image("sponsor_kestrel", "#FFC600")),
    };
}

// Generated opponents also wear lookalikes of two leagues' kits: the first in other shades, the second in other
// patterns.
Designs Lookalikes()
{
    // A copy, changed by index below, so this relies on the order of pakistanLeague and on its
    // having at least seven designs.
    Designs designs(std::begin(pakistanLeague), std::end(pakistanLeague));
    Colourway& quetta = designs[1].colourway;
    quetta.color1 = quetta.cap = "#5B2A9D";
    Colourway& lahore = designs[3].colourway;
    lahore.color1 = lahore.cap = "#6FCF3A";
    lahore.color3 = "#FFFFFF";
    Colourway& peshawar = designs[5].colourway;
    peshawar.color2 = peshawar.helmet = "#0B4A28";
    peshawar.color3 = "#FFFFFF";
    peshawar.cap = peshawar.color1;
    Colourway& peshawar20 = designs[6].colourway;
    peshawar20.color2 = peshawar20.helmet = "#A8122B";
    peshawar20.cap = peshawar20.color1;

    constexpr const char* patterns[] = {"kit-stripe",  "kit-horizontal",    "kit-gradient", "kit-differentpant",
                                        "kit-oneside", "kit-differentpant", "kit-dots",     "kit-swoosh-arms"};
    // Needs a pattern for each club in `bash`. emplace_back may move the designs in memory, so the
    // references taken above must not be used from here on.
    for (int club = 0; club < Count(bash); ++club)
        designs.emplace_back(bash[club]).colourway.pattern = patterns[club];
    return designs;
}

SheetKits::Rows BuildRows()
{
    SheetKits::Rows rows;
    const auto add = [&](const Family& family, std::span<const Design> designs) {
        for (const Design& design : designs)
            rows.push_back(MakeKit(family, design));
    };

    add({"Kit_{}", "{}", true, ""}, tutorial);
    add({"Kit_Tri15_{}", "{}", false, ""}, triSeries);
    add({"Kit_WC15_{}", "{}", true, ""}, worldCup);
    add({"Kit_Asia15_{}", "{}", true, ""}, asiaCup);
    add({"Kit_Intro_{}", "", true, ""}, intro);
    add({"Kit_TrophyLeagues_{}", "", false, ""}, trophyLeagues);
    // Numbers go on from the count of trophyLeagues: with 8 designs there, the first lookalike
    // would be 8.
    int number = Count(trophyLeagues);
    // The id holds a number in place of "{}", so the design's token is not used. The formatted
    // text lives until the statement ends, after MakeKit has built the kit from it.
    for (const Design& design : Lookalikes())
        rows.push_back(MakeKit({fmt::format("Kit_TrophyLeagues_{}", number++).c_str(), "", false, ""}, design));
    add({"kit_bp_battlepass1_{}", "{} Winter 2020", false, "winter20"}, Winter());
    add({"kit_bp_bbl21_{}", "{} 2021", true, "bbl21"}, bash);
    add({"kit_bp_psl21_{}", "{}", true, "psl21"}, pakistanLeague);
    // Three lists share this prefix; the year after the token keeps a club's ids apart.
    add({"kit_bp_r2n21_{}20", "{} 2020", true, "r2n21"}, franchises2020);
    add({"kit_bp_r2n21_{}15", "{} 2015", true, "r2n21"}, franchises2015);
    add({"kit_bp_r2n21_{}16", "{} 2016", true, "r2n21"}, franchises2016);
    add({"kit_bp_npl21_{}21", "{} 2021", true, "npl21"}, franchises2020);
    add({"kit_bp_spring21_{}", "{}", true, "spring21"}, spring);
    // The first ten World Cup designs serve again, so `worldCup` must keep at least ten, in their
    // order.
    add({"Kit_WC19_{}", "{}", false, ""}, std::span(worldCup).first(10));
    add({"kit_bp_legends99_{}", "{}", true, "legends99"}, legends);
    add({"kit_bp_hundred_{}", "{}", true, "hundred"}, hundred);
    return rows;
}

} // namespace

constinit const SheetKits ZBData::kits{BuildRows};

} // namespace luminars
