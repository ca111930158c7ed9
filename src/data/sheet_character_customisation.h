/*
 * Defines a row of the looks table as the shared base plus a face texture, with an enum that names
 * the rows and a sheet that finds some of them by key. The enum, its macro list and the row ids
 * repeat the same names and have to change together.
 */
#pragma once

#include "core/zb_character_customisation.h"
#include "core/zb_data.h"
#include "engine/base/enums.h"

#include <string>

namespace luminars::ZBDataTypes {

// One choice in a cricketer's looks.
struct CharacterCustomisation : ZBCharacterCustomisation {
    // The keys of the rows, in table order.
    enum class CustomisationEnum {
        // Has no row, so a value is its row's index plus one: indianLight is 1 for row 0, and
        // hat_flatcap is 21 for row 20.
        None,
        indianLight,
        indianDark,
        whitePale,
        whiteTanned,
        asian,
        africanLight,
        africanDark,
        blondLight,
        blondDark,
        black,
        brownLight,
        brownDark,
        grey,
        white,
        orangeLight,
        orangeDark,
        hair_none,
        hair_fauxhawk,
        hair_ponytail,
        hat_none,
        hat_flatcap,
    };
    NESTED_ENUM(CustomisationEnum, None, indianLight, indianDark, whitePale, whiteTanned, asian, africanLight,
                africanDark, blondLight, blondDark, black, brownLight, brownDark, grey, white, orangeLight, orangeDark,
                hair_none, hair_fauxhawk, hair_ponytail, hat_none, hat_flatcap)

    // Only skin tones have one.
    std::string faceTexture;
};

class SheetCharacterCustomisation : public Sheet<CharacterCustomisation> {
public:
    using Sheet::Sheet;

    // These look up by text, so renaming a row's id still compiles but leaves its accessor asking
    // for the old key.
    const CharacterCustomisation& IndianLight() const { return Get("indianLight"); }
    const CharacterCustomisation& Black() const { return Get("black"); }
    const CharacterCustomisation& HairNone() const { return Get("hair_none"); }
    const CharacterCustomisation& HatFlatcap() const { return Get("hat_flatcap"); }
};

} // namespace luminars::ZBDataTypes
