/*
 * Lists the choices for a cricketer's looks in one flat table, where a type in each row tells skin
 * tones, hair colours, hair styles and hats apart. Tones and hair colours carry a hex colour,
 * while styles and hats carry a shape name, and the text a row doesn't use stays empty.
 */
#include "data/sheet_character_customisation.h"

namespace luminars {

using namespace ZBDataTypes;

namespace {

SheetCharacterCustomisation::Rows BuildRows()
{
    using enum ZBCharacterCustomisation::eCustomisationType;
    // The inner braces fill the ZBCharacterCustomisation base, and the last string is faceTexture,
    // so a new base field shifts what the inner values mean. Keep the rows in the order of
    // CustomisationEnum.
    return {
        {{"indianLight", "#AA711B", skinColor, ""}, "CricketerSkins/Head_SriLankan"},
        {{"indianDark", "#815E2A", skinColor, ""}, "CricketerSkins/Head_SriLankan"},
        {{"whitePale", "#E8BB77", skinColor, ""}, "CricketerSkins/Head_Default"},
        {{"whiteTanned", "#E8A053", skinColor, ""}, "CricketerSkins/Head_Default"},
        {{"asian", "#D5B324", skinColor, ""}, "CricketerSkins/Head_Default"},
        {{"africanLight", "#705E39", skinColor, ""}, "CricketerSkins/Head_SriLankan"},
        {{"africanDark", "#594313", skinColor, ""}, "CricketerSkins/Head_SriLankan"},
        {{"blondLight", "#F3E88D", hairColor, ""}, ""},
        {{"blondDark", "#D3BE11", hairColor, ""}, ""},
        {{"black", "#36322E", hairColor, ""}, ""},
        {{"brownLight", "#815B23", hairColor, ""}, ""},
        {{"brownDark", "#503217", hairColor, ""}, ""},
        {{"grey", "#504C48", hairColor, ""}, ""},
        {{"white", "#929292", hairColor, ""}, ""},
        {{"orangeLight", "#DF6827", hairColor, ""}, ""},
        {{"orangeDark", "#923F13", hairColor, ""}, ""},
        {{"hair_none", "", hairStyle, "player-shape-hair-none"}, ""},
        {{"hair_fauxhawk", "", hairStyle, "player-shape-hair"}, ""},
        {{"hair_ponytail", "", hairStyle, "player-shape-hair-2"}, ""},
        {{"hat_none", "", hatStyle, "player-shape-hat-none"}, ""},
        {{"hat_flatcap", "", hatStyle, "player-shape-hat"}, ""},
    };
}

} // namespace

// BuildRows isn't constexpr, so constinit compiles only because the constructor stores the
// function without running it.
constinit const SheetCharacterCustomisation ZBData::characterCustomisation{BuildRows};

} // namespace luminars
