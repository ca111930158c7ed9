/*
 * Holds the wording and the background sprite names from which tournament news is put together.
 * BuildRows groups them under ids, one row for each kind of piece, with one or more alternatives
 * in a row. The accessors of SheetNews reach their rows through these ids, so a renamed row needs
 * the same change there, capitals and spaces included. Markers such as # and $ stay in the texts
 * as they are; nothing here replaces them.
 */
#include "data/sheet_news.h"

namespace luminars {

using namespace ZBDataTypes;

namespace {

// Each inner list becomes the text vector of one News row, so a new alternative needs only another
// string and its comma. Without the comma the compiler joins two neighbouring literals into one
// text, which is how the long sentence about visitors and hosts spans two lines. The choice of
// marker matters in reports, where # is the winner: if India beat Australia, "# thrash $ in
// one-sided encounter" stands for "India thrash Australia in one-sided encounter".
SheetNews::Rows BuildRows()
{
    // clang-format off
    return {
        {"HYPE UP", {
            "# to take on title rivals $",
            "$ will be challenged by #",
            "Can # beat a resurging $?",
            "^ things you won't believe about # vs $",
            "$'s coach says # aren't prepared for us",
            "$'s % claims # won't be a threat",
            "# tipped to lose next match against $?",
            "^ ways # could throw away their next win",
            "% adamant $ have nothing to fear from #",
            "No chance in hell: % talks #'s title hopes",
            "^ tips for an inexperienced # side: writes $'s %",
            "^ strong players vs ^ unstable ones: $ vs # preview",
        }},
        {"MATCH REPORT HEADLINE", {
            "# thrash $ in one-sided encounter",
            "# defeat $; * man-of-the-match",
            "A strong win for # as they look towards title",
            "No stopping # on their march forward",
            "Decisive win for # against $",
            "Tremendous contest between # and $ decided late",
            "Close win for # as they eke out more points",
            "More points go begging for $",
            "If this continues; title hopes are gone: $'s manager",
            "* plays crucial role in win",
            "Wonderful performance from * as # consolidate",
            "I was amazing: #'s hero * talks win",
            "^ things to take away from *'s performance",
            "^ ways the # win impacts this title race",
            "^ amazing facts about the # win",
            "^ thoughts on the # victory and what it means for *",
            "* to retire after stunning performance?",
            "* claims it was too easy to beat $",
            "$ had no real game plan: *",
            "*: ^ ways the star stole the spotlight",
            "Incredible scenes as # sneaks past $",
            "Nail-biting encounter ends in # win",
            "* is a star of the future: ^ cool stats",
        }},
        {"MATCH REPORT DESC", {
            "* brought home the win with a great performance - the @ being the difference between the sides",
            "A thrilling match was effectively decided by a fantastic performance as * stole the show",
            "* (@): That is a stat that speaks volumes and tells the whole story of the match.",
            "We thought the match would be closer than it ended up being - and that spells danger for $'s title hopes",
        }},
        {"MATCH TIED", {
            "Nothing to pick between $ and #",
            "Incredible scenes as match ends in tie",
            "Nothing to split them: a sensational tied match",
            "Chances dropped by both sides; match tied",
        }},
        {"hypeUpBodyStart", {
            "A tough task for both teams in these conditions. One team looks more convincing than the other",
            "All eyes on the two teams in the next match. The jury is out on which team is stronger",
            "The visitors will be determined not to repeat previous mistakes again - while the hosts "
            "are in pursuit of another win",
            "Some quality players set to line up against each other in this tantalising clash",
        }},
        {"hypeUpBodyEnd", {
            "Either way - both captains will have a lot on their minds.",
            "Stay tuned for more - coming soon on Zorbat TV.",
            "All this and more... live only on Zorbat TV.",
            "So grab your popcorn and enjoy this upcoming match!",
        }},
        {"newsLogoSprites", {
            "test",
        }},
        {"newsBgSprites", {
            "bg/orange",
            "bg/blur",
            "bg/grey",
            "bg/ground",
            "bg/redwhiteblue",
            "bg/yellow-blue",
            "bg/green-bg",
            "bg/triangles",
        }},
    };
    // clang-format on
}

} // namespace

// constinit makes the build fail if this object needs code to run at start-up. That is why it
// takes BuildRows itself: the strings and vectors which the function creates can't be part of
// constant initialization.
constinit const SheetNews ZBData::news{BuildRows};

} // namespace luminars
