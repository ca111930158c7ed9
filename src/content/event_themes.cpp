/*
 * Holds the fixed list of event themes and hands it out whole or by kind. The list is built on
 * first use and kept until the program ends, so the spans stay valid. Picking out one kind is a
 * binary search, which ties the order of the list to the order of the values in EventKind.
 */
#include "content/event_themes.h"

#include "content/rotation.h"

#include <algorithm>
#include <vector>

namespace luminars::content {
namespace {

// For India the criterion is "Nationality" and its argument "india,". The argument ends in a comma
// because the count is put straight after it, as in "india,2". The drop tag, "Nationality:india",
// names the same nation, so the prizes supply players that the criteria ask for.
Specialist From(const std::string& nation, const std::string& inWords)
{
    return {"Nationality", nation + ",", "Nationality:" + nation, "Player from " + inWords, "players from " + inWords};
}

// Grouped by kind. The groups differ in size, so the week's line-up is rarely the same twice.
std::vector<EventTheme> MakeThemes()
{
    using enum EventKind;
    // With an empty argument, the criterion's value is the count alone.
    const Specialist openers{"BattingOrderTop", "", "BattingOrder:top", "Top-order player", "top-order players"};
    const Specialist finishers{"BattingOrderMid", "", "BattingOrder:mid", "Middle-order player",
                               "middle-order players"};
    const Specialist women{"Women", "", "Gender:true", "Women's player", "women"};
    // A new theme goes inside the block of its kind, and the blocks follow EventKind: Chase,
    // HeadToHead, SlogFest, Cup. One out of place could be missed by the lookup by kind. The id
    // becomes part of the theme's prize pack ids, so it must be unique, and changing it renames
    // those packs.
    return {
        {"monsoon-chase", Chase, "Monsoon Chase", "Get the runs before the rain does", "rain cloud", "#123F5C",
         "#5FD4FF", "runsCume", From("india", "India"), "Asia15"},
        {"last-over-heroes", Chase, "Last Over Heroes", "Hold your nerve to the final ball", "stopwatch", "#58182B",
         "#FF9AA6", "runsCume", finishers, "Tri15"},
        {"village-green", Chase, "Village Green", "Find the gaps and be home for tea", "oak tree", "#17492B", "#B6F23C",
         "foursCume", From("england", "England"), "WC15"},
        {"queens-of-the-crease", Chase, "Queens of the Crease", "The women's game takes centre stage", "crown",
         "#451A63", "#F2B5FF", "runsCume", women, "Hundred"},

        {"high-noon", HeadToHead, "High Noon", "Two sides, ball for ball, no shade", "sun", "#5E2E0C", "#FFC53D",
         "winMatch", From("australia", "Australia"), "BBL16"},
        {"opening-salvo", HeadToHead, "Opening Salvo", "Strike first and stay ahead", "crossed bats", "#1B2A66",
         "#9DB8FF", "runsCume", openers, "Tri15"},
        {"thunder-derby", HeadToHead, "Thunder Derby", "Answer every boundary with two", "lightning bolt", "#2A2350",
         "#FFE95C", "boundariesInRowCume", From("southAfrica", "South Africa"), "WC19"},

        {"six-carnival", SlogFest, "Six Carnival", "If it stays in the ground, try again", "palm tree", "#611446",
         "#FFB347", "sixesCume", From("westIndies", "the West Indies"), "WC15"},
        {"moonshot", SlogFest, "Moonshot", "Send the ball into orbit", "rocket", "#151B4A", "#C9D4FF", "sixesCume",
         From("newZealand", "New Zealand"), "IPL15"},
        {"bonfire-bash", SlogFest, "Bonfire Bash", "Light up the scoreboard", "flame", "#611C10", "#FFA552", "runsCume",
         From("pakistan", "Pakistan"), "Asia15"},
        {"rope-burner", SlogFest, "Rope Burner", "Along the carpet, over and over", "comet", "#0D4747", "#5CF2CF",
         "foursCume", From("sriLanka", "Sri Lanka"), "IPL20"},
        {"powerplay", SlogFest, "Powerplay", "The field is up. Make it count", "target", "#3A3F12", "#E4F55A",
         "boundariesInRowCume", openers, "Tri15"},

        {"floodlight-cup",
         Cup,
         "Floodlight Cup",
         "Eight city sides under lights",
         "floodlight",
         "#1E1546",
         "#7CFF5C",
         "winMatch",
         {},
         "Hundred"},
        {"southern-shield",
         Cup,
         "Southern Shield",
         "The Bash clubs settle old scores",
         "shield",
         "#0E3F52",
         "#FFD766",
         "winMatch",
         {},
         "BBL16"},
        {"nations-trophy",
         Cup,
         "Nations Trophy",
         "Ten countries, one champion",
         "globe",
         "#16306B",
         "#6FD0FF",
         "winMatch",
         {},
         "WC19"},
        {"premier-playoffs",
         Cup,
         "Premier Playoffs",
         "The great franchises go head to head",
         "trophy",
         "#4F1735",
         "#FFC53D",
         "winMatch",
         {},
         "IPL20"},
    };
}

} // namespace

std::span<const EventTheme> EventThemes()
{
    // Static, because the span only points at the themes: a local vector would be gone by the time
    // the caller read it.
    static const auto themes = MakeThemes();
    return themes;
}

std::span<const EventTheme> EventThemes(EventKind kind)
{
    // Finds the unbroken run of themes of this kind: Chase gives the first four, SlogFest the
    // eighth to the twelfth. A kind with no themes would give an empty span. The iterators point
    // into the static vector, so they outlast the temporary span that is searched.
    const auto [first, last] = std::ranges::equal_range(EventThemes(), kind, {}, &EventTheme::kind);
    return {first, last};
}

} // namespace luminars::content
