/*
 * Builds the built-in teams, with ids, kits, logos and players derived from an edition and a name.
 * Side makes the common form, and National, Premier, Bash and Hundred each call it first and then
 * overwrite what differs for their competition; Tutorial stands apart, as its ids follow no
 * edition. Players come from the table of elevens by team id, so a changed edition or name also
 * changes which eleven, kit and logo a team gets.
 */
#include "data/sheet_team.h"

#include "engine/base/text.h"

#include <fmt/core.h>

namespace luminars {

using namespace ZBDataTypes;

namespace {

// One entry of team_elevens.inc: a full team id, such as "Team_WC15_India", and its players. With
// fewer than eleven numbers the rest would be 0.
struct Eleven {
    std::string_view team;
    int players[11];
};

constexpr Eleven elevens[] = {
#include "data/team_elevens.inc"
};

// Filled by position in the table below, so {3, 82, 180} is rarity 3, overall 82 and a maximum of
// 180.
struct Strength {
    int rarity;
    int overallRating;
    int maxRating;
};

// Empty for a team that fields another's eleven.
std::vector<int> ElevenOf(std::string_view team)
{
    // The first entry with this id wins, so a second one for the same team would have no effect.
    for (const Eleven& eleven : elevens) {
        if (eleven.team == team)
            return {std::begin(eleven.players), std::end(eleven.players)};
    }
    // National relies on this empty result to know that it must look elsewhere.
    return {};
}

// Takes the spaces out of a name so that it can be part of an id: "Sri Lanka" becomes "SriLanka".
std::string SideWord(const std::string& name)
{
    return ReplaceAll(name, " ", "");
}

Team Side(const std::string& edition, const std::string& name, Strength strength)
{
    // "WC15" and "Sri Lanka" give "WC15_SriLanka", and from it "Team_WC15_SriLanka",
    // "Kit_WC15_SriLanka" and "Logo_WC15_SriLanka".
    const std::string key = edition + "_" + SideWord(name);
    // The initialisers must keep the order in which ZBTeam declares its members. Those left out,
    // such as nationality, keep their defaults.
    return {
        .id = "Team_" + key,
        .name1 = name,
        .collection = edition,
        .rarity = strength.rarity,
        .overallRating = strength.overallRating,
        .maxRating = strength.maxRating,
        .kitID = "Kit_" + key,
        .logoTexture = "Logo_" + key,
        .players = ElevenOf("Team_" + key),
    };
}

// The id is used whole, without "Team_" in front, also to find the eleven. Rarity and maximum
// rating keep ZBTeam's defaults.
Team Tutorial(const std::string& id, const std::string& name, int overallRating)
{
    return {
        .id = id,
        .name1 = name,
        .collection = "Special",
        .overallRating = overallRating,
        .kitID = "Kit_" + id,
        .logoTexture = "Logo_" + id,
        .players = ElevenOf(id),
    };
}

// A nation without an eleven for this edition fields the one it has for the 2015 world championship.
Team National(const std::string& edition, const std::string& name, Strength strength)
{
    // Side has to come first, as its lookup shows whether this edition has an eleven of its own.
    // If the 2015 one is missing as well, the team is left without players.
    Team team = Side(edition, name, strength);
    // In lower case and without spaces, so "New Zealand" becomes "newzealand".
    team.nationality = ToLower(SideWord(name));
    if (team.players.empty())
        team.players = ElevenOf("Team_WC15_" + SideWord(name));
    return team;
}

Team Premier(const std::string& year, const std::string& name, Strength strength, const std::string& elevenOf = {})
{
    // One side's key and name are misspelt, but not its kit and logo.
    const std::string city = name == "Bengluru" ? "Bengaluru" : name;
    // Takes the name as given, so the id stays "Team_IPL20_Bengluru". Passing city instead would
    // change the id and the eleven it finds.
    Team team = Side("IPL" + year, name, strength);
    // Both years share this prefix and differ in the suffix: Bengluru in 2020 gets
    // "kit_bp_r2n21_bengaluru20".
    team.kitID = "kit_bp_r2n21_" + ToLower(city) + year;
    // Unlike the kit, the logo keeps the capital: "Logo_IPL20_Bengaluru". When elevenOf is given,
    // it replaces the players Side found with those of another side of the same year, so Delhi in
    // 2020 fields "Team_IPL20_Rajasthan".
    team.logoTexture = fmt::format("Logo_IPL{}_{}", year, city);
    if (!elevenOf.empty())
        team.players = ElevenOf(fmt::format("Team_IPL{}_{}", year, elevenOf));
    return team;
}

Team Bash(const std::string& name, Strength strength)
{
    // Only the kit departs from the common form. It keeps the name's capitals: "Melbourne S" gets
    // "kit_bp_bbl21_MelbourneS".
    Team team = Side("BBL16", name, strength);
    team.kitID = "kit_bp_bbl21_" + SideWord(name);
    return team;
}

Team Hundred(int kit, const std::string& name, Strength strength, const std::string& elevenOf)
{
    // The lower-case edition goes into the id, "Team_hundred_London", but the collection must read
    // "Hundred" to match its row in the team collections.
    Team team = Side("hundred", name, strength);
    team.collection = "Hundred";
    team.kitID = fmt::format("kit_bp_hundred_{}", kit);
    team.logoTexture = "logo_bp_hundred_" + ToLower(name);
    // The players are always borrowed, so elevenOf must be spelt as in the 2020 id: "Bengluru",
    // not "Bengaluru". A wrong name would leave the team empty.
    team.players = ElevenOf("Team_IPL20_" + elevenOf);
    return team;
}

SheetTeam::Rows BuildRows()
{
    // Ids must stay unique and stable, since the sheet's accessors look up "Team_WC15_India" and
    // others by them.
    return {
        Tutorial("TutorialPlayerTeam", "World XI", 99),
        Tutorial("TutorialOppositionTeam", "Asia XI", 80),
        National("Tri15", "India", {1, 83, 150}),
        National("Tri15", "Australia", {1, 83, 150}),
        National("Tri15", "England", {1, 83, 150}),
        National("WC15", "India", {3, 82, 180}),
        National("WC15", "Australia", {3, 88, 193}),
        National("WC15", "England", {3, 83, 182}),
        National("WC15", "Sri Lanka", {2, 81, 141}),
        National("WC15", "Pakistan", {2, 81, 141}),
        National("WC15", "Afghanistan", {1, 74, 96}),
        National("WC15", "Bangladesh", {2, 76, 133}),
        National("WC15", "West Indies", {1, 75, 97}),
        National("WC15", "New Zealand", {2, 87, 152}),
        National("WC15", "South Africa", {2, 85, 148}),
        National("WC15", "Zimbabwe", {1, 70, 91}),
        National("WC15", "Ireland", {1, 72, 93}),
        National("WC15", "Scotland", {1, 71, 92}),
        National("WC15", "UAE", {1, 69, 89}),
        National("Asia15", "India", {2, 83, 166}),
        National("Asia15", "Pakistan", {2, 81, 162}),
        National("Asia15", "Sri Lanka", {1, 80, 120}),
        National("Asia15", "Bangladesh", {1, 82, 123}),
        National("Asia15", "Afghanistan", {1, 79, 118}),
        National("Asia15", "Nepal", {1, 77, 115}),
        Premier("15", "Chennai", {3, 89, 195}),
        Premier("15", "Bengaluru", {2, 87, 174}),
        Premier("15", "Hyderabad", {1, 79, 142}),
        Premier("15", "Kolkata", {2, 82, 164}),
        Premier("15", "Mumbai", {3, 86, 189}),
        Premier("15", "Rajasthan", {1, 83, 149}),
        Premier("15", "Delhi", {1, 81, 145}),
        Premier("15", "Punjab", {1, 79, 142}),
        Bash("Melbourne S", {2, 83, 124}),
        Bash("Melbourne R", {2, 80, 120}),
        Bash("Adelaide", {1, 79, 118}),
        Bash("Brisbane", {1, 80, 120}),
        Bash("Hobart", {1, 79, 118}),
        Bash("Perth", {1, 81, 121}),
        Bash("Sydney S", {2, 82, 123}),
        Bash("Sydney T", {2, 80, 120}),
        Premier("20", "Chennai", {3, 89, 195}),
        Premier("20", "Bengluru", {2, 87, 174}),
        Premier("20", "Hyderabad", {1, 79, 142}),
        Premier("20", "Kolkata", {2, 82, 164}),
        Premier("20", "Mumbai", {3, 86, 189}),
        Premier("20", "Rajasthan", {1, 83, 149}),
        Premier("20", "Delhi", {1, 81, 145}, "Rajasthan"),
        Premier("20", "Punjab", {1, 79, 142}, "Chennai"),
        National("WC19", "India", {3, 82, 180}),
        National("WC19", "Australia", {3, 88, 193}),
        National("WC19", "England", {3, 86, 189}),
        National("WC19", "Sri Lanka", {2, 81, 141}),
        National("WC19", "Pakistan", {2, 81, 141}),
        National("WC19", "Afghanistan", {1, 74, 96}),
        National("WC19", "Bangladesh", {2, 76, 133}),
        National("WC19", "West Indies", {1, 75, 97}),
        National("WC19", "New Zealand", {2, 84, 147}),
        National("WC19", "South Africa", {2, 85, 148}),
        Hundred(0, "London", {1, 89, 195}, "Chennai"),
        Hundred(1, "Trent", {1, 87, 174}, "Bengluru"),
        Hundred(2, "Manchester", {1, 79, 142}, "Hyderabad"),
        Hundred(3, "Oval", {1, 82, 164}, "Kolkata"),
        Hundred(4, "Northern", {1, 86, 189}, "Mumbai"),
        Hundred(5, "Southern", {1, 83, 149}, "Rajasthan"),
        Hundred(6, "Welsh", {1, 81, 145}, "Rajasthan"),
        Hundred(7, "Birmingham", {1, 79, 142}, "Chennai"),
    };
}

} // namespace

constinit const SheetTeam ZBData::team{BuildRows};

} // namespace luminars
