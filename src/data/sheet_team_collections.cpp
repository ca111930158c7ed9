/*
 * Lists the competitions' editions that teams are grouped by; a team's collection field holds one
 * of these ids, such as "WC15".
 */
#include "data/sheet_team_collections.h"

namespace luminars {

using namespace ZBDataTypes;

namespace {

SheetTeamCollections::Rows BuildRows()
{
    // Row order is not display order: index decides, so "Legends99" with 1010 goes before "WC19"
    // with 50. Indexes may tie, as "IPL16" and "IPL20" do at 270, and rows may share a logo.
    return {
        {"Tri15", "Intro Series 2015", 0, 1222, "tri15"},
        {"WC15", "World Championship 2015", 110, 7200, "wc15"},
        {"Asia15", "Asia Cup 2015", 120, 1200, "asia15"},
        {"IPL15", "Premier League 15", 130, 8000, "ipl15"},
        {"BBL16", "Bash 2016", 210, 1600, "bbl16"},
        {"WoBL16", "Bash W 2016", 230, 1600, "wobl16"},
        {"IPL16", "Premier League 16", 270, 1200, "ipl16"},
        {"IPL20", "Premier League 20", 270, 1200, "ipl16"},
        {"WC19", "World Championship 2019", 50, 15000, "wc19"},
        {"Legends99", "Legends of '99", 1010, 1200, "legends99"},
        {"Special", "Special Teams", 1010, 1200, "legends99"},
        {"Hundred", "Hundred Balls", 300, 1500, "hundred"},
    };
}

} // namespace

constinit const SheetTeamCollections ZBData::teamCollections{BuildRows};

} // namespace luminars
