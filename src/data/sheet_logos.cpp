/*
 * Builds the table of built-in team logos by crossing families with lists of sides. The helpers at
 * the top each return the sides of one group, with the token, caption and picture worked out from
 * the name or written out. BuildRows then passes a family and its sides to `add`, which fills the
 * family's patterns once for each side. Several lists are reused by position, so the order of
 * their entries matters as much as their content.
 */
#include "data/sheet_logos.h"

#include "engine/base/text.h"

#include <fmt/format.h>

namespace luminars {

using namespace ZBDataTypes;

namespace {

// A side as its logos know it: the word in their ids, their caption and their picture.
struct Side {
    std::string token;
    std::string name;
    std::string icon;
};
using Sides = std::vector<Side>;

// The logos of one competition or season. In `id` and `name`, "{}" stands for the side's token and name.
struct Family {
    const char* id;
    // An empty pattern leaves the caption empty, whatever name the side has.
    const char* name;
    bool showLocked;
    // Must point to a string, since `add` reads its first character. An empty one means that the
    // logo gets no tag.
    const char* tag;
};

// The caption keeps its spaces while the token loses them, and the picture also needs lower case:
// "Sri Lanka" gives "SriLanka" and "cwc/logo_cwc_srilanka".
Sides Nations(std::initializer_list<const char*> names)
{
    Sides sides;
    for (const char* name : names) {
        const std::string token = ReplaceAll(name, " ", "");
        sides.push_back({token, name, "cwc/logo_cwc_" + ToLower(token)});
    }
    return sides;
}

// Unlike the nations' pictures, these keep the capitals of the token: "Sydney S" gives
// "bbl/logo_SydneyS".
Sides BashClubs()
{
    Sides sides;
    for (const char* name :
         {"Melbourne S", "Melbourne R", "Adelaide", "Brisbane", "Hobart", "Perth", "Sydney S", "Sydney T"}) {
        const std::string token = ReplaceAll(name, " ", "");
        sides.push_back({token, name, "bbl/logo_" + token});
    }
    return sides;
}

Sides PakistanClubs()
{
    Sides sides;
    for (const char* city : {"Islamabad", "Quetta", "Karachi", "Lahore", "Multan", "Peshawar"})
        sides.push_back({city, city, "psl/logo_psl21_" + ToLower(city)});
    return sides;
}

// Written out in full because the picture names don't follow from the tokens. Franchises2016
// replaces entries by index and OpponentBadges drops the last one, so a change of order here
// changes both.
Sides Franchises()
{
    return {
        {"Chennai", "Chennai", "ipl/logo_ipl_csk"},     {"Bengaluru", "Bengaluru", "ipl/logo_ipl_rcb"},
        {"Hyderabad", "Hyderabad", "ipl/logo_ipl_srh"}, {"Kolkata", "Kolkata", "ipl/logo_ipl_kkr"},
        {"Mumbai", "Mumbai", "ipl/logo_ipl_mi"},        {"Rajasthan", "Rajasthan", "ipl/logo_ipl_rr"},
        {"Delhi", "Delhi", "ipl/logo_ipl_dd"},          {"Punjab", "Punjab", "ipl/logo_ipl_kxip"},
    };
}

// Two guests stand in for Chennai and Rajasthan.
Sides Franchises2016()
{
    Sides sides = Franchises();
    sides[0] = {"Gujarat", "Gujarat", "ipl/logo_ipl2016_guj"};
    sides[5] = {"Pune", "Pune", "ipl/logo_ipl2016_pune"};
    return sides;
}

// The captions stay empty, as does the name pattern of the one family that uses these sides.
Sides HundredClubs()
{
    Sides sides;
    for (const std::string club :
         {"london", "trent", "manchester", "oval", "northern", "southern", "welsh", "birmingham"})
        sides.push_back({club, "", (club == "southern" ? "hundrend/" : "hundred/") + club});
    return sides;
}

// Works on its own copy and changes only the token, so the caption keeps its capital: "Chennai"
// gives the id "logo_bp_r2n21_chennai20" but the caption "Chennai 20".
Sides WithLowerCaseTokens(Sides sides)
{
    for (Side& side : sides)
        side.token = ToLower(side.token);
    return sides;
}

Sides Numbered(const std::vector<std::string>& icons)
{
    Sides sides;
    // The size is read before the new side goes in, so the first token is "00" and the token is
    // also the index of the picture.
    for (const std::string& icon : icons)
        sides.push_back({fmt::format("{:02}", sides.size()), "", icon});
    return sides;
}

// Generated opponents borrow the pictures of the established sides, all but the last franchise.
Sides OpponentBadges(const Sides& nations)
{
    Sides franchises = Franchises();
    franchises.pop_back();
    std::vector<std::string> icons;
    // The 14 nations take 00 to 13, the seven franchises 14 to 20 and the eight clubs 21 to 28. An
    // entry added to an earlier list moves the pictures of all later numbers.
    for (const Sides& sides : {nations, franchises, BashClubs()}) {
        for (const Side& side : sides)
            icons.push_back(side.icon);
    }
    return Numbered(icons);
}

SheetLogos::Rows BuildRows()
{
    SheetLogos::Rows rows;
    // Ids, captions and pictures come from the side; the lock flag and the tag are the same for
    // the whole family.
    const auto add = [&](const Family& family, const Sides& sides) {
        for (const Side& side : sides) {
            Logos& logo = rows.emplace_back();
            logo.id = ReplaceAll(family.id, "{}", side.token);
            logo.name = ReplaceAll(family.name, "{}", side.name);
            logo.showLocked = family.showLocked;
            logo.iconPath = side.icon;
            if (*family.tag)
                logo.tags = {family.tag};
        }
    };

    const Sides nations =
        Nations({"India", "Australia", "England", "Sri Lanka", "Pakistan", "Afghanistan", "Bangladesh", "West Indies",
                 "New Zealand", "South Africa", "Zimbabwe", "Ireland", "Scotland", "UAE"});
    // A separate copy of three nations, so that the other picture for Australia, at index 1, stays
    // within this family.
    Sides triSeries = Nations({"India", "Australia", "England"});
    triSeries[1].icon += "_home";

    add({"Logo_Tutorial{}Team", "{}", true, "Tutorial"},
        {{"Player", "World", "xi/logo_WorldXI"}, {"Opposition", "Asia", "xi/logo_SubcontinentXI"}});
    add({"Logo_Tri15_{}", "{}", false, "TriSeries15"}, triSeries);
    add({"Logo_WC15_{}", "{}", true, "WC15"}, nations);
    add({"Logo_Asia15_{}", "{}", false, "Asia15"},
        Nations({"India", "Pakistan", "Sri Lanka", "Bangladesh", "Afghanistan", "Nepal"}));
    add({"Logo_IPL15_{}", "{}", false, "IPL2015"}, Franchises());
    add({"Logo_IPL16_{}", "{}", false, "IPL2017"}, Franchises2016());
    add({"Logo_BBL16_{}", "{}", false, "BBL16"}, BashClubs());
    add({"Logo_WoBL16_{}", "", false, "WoBL16"}, BashClubs());
    // The first ten nations only, which leaves out Zimbabwe, Ireland, Scotland and the UAE. A
    // nation inserted among the first ten would push South Africa out.
    add({"Logo_WC19_{}", "", false, "WC19"}, Sides(nations.begin(), nations.begin() + 10));
    add({"Logo_IPL20_{}", "", false, "IPL20"}, Franchises());
    add({"Logo_Legends99_{}", "", false, "Legends99"},
        Nations({"India", "Pakistan", "Australia", "England", "South Africa"}));
    add({"Logo_Intro_{}", "", false, ""},
        Numbered({"basic/brown-p", "basic/green-lightning", "basic/tigers", "basic/sharks", "basic/rhinos",
                  "basic/panthers", "basic/eagles", "basic/wolves", "basic/bulls", "basic/buffalo", "basic/bears"}));
    // Needs the full list of nations, since the numbers in these ids depend on its length.
    add({"Logo_TrophyLeagues_{}", "", false, ""}, OpponentBadges(nations));
    add({"logo_bp_battlepass1_{}", "{} Winter 2020", false, "winter20"},
        Nations({"India", "Australia", "England", "South Africa"}));
    add({"logo_bp_bbl21_{}", "{} 2021", true, "bbl21"}, BashClubs());
    add({"logo_bp_psl21_{}", "{} 2021", true, "psl21"}, PakistanClubs());
    add({"logo_bp_r2n21_{}20", "{} 20", true, "r2n21"}, WithLowerCaseTokens(Franchises()));
    add({"logo_bp_npl21_{}21", "{} 2021", false, "npl21"}, WithLowerCaseTokens(Franchises()));
    add({"logo_bp_hundred_{}", "", false, "hundred"}, HundredClubs());

    // No other family has these three pictures, so they are on show although their families are not.
    for (Logos& logo : rows) {
        // Compares finished ids, so this loop has to follow every `add`, and a changed family
        // pattern or side name must be changed here too.
        if (logo.id == "Logo_Asia15_Nepal" || logo.id == "Logo_IPL16_Gujarat" || logo.id == "Logo_IPL16_Pune")
            logo.showLocked = true;
    }
    return rows;
}

} // namespace

// BuildRows is not constexpr, so constinit guarantees that it does not run while this object is
// initialised. The sheet only receives the function.
constinit const SheetLogos ZBData::logos{BuildRows};

} // namespace luminars
