/*
 * Turns the compiled-in roster into cricketer rows and writes rows out as roster text. The table
 * names card types and faces by key; BuildRows looks these up in their own sheets and stores
 * pointers to the rows it finds, so those rows must stay in place while the cricketers are in use.
 * ToRosterText follows the pointers back to ids.
 */
#include "data/sheet_zb_cricketer.h"

#include "data/sheet_player_card_type.h"

#include <fmt/format.h>

namespace luminars {

using namespace ZBDataTypes;

namespace {

using enum ZBCricketer::eBatHand;
using enum ZBCricketer::eBowling;
using enum ZBCricketer::eNationality;
using enum ZBCricketer::eBatOrBowl;
using enum ZBCricketer::eBattingOrder;

// A row as a constant, with keys in place of its links.
struct Card {
    // The fields are filled by position from roster_rows.inc, so a change of order here needs the
    // same change there. Plain pointers in place of strings and links let the whole table be
    // constexpr.
    const char* key;
    int intID;
    const char* firstname;
    const char* lastname;
    const char* lastnameFake;
    int index;
    ZBCricketer::eBatHand batHand;
    int batOverall;
    ZBCricketer::eBowling bowling;
    int bowlOverall;
    int shirtNo;
    ZBCricketer::eNationality nationality;
    int preferredName;
    const char* overall;
    ZBCricketer::eBatOrBowl batOrBowl;
    ZBCricketer::eBattingOrder battingOrder;
    const char* cardType;
    const char* collectionId;
    bool isFemale;
    const char* face;
    bool hasBeard;
};

// The rows can write bare enumerators thanks to the using enum lines above, so no two of those
// enums may share an enumerator's name.
constexpr Card cards[] = {
#include "data/roster_rows.inc"
};

SheetZBCricketer::Rows BuildRows()
{
    // Built-in cards all have black hair, and a black beard if they have one.
    const CharacterCustomisation* black = &ZBData::characterCustomisation.Black();
    SheetZBCricketer::Rows rows;
    rows.reserve(std::size(cards));
    for (const Card& card : cards) {
        // cardTypeId and the three appearance overrides are left at their defaults, so the
        // pointers set here are what counts.
        rows.push_back({
            .firstnameLastname = card.key,
            .intID = card.intID,
            .firstname = card.firstname,
            .lastname = card.lastname,
            .lastnameFake = card.lastnameFake,
            .index = card.index,
            .batHand = card.batHand,
            .batOverall = card.batOverall,
            .bowling = card.bowling,
            .bowlOverall = card.bowlOverall,
            .shirtNo = card.shirtNo,
            .nationality = card.nationality,
            .preferredName = card.preferredName,
            .overall = card.overall,
            .batOrBowl = card.batOrBowl,
            .battingOrder = card.battingOrder,
            .cardType = &ZBData::playerCardType.Get(card.cardType),
            .collectionId = card.collectionId,
            .isFemale = card.isFemale,
            .character = &ZBData::characterCustomisation.Get(card.face),
            .hairColor = black,
            .beardColor = card.hasBeard ? black : nullptr,
        });
    }
    return rows;
}

} // namespace

constinit const SheetZBCricketer ZBData::zBCricketer{BuildRows};

std::string SheetZBCricketer::ToRosterText() const
{
    // The column order must match the arguments below. It differs from Card's: battingOrder comes
    // before batOrBowl here.
    std::string text = "id,firstname,lastname,lastnameFake,batHand,batOverall,bowling,bowlOverall,shirtNo,nationality,"
                       "preferredName,battingOrder,batOrBowl,cardType,collectionId,female,face,hair,beard|";
    // Each row ends with '|', the last one too. Nothing is escaped, so texts must not contain a
    // comma or '|'. Only beardColor may be null; the other three pointers are followed unchecked,
    // and BuildRows sets them for each card.
    for (const ZBCricketer& row : All()) {
        fmt::format_to(std::back_inserter(text), "{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{}|", row.intID,
                       row.firstname, row.lastname, row.lastnameFake, EnumName(row.batHand), row.batOverall,
                       EnumName(row.bowling), row.bowlOverall, row.shirtNo, EnumName(row.nationality),
                       row.preferredName, EnumName(row.battingOrder), EnumName(row.batOrBowl), row.cardType->id,
                       row.collectionId, row.isFemale ? "female" : "", row.character->id, row.hairColor->id,
                       row.beardColor ? row.beardColor->id : "");
    }
    return text;
}

} // namespace luminars
