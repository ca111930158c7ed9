/*
 * Lists the card tiers as one table, a row for each tier. BuildRows returns the event tiers first
 * and then the base tiers from legendary down to bronze, and the sheet takes that function as its
 * source. The eight accessors of SheetPlayerCardType ask for the base tiers by id, so those ids
 * have to match the ones used there.
 */
#include "data/sheet_player_card_type.h"

namespace luminars {

using namespace ZBDataTypes;

namespace {

SheetPlayerCardType::Rows BuildRows()
{
    // Values are matched to fields by position, and neighbours often share a type, so a swapped
    // pair can still compile. In the rows from luminar to bronze the fourth and fifth values form
    // ranges that meet without gap or overlap: 91 to 100, 87 to 90, 83 to 86, 81 to 82, 75 to 80,
    // 72 to 74 and 0 to 71. Moving one bound means moving its neighbour too. Legendary and the
    // event rows carry 0 to 100, so these two numbers don't tell them apart.
    return {
        {"legends99", "Legends of 99", 90, 0, 100, "card_legends99", "card_legends99_low", 85, "#890303", "#00458d",
         1000},
        {"ipl20Superstars", "IPL Superstars", 90, 0, 100, "card_legend", "", 80, "#fed7faff", "#fed7faff", 1000},
        {"winter20", "Winter 2020", 90, 0, 100, "card_xmas20", "", 80, "#fed7faff", "#fed7faff", 500},
        {"bbl21", "Aussie Bash 2021", 90, 0, 100, "card_bbl21", "", 80, "#e0fdfe", "#7c4904", 500},
        {"psl21", "Pakistan League 21", 90, 0, 100, "card_psl21", "", 80, "#014102", "#354500", 1000},
        {"r2n21", "Road to the NPL21", 90, 0, 100, "card_r2n21", "", 80, "#fef5d0", "#fef5d0", 500},
        {"npl21", "NPL21", 90, 0, 100, "card_npl21", "", 80, "#FFFFFF", "#FFFFFF", 500},
        {"wc19", "World Cup 19", 90, 0, 100, "card_wc19", "", 80, "#FFFFFF", "#FFFFFF", 500},
        {"spring21", "Spring 21", 90, 0, 100, "card_spring21", "card_spring21low", 80, "#6d0000", "#6d0000", 500},
        {"hundred", "Hundred Balls", 90, 0, 100, "card_hundred", "card_hundredlow", 80, "#53fa1d", "#FFFFFF", 500},
        {"tri15", "Tri Series 15", 90, 0, 100, "card_tri15", "", 80, "#ffdd36", "#FFFFFF", 500},
        {"wc15", "World Cup 15", 90, 0, 100, "card_wc15", "", 80, "#07221f", "#FFFFFF", 500},
        {"asia15", "Asia Cup 15", 90, 0, 100, "card_asia15", "", 80, "#FFFFFF", "#FFFFFF", 500},
        {"ipl15", "NPL15", 90, 0, 100, "card_ipl15", "", 80, "#FFFFFF", "#FFFFFF", 500},
        {"ipl16", "NPL16", 90, 0, 100, "card_ipl16", "", 80, "#FFFFFF", "#FFFFFF", 500},
        {"ipl20", "NPL20", 90, 0, 100, "card_r2n21", "", 80, "#07221f", "#FFFFFF", 500},
        {"bbl16", "BBL16", 90, 0, 100, "card_bbl16", "", 80, "#07221f", "#FFFFFF", 500},
        {"legendary", "Legendary", 80, 0, 100, "card_legend", "", 0, "#fed7faff", "#fed7faff", 1000},
        {"luminar", "Luminar", 70, 91, 100, "card_luminar", "", 0, "#FFFFFF", "#FFFFFF", 1000},
        {"goldRare", "Gold (Rare)", 60, 87, 90, "card_goldrare", "", 0, "#5A2800", "#5A2800", 500},
        {"gold", "Gold", 50, 83, 86, "card_gold", "", 0, "#333334", "#333334", 500},
        {"silverRare", "Silver (Rare)", 40, 81, 82, "card_silverrare", "", 0, "#FFFFFF", "#333336", 200},
        {"silver", "Silver", 40, 75, 80, "card_silver", "", 0, "#333336", "#333336", 200},
        {"bronzeRare", "Bronze (Rare)", 20, 72, 74, "card_bronzerare", "", 0, "#FFDE9E", "#521C00", 100},
        {"bronze", "Bronze", 10, 0, 71, "card_bronze", "", 0, "#333338", "#333338", 100},
    };
}

} // namespace

// Constant initialization can't hold the rows that BuildRows creates, so the function is passed
// uncalled.
constinit const SheetPlayerCardType ZBData::playerCardType{BuildRows};

} // namespace luminars
