/*
 * Holds the looks of the built-in kits as constant tables, one table for each group of kits. A row
 * joins a token and a display name with a chest front and a colourway, and the helpers `Name`,
 * `Image` and `blank` build the front so that a row states only what differs. The rows are plain
 * aggregates filled by position, and nearly all their members are strings, so two swapped values
 * still compile and show up only as a wrongly coloured kit. Nothing here checks a colour or an
 * image name.
 */
#pragma once

// The looks from which sheet_kits.cpp makes the built-in kits. Several kits can share one.
namespace luminars::kitDesigns {

// Filled by position with eight strings. A row that stops early still compiles, but leaves the
// remaining pointers null. The strings are literals, which live as long as the program, so copying
// a colourway copies only pointers and nobody has to free them.
struct Colourway {
    // The pattern's name, which is text that several rows repeat. Renaming a pattern means
    // changing each row that uses it, across the tables.
    const char* pattern;
    // The three shirt colours are separate from the gear colours further down. Changing this one
    // does not recolour pads or cap, even in rows where they hold the same value.
    const char* color1;
    const char* color2;
    // Filled in for each row, also where the pattern's name does not mention three colours, since
    // the members after it are matched by position.
    const char* color3;
    // Independent of the colour of the name on the chest. Pakistan's World Cup kit has "#A9E22C"
    // on the chest and "#FFFFFF" here.
    const char* lettering; // The cricketer's name and number.
    // Often repeats `color1`, but not as a rule: in the "hyderabad" row of 2020 the pads take
    // `color2`, "#14161C", while the cap keeps `color1`.
    const char* pads;
    const char* cap;
    // May be a colour that appears nowhere else in the row, such as "#002567" for India in the
    // World Cup.
    const char* helmet;
};

// What is printed across the chest.
struct Front {
    // Says which of the next two members matters for the chest: the name in its colour, or the
    // image.
    bool showsName;
    const char* image;
    // Also filled in for fronts that show an image, so that it is a valid pointer whichever helper
    // built the front.
    const char* nameColor;
};

// Makes a front with lettering. The colour has no default, so each row has to pick one that stands
// out from its shirt.
constexpr Front Name(const char* color)
{
    // The image is an empty text and not null, so code that reads it as a string needs no special
    // case.
    return {true, "", color};
}

// Makes a front with a picture. Two rows pass their own name colour, both "#231a07"; the others
// that use this helper take the white default.
constexpr Front Image(const char* image, const char* nameColor = "#FFFFFF")
{
    // The name colour is stored even though `showsName` is false. Passing one therefore does not
    // make the name appear.
    return {false, image, nameColor};
}

// Neither a name nor a picture. It is a shared constant built by `Image`, so it has a white name
// colour like the other default fronts, and it has to stand above the tables that use it.
constexpr Front blank = Image("");

// One row of a table. The inner braces of a row fill the colourway, and the front comes from a
// helper call between the name and those braces.
struct Design {
    // Unique within its table only: "India" stands in three tables, and "00" in two. A lookup
    // therefore has to know the table as well. As part of an id it should stay as it is once ids
    // have been stored.
    const char* token; // The design's part of a kit's id.
    // May be empty, as in all rows of `intro` and `trophyLeagues`. It is separate from the token,
    // so it can be reworded without touching ids.
    const char* name;
    Front front;
    // Held by value, which lets one row copy another row's colourway, as `triSeries` does.
    Colourway colourway;
};

// clang-format off
constexpr Design tutorial[] = {
    {"TutorialPlayerTeam", "World XI", Name("#00076F"),
     {"kit-stripe", "#00076F", "#04E8FD", "#FFFFFF", "#04E8FD", "#00076F", "#00076F", "#00076F"}},
    {"TutorialOppositionTeam", "Asia XI", Name("#ff8700"),
     {"kit-stripe", "#ff8700", "#007fc5", "#FFFFFF", "#007fc5", "#ff8700", "#ff8700", "#ff8700"}},
};

// Each front here shows the team's name. India has to stay the first row, because `triSeries`
// copies the colourway of `worldCup[0]`: putting another team in front would silently give India
// that team's colours there. Afghanistan shows that the gear is free to differ, with pads in
// `color1`, a cap in `color2` and a helmet in a colour of its own.
constexpr Design worldCup[] = {
    {"India", "India", Name("#FF9D00"),
     {"kit-sides", "#007BE0", "#00497D", "#FFFFFF", "#FF9D00", "#007BE0", "#007BE0", "#002567"}},
    {"Australia", "Australia", Name("#06583F"),
     {"kit-sides", "#FFD21A", "#06583F", "#FFFFFF", "#06583F", "#FFD21A", "#FFD21A", "#06583F"}},
    {"England", "England", Name("#FFFFFF"),
     {"kit-sides-3color", "#0C1F52", "#D9212C", "#56B8F5", "#FFFFFF", "#0C1F52", "#0C1F52", "#0C1F52"}},
    {"SriLanka", "Sri Lanka", Name("#FFD21A"),
     {"kit-sides", "#1747C9", "#FFD21A", "#FFFFFF", "#FFD21A", "#1747C9", "#1747C9", "#0C1F52"}},
    {"Pakistan", "Pakistan", Name("#A9E22C"),
     {"kit-sides", "#06583F", "#A9E22C", "#FFFFFF", "#FFFFFF", "#06583F", "#06583F", "#0B4A28"}},
    {"Afghanistan", "Afghanistan", Name("#FFFFFF"),
     {"kit-sides-3color", "#0F5FD8", "#D9212C", "#0A9150", "#FFFFFF", "#0F5FD8", "#D9212C", "#0C1F52"}},
    {"Bangladesh", "Bangladesh", Name("#FF6B57"),
     {"kit-sides", "#0B4A28", "#D9212C", "#FFFFFF", "#FFFFFF", "#0B4A28", "#0B4A28", "#0B4A28"}},
    {"WestIndies", "West Indies", Name("#FFD21A"),
     {"kit-sides-3color", "#721230", "#FFD21A", "#C5CCD8", "#FFD21A", "#721230", "#721230", "#4A0D26"}},
    {"NewZealand", "New Zealand", Name("#FFFFFF"),
     {"kit-sides-3color", "#000000", "#050505", "#005CFF", "#707070", "#131313", "#000000", "#000000"}},
    {"SouthAfrica", "South Africa", Name("#FFD21A"),
     {"kit-sides", "#1C8A2E", "#FFD21A", "#FFFFFF", "#FFD21A", "#1C8A2E", "#1C8A2E", "#0B4A28"}},
    {"Zimbabwe", "Zimbabwe", Name("#FFD21A"),
     {"kit-sides", "#D9212C", "#FFD21A", "#0A9150", "#FFD21A", "#D9212C", "#D9212C", "#A8122B"}},
    {"Ireland", "Ireland", Name("#0C1F52"),
     {"kit-sides", "#3DB54A", "#0C1F52", "#FFFFFF", "#0C1F52", "#3DB54A", "#0C1F52", "#0C1F52"}},
    {"Scotland", "Scotland", Name("#FFFFFF"),
     {"kit-sides", "#2B2A8C", "#56B8F5", "#FFFFFF", "#FFFFFF", "#2B2A8C", "#2B2A8C", "#0A1433"}},
    {"UAE", "UAE", Name("#A8122B"),
     {"kit-sides", "#C5CCD8", "#D9212C", "#0A9150", "#23262F", "#C5CCD8", "#D9212C", "#23262F"}},
};

// The India row takes its colourway from `worldCup`, so a change of colours there changes this kit
// too, while its front is spelled out again and has to be changed separately. `worldCup` must be
// defined above this table for the copy to work in a constant expression. Australia and England
// have colours of their own: England's shirt starts from "#56B8F5", and its pads, cap and helmet
// are all "#0C1F52".
constexpr Design triSeries[] = {
    {"India", "India", Name("#FF9D00"), worldCup[0].colourway},
    {"Australia", "Australia", Image("sponsor_summit"),
     {"kit-sides", "#E8B52F", "#0B4A28", "#FFFFFF", "#0B4A28", "#E8B52F", "#0B4A28", "#0B4A28"}},
    {"England", "England", Name("#0C1F52"),
     {"kit-sides", "#56B8F5", "#0C1F52", "#FFFFFF", "#0C1F52", "#0C1F52", "#0C1F52", "#0C1F52"}},
};

// Five of the tokens also stand in `worldCup`, but the rows share nothing with it, so a change to
// one of those kits has to be made in each table. Nepal is the one team without a World Cup row.
// Its pads and cap take `color2`, "#1747C9", and not the shirt's first colour.
constexpr Design asiaCup[] = {
    {"India", "India", Name("#FFA412"),
     {"kit-swoosh-arms", "#0F5FD8", "#F7700F", "#FFFFFF", "#FFFFFF", "#0F5FD8", "#0C1F52", "#0C1F52"}},
    {"Pakistan", "Pakistan", Name("#FFFFFF"),
     {"kit-swoosh-arms", "#0A9150", "#0B4A28", "#FFFFFF", "#FFFFFF", "#0A9150", "#0B4A28", "#0B4A28"}},
    {"SriLanka", "Sri Lanka", Name("#FFD21A"),
     {"kit-lion", "#0C1F52", "#FFA412", "#0F5FD8", "#FFD21A", "#0C1F52", "#0C1F52", "#0C1F52"}},
    {"Bangladesh", "Bangladesh", Name("#FFFFFF"),
     {"kit-swoosh-arms-3color", "#06583F", "#F0301E", "#FFD21A", "#FFFFFF", "#06583F", "#06583F", "#06583F"}},
    {"Afghanistan", "Afghanistan", Name("#FFFFFF"),
     {"kit-swoosh-arms-3color", "#1747C9", "#F0301E", "#14161C", "#FFFFFF", "#1747C9", "#1747C9", "#0C1F52"}},
    {"Nepal", "Nepal", Name("#FFFFFF"),
     {"kit-angles", "#A8122B", "#1747C9", "#FFFFFF", "#FFFFFF", "#1747C9", "#1747C9", "#0C1F52"}},
};

// The tokens are text with two digits, so the leading zero counts: "01" here is not the "1" of
// `spring`. Code that builds a token from a number has to pad it, turning 7 into "07". The ten
// sponsor images are used once each in order, and row "10" begins again with the image of row
// "00".
constexpr Design intro[] = {
    {"00", "", Image("sponsor_volt", "#231a07"),
     {"kit-sides-3color", "#989898", "#FAF000", "#231A07", "#231A07", "#FAF000", "#989898", "#231A07"}},
    {"01", "", Image("sponsor_willow"),
     {"kit-sides", "#0A9150", "#FBE82A", "#FFFFFF", "#FFFFFF", "#0A9150", "#0A9150", "#0A9150"}},
    {"02", "", Image("sponsor_anchor"),
     {"kit-stripe", "#F7700F", "#23262F", "#FFFFFF", "#FFFFFF", "#23262F", "#F7700F", "#23262F"}},
    {"03", "", Image("sponsor_mango"),
     {"kit-differentpant", "#56B8F5", "#0C1F52", "#FFFFFF", "#0C1F52", "#56B8F5", "#56B8F5", "#0C1F52"}},
    {"04", "", Image("sponsor_orbit"),
     {"kit-horizontal", "#46526B", "#C5CCD8", "#FFA412", "#FFFFFF", "#46526B", "#46526B", "#46526B"}},
    {"05", "", Image("sponsor_nimbus"),
     {"kit-differentpant", "#8A4FE0", "#FFD21A", "#FFFFFF", "#FFD21A", "#8A4FE0", "#8A4FE0", "#FFD21A"}},
    {"06", "", Image("sponsor_tidal"),
     {"kit-oneside", "#F6EFD9", "#0C1F52", "#E8B52F", "#0C1F52", "#F6EFD9", "#F6EFD9", "#0C1F52"}},
    {"07", "", Image("sponsor_summit"),
     {"kit-sides-3color", "#0C1F52", "#C5CCD8", "#12C8E0", "#FFFFFF", "#0C1F52", "#0C1F52", "#0C1F52"}},
    {"08", "", Image("sponsor_chai"),
     {"kit-sides", "#D9212C", "#23262F", "#FFFFFF", "#FFFFFF", "#23262F", "#D9212C", "#23262F"}},
    {"09", "", Image("sponsor_kestrel"),
     {"kit-sides-3color", "#0B8F94", "#FFA412", "#FFFFFF", "#FFFFFF", "#0B8F94", "#0B8F94", "#0B8F94"}},
    {"10", "", Image("sponsor_volt"),
     {"kit-dots", "#1747C9", "#56B8F5", "#FFFFFF", "#FFFFFF", "#1747C9", "#1747C9", "#1747C9"}},
};

// Runs from "00" to "28" without a gap, so a row's index equals the number in its token; a row
// inserted in the middle would break that. The first eleven tokens are the same as in `intro`. The
// sponsor images repeat every ten rows, so "03", "13" and "23" share one, and an image does not
// identify a kit. Where the shirt starts from white, in "26", the cap is white as well, while pads
// and helmet take the third colour.
constexpr Design trophyLeagues[] = {
    {"00", "", Image("sponsor_willow", "#231a07"),
     {"kit-sides-3color", "#43b3b9", "#7a233c", "#231a07", "#7a233c", "#43b3b9", "#43b3b9", "#00273C"}},
    {"01", "", Image("sponsor_anchor"),
     {"kit-sides", "#FFA412", "#2B2A8C", "#FFFFFF", "#2B2A8C", "#FFA412", "#FFA412", "#2B2A8C"}},
    {"02", "", Image("sponsor_mango"),
     {"kit-sides-3color", "#A8122B", "#F6EFD9", "#0C1F52", "#F6EFD9", "#A8122B", "#A8122B", "#0C1F52"}},
    {"03", "", Image("sponsor_orbit"),
     {"kit-differentpant", "#7FE3C0", "#08505C", "#FFFFFF", "#08505C", "#7FE3C0", "#7FE3C0", "#08505C"}},
    {"04", "", Image("sponsor_nimbus"),
     {"kit-stripe", "#35175C", "#E8B52F", "#FFFFFF", "#E8B52F", "#35175C", "#35175C", "#35175C"}},
    {"05", "", Image("sponsor_tidal"),
     {"kit-sides-3color", "#66772B", "#DDBE86", "#57351B", "#F6EFD9", "#66772B", "#66772B", "#57351B"}},
    {"06", "", Image("sponsor_summit"),
     {"kit-sides", "#FF6B57", "#0A1433", "#FFFFFF", "#0A1433", "#FF6B57", "#FF6B57", "#0A1433"}},
    {"07", "", Image("sponsor_chai"),
     {"kit-gradient-differentpant", "#12C8E0", "#0C1F52", "#1747C9", "#FFFFFF", "#0C1F52", "#12C8E0", "#0C1F52"}},
    {"08", "", Image("sponsor_kestrel"),
     {"kit-sides-3color", "#23262F", "#A9E22C", "#FFFFFF", "#A9E22C", "#23262F", "#23262F", "#23262F"}},
    {"09", "", Image("sponsor_volt"),
     {"kit-horizontal", "#4A0D26", "#56B8F5", "#F6EFD9", "#F6EFD9", "#4A0D26", "#4A0D26", "#4A0D26"}},
    {"10", "", Image("sponsor_willow"),
     {"kit-sides", "#C9B4F2", "#35175C", "#FFFFFF", "#35175C", "#C9B4F2", "#C9B4F2", "#35175C"}},
    {"11", "", Image("sponsor_anchor"),
     {"kit-differentpant", "#FBE82A", "#23262F", "#FFFFFF", "#23262F", "#FBE82A", "#FBE82A", "#23262F"}},
    {"12", "", Image("sponsor_mango"),
     {"kit-sides-3color", "#08505C", "#FF6B57", "#F6EFD9", "#F6EFD9", "#08505C", "#08505C", "#08505C"}},
    {"13", "", Image("sponsor_orbit"),
     {"kit-oneside", "#B8481A", "#F6EFD9", "#57351B", "#F6EFD9", "#B8481A", "#B8481A", "#57351B"}},
    {"14", "", Image("sponsor_nimbus"),
     {"kit-differentpant", "#e18ec5", "#5c64c8", "#FFFFFF", "#5c64c8", "#e18ec5", "#e18ec5", "#5c64c8"}},
    {"15", "", Image("sponsor_tidal"),
     {"kit-differentpant", "#A9E22C", "#5B2A9D", "#FFFFFF", "#5B2A9D", "#A9E22C", "#A9E22C", "#5B2A9D"}},
    {"16", "", Image("sponsor_summit"),
     {"kit-sides-3color", "#CDEBFA", "#0F5FD8", "#D9212C", "#0C1F52", "#CDEBFA", "#CDEBFA", "#0F5FD8"}},
    {"17", "", Image("sponsor_chai"),
     {"kit-sides", "#0B4A28", "#E8B52F", "#FFFFFF", "#E8B52F", "#0B4A28", "#0B4A28", "#0B4A28"}},
    {"18", "", Image("sponsor_kestrel"),
     {"kit-differentpant", "#FFA412", "#08505C", "#FFFFFF", "#08505C", "#FFA412", "#FFA412", "#08505C"}},
    {"19", "", Image("sponsor_volt"),
     {"kit-differentpant", "#CDEBFA", "#A8122B", "#FFFFFF", "#A8122B", "#CDEBFA", "#CDEBFA", "#A8122B"}},
    {"20", "", Image("sponsor_willow"),
     {"kit-swoosh-arms-3color", "#2B2A8C", "#F2479B", "#12C8E0", "#FFFFFF", "#2B2A8C", "#2B2A8C", "#2B2A8C"}},
    {"21", "", Image("sponsor_anchor"),
     {"kit-sides-3color", "#DDBE86", "#721230", "#0B8F94", "#721230", "#DDBE86", "#DDBE86", "#721230"}},
    {"22", "", Image("sponsor_mango"),
     {"kit-stripe", "#06583F", "#FFFFFF", "#E8B52F", "#E8B52F", "#06583F", "#06583F", "#06583F"}},
    {"23", "", Image("sponsor_orbit"),
     {"kit-sides", "#C4177F", "#0A1433", "#FFFFFF", "#FFFFFF", "#C4177F", "#C4177F", "#0A1433"}},
    {"24", "", Image("sponsor_nimbus"),
     {"kit-gradient-differentpant", "#FFD21A", "#A8122B", "#F7700F", "#4A0D26", "#A8122B", "#FFD21A", "#4A0D26"}},
    {"25", "", Image("sponsor_tidal"),
     {"kit-sides-3color", "#46526B", "#F7700F", "#FFFFFF", "#FFFFFF", "#46526B", "#46526B", "#46526B"}},
    {"26", "", Image("sponsor_summit"),
     {"kit-differentpant-swoosh", "#FFFFFF", "#0A9150", "#0C1F52", "#0C1F52", "#0C1F52", "#FFFFFF", "#0C1F52"}},
    {"27", "", Image("sponsor_chai"),
     {"kit-sides", "#57351B", "#FFA412", "#F6EFD9", "#FFA412", "#57351B", "#57351B", "#57351B"}},
    {"28", "", Image("sponsor_kestrel"),
     {"kit-differentpant", "#F0301E", "#0A1433", "#FFFFFF", "#FFFFFF", "#F0301E", "#F0301E", "#0A1433"}},
};

// The rows share one pattern, "kit-sides", so here the teams differ by colour and sponsor alone.
// Names are filled in although the fronts show images: the name labels the kit and is not what is
// printed on the chest. The tokens leave out the space that the name has, as in "MelbourneS" and
// "Melbourne S". In that row the third colour repeats the first.
constexpr Design bash[] = {
    {"MelbourneS", "Melbourne S", Image("sponsor_volt"),
     {"kit-sides", "#24af27", "#000000", "#24af27", "#000000", "#000000", "#24af27", "#24af27"}},
    {"MelbourneR", "Melbourne R", Image("sponsor_willow"),
     {"kit-sides", "#F0301E", "#14161C", "#FFFFFF", "#FFFFFF", "#14161C", "#F0301E", "#14161C"}},
    {"Adelaide", "Adelaide", Image("sponsor_anchor"),
     {"kit-sides", "#0F5FD8", "#CDEBFA", "#FFFFFF", "#FFFFFF", "#0F5FD8", "#0F5FD8", "#0F5FD8"}},
    {"Brisbane", "Brisbane", Image("sponsor_mango"),
     {"kit-sides", "#12C8E0", "#23262F", "#F7700F", "#23262F", "#12C8E0", "#12C8E0", "#23262F"}},
    {"Hobart", "Hobart", Image("sponsor_orbit"),
     {"kit-sides", "#5B2A9D", "#C5CCD8", "#FFFFFF", "#FFFFFF", "#5B2A9D", "#5B2A9D", "#5B2A9D"}},
    {"Perth", "Perth", Image("sponsor_nimbus"),
     {"kit-sides", "#F7700F", "#14161C", "#FFFFFF", "#14161C", "#F7700F", "#F7700F", "#14161C"}},
    {"SydneyS", "Sydney S", Image("sponsor_tidal"),
     {"kit-sides", "#F2479B", "#14161C", "#FFFFFF", "#FFFFFF", "#F2479B", "#F2479B", "#14161C"}},
    {"SydneyT", "Sydney T", Image("sponsor_summit"),
     {"kit-sides", "#A9E22C", "#23262F", "#FFFFFF", "#23262F", "#A9E22C", "#A9E22C", "#23262F"}},
};

// Peshawar appears twice, for 2021 and 2020. The suffix in "Peshawar_20" keeps the two tokens
// apart, and the year in the name keeps them apart for the reader. The year is part of the display
// text only; the tokens of the 2021 rows do not carry it.
constexpr Design pakistanLeague[] = {
    {"Islamabad", "Islamabad 2021", Image("sponsor_chai"),
     {"kit-gradient", "#D9212C", "#FFA412", "#FFFFFF", "#FFFFFF", "#D9212C", "#D9212C", "#D9212C"}},
    {"Quetta", "Quetta 2021", Image("sponsor_kestrel"),
     {"kit-sides-3color", "#35175C", "#E8B52F", "#FFFFFF", "#FFFFFF", "#35175C", "#35175C", "#35175C"}},
    {"Karachi", "Karachi 2021", Image("sponsor_volt"),
     {"kit-lion", "#1747C9", "#D9212C", "#E8B52F", "#FFFFFF", "#1747C9", "#1747C9", "#1747C9"}},
    {"Lahore", "Lahore 2021", Image("sponsor_willow"),
     {"kit-slashes", "#A9E22C", "#0B4A28", "#D9212C", "#0B4A28", "#A9E22C", "#A9E22C", "#0B4A28"}},
    {"Multan", "Multan 2021", Image("sponsor_anchor"),
     {"kit-angles", "#0A9150", "#0C1F52", "#E8B52F", "#FFFFFF", "#0A9150", "#0A9150", "#0C1F52"}},
    {"Peshawar", "Peshawar 2021", Image("sponsor_mango"),
     {"kit-sides-3color", "#FFD21A", "#23262F", "#0F5FD8", "#23262F", "#FFD21A", "#23262F", "#23262F"}},
    {"Peshawar_20", "Peshawar 2020", Image("sponsor_orbit"),
     {"kit-sides", "#FBE82A", "#0C1F52", "#FFFFFF", "#0C1F52", "#FBE82A", "#0C1F52", "#0C1F52"}},
};

// The tokens are in small letters, unlike those of the country tables, and comparing them as text
// depends on that. The same eight tokens return in `franchises2015`, so the year has to come from
// the choice of table. Kolkata uses its colours crosswise: lettering and pads take `color2`, the
// cap `color1` and the helmet `color3`.
constexpr Design franchises2020[] = {
    {"chennai", "Chennai", Image("sponsor_nimbus"),
     {"kit-sides", "#FFD21A", "#0F5FD8", "#F7700F", "#0C1F52", "#FFD21A", "#FFD21A", "#0F5FD8"}},
    {"bengaluru", "Bengluru", Image("sponsor_tidal"),
     {"kit-gradient-differentpant", "#0A1433", "#D9212C", "#E8B52F", "#E8B52F", "#D9212C", "#0A1433", "#0A1433"}},
    {"hyderabad", "Hyderabad", Image("sponsor_summit"),
     {"kit-gradient-differentpant", "#F7700F", "#14161C", "#D9212C", "#14161C", "#14161C", "#F7700F", "#14161C"}},
    {"kolkata", "Kolkata", Image("sponsor_chai"),
     {"kit-sides-3color", "#5B2A9D", "#E8B52F", "#35175C", "#E8B52F", "#E8B52F", "#5B2A9D", "#35175C"}},
    {"mumbai", "Mumbai", Image("sponsor_kestrel"),
     {"kit-swoosh-arms-3color", "#1747C9", "#E8B52F", "#56B8F5", "#FFFFFF", "#1747C9", "#1747C9", "#1747C9"}},
    {"rajasthan", "Rajasthan", Image("sponsor_volt"),
     {"kit-differentpant", "#F2479B", "#1747C9", "#E8B52F", "#FFFFFF", "#1747C9", "#F2479B", "#1747C9"}},
    {"delhi", "Delhi", Image("sponsor_willow"),
     {"kit-dots", "#0F5FD8", "#D9212C", "#FFFFFF", "#FFFFFF", "#0F5FD8", "#0F5FD8", "#0F5FD8"}},
    {"punjab", "Punjab", Image("sponsor_anchor"),
     {"kit-sides", "#D9212C", "#C5CCD8", "#E8B52F", "#FFFFFF", "#D9212C", "#D9212C", "#D9212C"}},
};

// Has the same tokens in the same order as `franchises2020`, so equal indexes mean the same team
// in these two tables. The looks are separate: Chennai has "kit-swoosh-arms" here and "kit-sides"
// there. Kolkata's lettering, pads and helmet all take the second colour, "#E8B52F", and only its
// cap follows the shirt.
constexpr Design franchises2015[] = {
    {"chennai", "Chennai", Image("sponsor_mango"),
     {"kit-swoosh-arms", "#FFD21A", "#F7700F", "#1747C9", "#1747C9", "#FFD21A", "#FFD21A", "#1747C9"}},
    {"bengaluru", "Bengluru", Image("sponsor_orbit"),
     {"kit-differentpant", "#A8122B", "#0C1F52", "#E8B52F", "#E8B52F", "#0C1F52", "#A8122B", "#0C1F52"}},
    {"hyderabad", "Hyderabad", Image("sponsor_nimbus"),
     {"kit-swoosh-3color-differentpant", "#FFA412", "#23262F", "#F0301E", "#23262F", "#23262F", "#FFA412", "#23262F"}},
    {"kolkata", "Kolkata", Image("sponsor_tidal"),
     {"kit-sides", "#35175C", "#E8B52F", "#FFFFFF", "#E8B52F", "#E8B52F", "#35175C", "#E8B52F"}},
    {"mumbai", "Mumbai", Image("sponsor_summit"),
     {"kit-sides-3color", "#0F5FD8", "#C5CCD8", "#F7700F", "#FFFFFF", "#0F5FD8", "#0F5FD8", "#0F5FD8"}},
    {"rajasthan", "Rajasthan", Image("sponsor_chai"),
     {"kit-sides", "#1747C9", "#F9B4CE", "#E8B52F", "#E8B52F", "#1747C9", "#1747C9", "#1747C9"}},
    {"delhi", "Delhi", Image("sponsor_kestrel"),
     {"kit-differentpant", "#0C1F52", "#F0301E", "#FFFFFF", "#FFFFFF", "#F0301E", "#0C1F52", "#0C1F52"}},
    {"punjab", "Punjab", Image("sponsor_volt"),
     {"kit-swoosh-3color-samepant", "#F0301E", "#C5CCD8", "#0C1F52", "#FFFFFF", "#F0301E", "#F0301E", "#0C1F52"}},
};

// Indexes do not line up fully with the other two franchise tables. Gujarat stands where they have
// Chennai, and Pune where they have Rajasthan; the other six teams keep their places. Match teams
// across the years by token and not by position.
constexpr Design franchises2016[] = {
    {"gujarat", "Gujarat", Image("sponsor_willow"),
     {"kit-swoosh-3color-differentpant", "#F7700F", "#0C1F52", "#E8B52F", "#FFFFFF", "#0C1F52", "#F7700F", "#0C1F52"}},
    {"bengaluru", "Bengaluru", Image("sponsor_anchor"),
     {"kit-lion-differentpant", "#D9212C", "#14161C", "#E8B52F", "#E8B52F", "#14161C", "#D9212C", "#14161C"}},
    {"hyderabad", "Hyderabad", Image("sponsor_mango"),
     {"kit-differentpant", "#FF5A1F", "#14161C", "#FFA412", "#14161C", "#14161C", "#FF5A1F", "#14161C"}},
    {"kolkata", "Kolkata", Image("sponsor_orbit"),
     {"kit-swoosh-arms", "#2B2A8C", "#E8B52F", "#8A4FE0", "#E8B52F", "#E8B52F", "#2B2A8C", "#E8B52F"}},
    {"mumbai", "Mumbai", Image("sponsor_nimbus"),
     {"kit-swoosh-3color-samepant", "#0C1F52", "#56B8F5", "#E8B52F", "#E8B52F", "#0C1F52", "#0C1F52", "#0C1F52"}},
    {"pune", "Pune", Image("sponsor_tidal"),
     {"kit-gradient-differentpant", "#C4177F", "#35175C", "#FFA412", "#FFFFFF", "#35175C", "#C4177F", "#35175C"}},
    {"delhi", "Delhi", Image("sponsor_summit"),
     {"kit-differentpant-swoosh", "#D9212C", "#2B2A8C", "#FFFFFF", "#FFFFFF", "#2B2A8C", "#D9212C", "#2B2A8C"}},
    {"punjab", "Punjab", Image("sponsor_chai"),
     {"kit-sides-3color", "#A8122B", "#E8B52F", "#C5CCD8", "#F6EFD9", "#A8122B", "#A8122B", "#A8122B"}},
};

// Sixteen numbered rows are followed by "free" and "premium", so code that turns tokens into
// numbers has to allow for the last two. The numbers are not padded, and sorted as text "10" would
// come before "2". Rows "0" and "1" are a home and an away kit with the same pattern and image in
// other colours. The space in "equipicon_sample_crown 1" belongs to the image's name and has to
// stay.
constexpr Design spring[] = {
    {"0", "Summer Champions Home", Image("bp_spring21"),
     {"kit-dots", "#AD0800", "#D47F00", "#FFD600", "#FFFFFF", "#CF7D00", "#BF0C00", "#BF0C00"}},
    {"1", "Summer Champions Away", Image("bp_spring21"),
     {"kit-dots", "#F6EFD9", "#FFA412", "#A8122B", "#A8122B", "#FFA412", "#F6EFD9", "#A8122B"}},
    {"2", "", Image("sponsor_kestrel"),
     {"kit-gradient", "#F9B4CE", "#8A4FE0", "#FFFFFF", "#35175C", "#F9B4CE", "#F9B4CE", "#8A4FE0"}},
    {"3", "", Image("sponsor_volt"),
     {"kit-horizontal", "#7FE3C0", "#FFFFFF", "#0B8F94", "#08505C", "#7FE3C0", "#7FE3C0", "#0B8F94"}},
    {"4", "", Image("sponsor_willow"),
     {"kit-oneside", "#FBE82A", "#0A9150", "#FFFFFF", "#0B4A28", "#FBE82A", "#FBE82A", "#0A9150"}},
    {"5", "", Image("sponsor_anchor"),
     {"kit-faceted", "#0B8F94", "#7FE3C0", "#08505C", "#FFFFFF", "#0B8F94", "#0B8F94", "#08505C"}},
    {"6", "", Image("sponsor_mango"),
     {"kit-lines", "#FFFFFF", "#56B8F5", "#0C1F52", "#0C1F52", "#FFFFFF", "#FFFFFF", "#0C1F52"}},
    {"7", "", Image("sponsor_orbit"),
     {"kit-slashacross", "#FF6B57", "#F6EFD9", "#0C1F52", "#0C1F52", "#FF6B57", "#FF6B57", "#0C1F52"}},
    {"8", "", Image("sponsor_nimbus"),
     {"kit-wobbly", "#56B8F5", "#FFFFFF", "#0F5FD8", "#0C1F52", "#56B8F5", "#56B8F5", "#0F5FD8"}},
    {"9", "", Image("sponsor_tidal"),
     {"kit-gradient-differentpant", "#FFA412", "#C4177F", "#35175C", "#35175C", "#35175C", "#FFA412", "#35175C"}},
    {"10", "", Image("sponsor_summit"),
     {"kit-stripe", "#C9B4F2", "#FFFFFF", "#5B2A9D", "#35175C", "#C9B4F2", "#C9B4F2", "#5B2A9D"}},
    {"11", "", Image("sponsor_chai"),
     {"kit-angles", "#A9E22C", "#0B8F94", "#FFFFFF", "#08505C", "#A9E22C", "#A9E22C", "#0B8F94"}},
    {"12", "", Image("clan_symbol_7"),
     {"kit-slashes", "#0A1433", "#F2479B", "#12C8E0", "#FFFFFF", "#0A1433", "#0A1433", "#0A1433"}},
    {"13", "", blank,
     {"kit-gradient-differentpant", "#CDEBFA", "#0B8F94", "#7FE3C0", "#08505C", "#0B8F94", "#CDEBFA", "#08505C"}},
    {"14", "", Image("sponsor_kestrel"),
     {"kit-dots", "#0B4A28", "#F9B4CE", "#FFFFFF", "#FFFFFF", "#0B4A28", "#0B4A28", "#0B4A28"}},
    {"15", "", Image("equipicon_sample_crown 1"),
     {"kit-sides", "#FFFFFF", "#E8B52F", "#0C1F52", "#0C1F52", "#FFFFFF", "#FFFFFF", "#0C1F52"}},
    {"free", "Australia Classic", Image("sponsor_volt"),
     {"kit-aussie-stars", "#DBBB00", "#00301C", "#00301C", "#003A23", "#FAD500", "#FFE000", "#002C16"}},
    {"premium", "India Classic", blank,
     {"kit-india-99", "#56B8F5", "#FFD21A", "#0C1F52", "#0C1F52", "#56B8F5", "#0C1F52", "#0C1F52"}},
};

// Has the same tokens as `spring`, in the same order, but not the same rows named: here "3" and
// "4" have names as well. The home and away kits, "0" and "1", swap their first two colours and
// keep the third, and both have the dark helmet. The kits whose pattern ends in "-99" have a blank
// front, so their chest carries neither a sponsor nor a name.
constexpr Design legends[] = {
    {"0", "Anti-Racism Home", Image("sponsor_willow"),
     {"kit-horizontal", "#14161C", "#FFFFFF", "#C5CCD8", "#FFFFFF", "#14161C", "#14161C", "#14161C"}},
    {"1", "Anti-Racism Away", Image("sponsor_anchor"),
     {"kit-horizontal", "#FFFFFF", "#14161C", "#C5CCD8", "#14161C", "#FFFFFF", "#FFFFFF", "#14161C"}},
    {"2", "", Image("sponsor_mango"),
     {"kit-stripe", "#721230", "#0B8F94", "#FFD21A", "#FFD21A", "#721230", "#721230", "#721230"}},
    {"3", "Kenya 99", blank,
     {"kit-kenya-99", "#1C8A2E", "#D9212C", "#14161C", "#FFFFFF", "#1C8A2E", "#1C8A2E", "#14161C"}},
    {"4", "England 99", blank,
     {"kit-england-99", "#0F5FD8", "#0C1F52", "#D9212C", "#FFFFFF", "#0F5FD8", "#0F5FD8", "#0C1F52"}},
    {"5", "", Image("sponsor_orbit"),
     {"kit-oneside", "#0B8F94", "#14161C", "#FFFFFF", "#FFFFFF", "#0B8F94", "#0B8F94", "#14161C"}},
    {"6", "", Image("sponsor_nimbus"),
     {"kit-lines", "#0C1F52", "#FFD21A", "#D9212C", "#FFD21A", "#0C1F52", "#0C1F52", "#0C1F52"}},
    {"7", "", Image("sponsor_tidal"),
     {"kit-faceted", "#5B2A9D", "#C4177F", "#FFA412", "#FFFFFF", "#5B2A9D", "#5B2A9D", "#5B2A9D"}},
    {"8", "", Image("sponsor_summit"),
     {"kit-gradient", "#1747C9", "#12C8E0", "#FFFFFF", "#FFFFFF", "#1747C9", "#1747C9", "#1747C9"}},
    {"9", "", Image("sponsor_chai"),
     {"kit-dots", "#A8122B", "#FFD21A", "#1C8A2E", "#FFFFFF", "#A8122B", "#A8122B", "#A8122B"}},
    {"10", "", blank,
     {"kit-diagonal", "#FFD21A", "#1C8A2E", "#D9212C", "#0B4A28", "#FFD21A", "#FFD21A", "#D9212C"}},
    {"11", "", Image("sponsor_kestrel"),
     {"kit-slashacross", "#C5CCD8", "#0C1F52", "#D9212C", "#0C1F52", "#C5CCD8", "#C5CCD8", "#0C1F52"}},
    {"12", "", Image("sponsor_volt"),
     {"kit-gradient-differentpant", "#0A9150", "#0A1433", "#A9E22C", "#FFFFFF", "#0A1433", "#0A9150", "#0A1433"}},
    {"13", "", Image("sponsor_willow"),
     {"kit-sides-3color", "#F6EFD9", "#06583F", "#E8B52F", "#06583F", "#F6EFD9", "#F6EFD9", "#06583F"}},
    {"14", "", Image("sponsor_anchor"),
     {"kit-diagonal", "#4A0D26", "#E8B52F", "#F6EFD9", "#F6EFD9", "#4A0D26", "#4A0D26", "#4A0D26"}},
    {"15", "", Image("equipicon_sample_crown 1"),
     {"kit-sides", "#23262F", "#E8B52F", "#FFFFFF", "#E8B52F", "#23262F", "#23262F", "#23262F"}},
    {"free", "Pakistan 99", blank,
     {"kit-pakistan-99", "#6FB725", "#084A00", "#FFFFFF", "#FFFFFF", "#6FB725", "#084A00", "#084A00"}},
    {"premium", "South Africa 99", blank,
     {"kit-southafrica-99", "#06583F", "#FFD21A", "#D9212C", "#FFFFFF", "#06583F", "#06583F", "#06583F"}},
};

// Follows the token scheme of `spring` and `legends`, but gives each row a name. Row "10" is the
// one that prints its name on the chest; the others have an image or are blank. Patterns are
// reused across tables: "free" has the pattern of the "free" row in `legends`, and "premium" that
// of the "premium" row in `spring`, each with new colours. A change to such a pattern therefore
// shows on kits of more than one table.
constexpr Design hundred[] = {
    {"0", "London", Image("sponsor_mango"),
     {"kit_diagonal", "#0C1F52", "#12C8E0", "#FFFFFF", "#FFFFFF", "#0C1F52", "#0C1F52", "#0C1F52"}},
    {"1", "Trent", Image("sponsor_orbit"),
     {"kit-oneside", "#FBE82A", "#F0301E", "#23262F", "#23262F", "#FBE82A", "#FBE82A", "#23262F"}},
    {"2", "Manchester", Image("sponsor_nimbus"),
     {"kit_diagonal", "#23262F", "#C5CCD8", "#FFFFFF", "#FFFFFF", "#23262F", "#23262F", "#23262F"}},
    {"3", "Oval", Image("sponsor_tidal"),
     {"kit-gradient", "#0B8F94", "#7FE3C0", "#FFFFFF", "#FFFFFF", "#0B8F94", "#0B8F94", "#0B8F94"}},
    {"4", "Northern", Image("sponsor_summit"),
     {"kit-lines", "#8A4FE0", "#35175C", "#FFFFFF", "#FFFFFF", "#8A4FE0", "#8A4FE0", "#35175C"}},
    {"5", "Southern", Image("sponsor_chai"),
     {"kit-faceted", "#0A9150", "#14161C", "#A9E22C", "#FFFFFF", "#0A9150", "#0A9150", "#14161C"}},
    {"6", "Welsh", Image("sponsor_kestrel"),
     {"kit-slashacross", "#D9212C", "#F6EFD9", "#A8122B", "#FFFFFF", "#D9212C", "#D9212C", "#A8122B"}},
    {"7", "Birmingham", Image("sponsor_volt"),
     {"kit-gradient-differentpant", "#F7700F", "#721230", "#FFD21A", "#FFFFFF", "#721230", "#F7700F", "#721230"}},
    {"8", "Firey Swirls", Image("sponsor_willow"),
     {"kit-wobbly", "#A8122B", "#F7700F", "#FFD21A", "#FFFFFF", "#A8122B", "#A8122B", "#A8122B"}},
    {"9", "Lightning Strikes", blank,
     {"kit-slashes", "#0A1433", "#FBE82A", "#56B8F5", "#FBE82A", "#0A1433", "#0A1433", "#0A1433"}},
    {"10", "Australia", Name("#FFD800"),
     {"kit-stripe", "#E0C903", "#3EC33A", "#E0C903", "#3EC33A", "#FFD800", "#FFD800", "#FFD800"}},
    {"11", "Luck of the Irish", Image("sponsor_anchor"),
     {"kit-dots", "#1C8A2E", "#A9E22C", "#E8B52F", "#FFFFFF", "#1C8A2E", "#1C8A2E", "#1C8A2E"}},
    {"12", "Power Palette", Image("sponsor_mango"),
     {"kit-swoosh-3color-differentpant", "#C4177F", "#2B2A8C", "#12C8E0", "#FFFFFF", "#2B2A8C", "#C4177F", "#2B2A8C"}},
    {"13", "Gold Fist", Image("clan_symbol_7"),
     {"kit-angles", "#14161C", "#E8B52F", "#FFA412", "#E8B52F", "#E8B52F", "#14161C", "#E8B52F"}},
    {"14", "Easter Eggs", Image("sponsor_orbit"),
     {"kit-dots", "#F9B4CE", "#7FE3C0", "#FBE82A", "#35175C", "#C9B4F2", "#F9B4CE", "#C9B4F2"}},
    {"15", "Eco Winds", Image("sponsor_nimbus"),
     {"kit-swoosh-3color-samepant", "#CDEBFA", "#0A9150", "#56B8F5", "#0B4A28", "#CDEBFA", "#CDEBFA", "#0A9150"}},
    {"free", "Pakistan '99 Alternate", blank,
     {"kit-pakistan-99", "#0B4A28", "#A9E22C", "#FFFFFF", "#FFFFFF", "#0B4A28", "#0B4A28", "#0B4A28"}},
    {"premium", "India '99 Alternate", blank,
     {"kit-india-99", "#0C1F52", "#FFA412", "#56B8F5", "#FFA412", "#0C1F52", "#0C1F52", "#0C1F52"}},
};
// clang-format on

} // namespace luminars::kitDesigns
