/*
 * Supplies the rows of the nations sheet: BuildRows lists each nation, and the definition at the
 * end hands that function to the sheet.
 */
#include "data/sheet_nationality.h"

namespace luminars {

using namespace ZBDataTypes;

namespace {

SheetNationality::Rows BuildRows()
{
    // The braces fill Nationality by position: id, name, shirtColor, hatColor. All four are
    // strings, so two swapped values would still compile. The "none" row has to stay, as
    // SheetNationality::None looks it up by that id.
    return {
        {"australia", "Australia", "#ffdd00", "#1F7B00"},
        {"bangladesh", "Bangladesh", "#1F7B00", "#c31414"},
        {"england", "England", "#007BE0", "#033D8E"},
        {"india", "India", "#007BFF", "#033D8E"},
        {"pakistan", "Pakistan", "#6FC349", "#1F7B00"},
        {"newzealand", "New Zealand", "#000000", "#222222"},
        {"southafrica", "South Africa", "#1F7B00", "#ffa000"},
        {"srilanka", "Sri Lanka", "#033D8E", "#033D8E"},
        {"westindies", "West Indies", "#c31414", "#c31414"},
        {"zimbabwe", "Zimbabwe", "#ff0000", "#ff0000"},
        {"nepal", "Nepal", "#0038B7", "#ff0000"},
        {"afghanistan", "Afghanistan", "#c31414", "#033D8E"},
        {"namibia", "Namibia", "#184fa9", "#c31414"},
        {"netherlands", "Netherlands", "#ff6000", "#ffa000"},
        {"oman", "Oman", "#c1c1c1", "#c31414"},
        {"uae", "UAE", "#c1c1c1", "#222222"},
        {"kenya", "Kenya", "#006331", "#c31414"},
        {"ireland", "Ireland", "#46b810", "#1F7B00"},
        {"scotland", "Scotland", "#033D8E", "#033D8E"},
        {"hongkong", "Hong Kong", "#c1c1c1", "#c1c1c1"},
        {"none", "N/A", "#000000", "#000000"},
        {"wales", "Wales", "#ff0000", "#46b810"},
        {"singapore", "Singapore", "#ff0000", "#46b810"},
    };
}

} // namespace

// The sheet receives the function and not its result, since constinit demands constant
// initialization and BuildRows is not constexpr.
constinit const SheetNationality ZBData::nationality{BuildRows};

} // namespace luminars
