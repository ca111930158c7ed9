#pragma once

#include "core/zb_data.h"
#include "core/zb_player_card_types.h"
#include "data/sheet_character_customisation.h"
#include "engine/base/enums.h"

#include <string>
#include <string_view>

namespace luminars::ZBDataTypes {

// One card of the roster, from the built-in table or the backend's roster text, which spells the enumerators' names.
struct ZBCricketer {
    enum class eBatHand { r, l };
    NESTED_ENUM(eBatHand, r, l)

    // The first letter is the arm.
    enum class eBowling { rmed, roff, loff, rfast, lfast, rleg, lmed, lleg, leg };
    NESTED_ENUM(eBowling, rmed, roff, loff, rfast, lfast, rleg, lmed, lleg, leg)

    enum class eNationality {
        india,
        australia,
        southAfrica,
        england,
        westIndies,
        newZealand,
        sriLanka,
        pakistan,
        bangladesh,
        namibia,
        zimbabwe,
        ireland,
        scotland,
        uAE,
        afghanistan,
        netherlands,
        nepal,
        kenya,
        wales,
        singapore,
        usa,
    };
    NESTED_ENUM(eNationality, india, australia, southAfrica, england, westIndies, newZealand, sriLanka, pakistan,
                bangladesh, namibia, zimbabwe, ireland, scotland, uAE, afghanistan, netherlands, nepal, kenya, wales,
                singapore, usa)

    enum class eBatOrBowl { keep, bat, bowl };
    NESTED_ENUM(eBatOrBowl, keep, bat, bowl)

    enum class eBattingOrder { top, low, mid };
    NESTED_ENUM(eBattingOrder, top, low, mid)

    using Appearance = CharacterCustomisation::CustomisationEnum;

    // The table's key, which all the cards of one cricketer share.
    std::string firstnameLastname;
    int intID = 0;
    std::string firstname;
    std::string lastname;
    std::string lastnameFake;
    int index = 0;
    eBatHand batHand = eBatHand::r;
    int batOverall = 0;
    eBowling bowling = eBowling::rmed;
    int bowlOverall = 0;
    int shirtNo = 0;
    eNationality nationality = eNationality::india;
    // 1 shows the last name.
    int preferredName = 0;
    std::string overall;
    eBatOrBowl batOrBowl = eBatOrBowl::keep;
    eBattingOrder battingOrder = eBattingOrder::top;
    const ZBPlayerCardTypes* cardType = nullptr;
    // Counts only without a cardType.
    std::string cardTypeId;
    std::string collectionId;
    bool isFemale = false;
    // Skin tone, hair colour, and beard colour if there is a beard.
    const CharacterCustomisation* character = nullptr;
    const CharacterCustomisation* hairColor = nullptr;
    const CharacterCustomisation* beardColor = nullptr;
    // When given, these stand in for the three above.
    Appearance faceColorString = Appearance::None;
    Appearance hairColorString = Appearance::None;
    Appearance beardColorString = Appearance::None;

    std::string_view Key() const { return firstnameLastname; }
};

class SheetZBCricketer : public Sheet<ZBCricketer> {
public:
    using Sheet::Sheet;

    // The rows in the form in which the backend serves the live roster.
    std::string ToRosterText() const;
};

} // namespace luminars::ZBDataTypes
