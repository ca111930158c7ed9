/*
 * Flattens a roster record into one table of info and answers later questions about role, bowling
 * and card from it. The constructor turns enums and linked rows into text or numbers, and a getter
 * must read a key back in the form in which it was stored. Role, tier and art are worked out anew
 * at each call, so a change to info shows at once.
 */
#include "core/cricketer.h"

#include "data/sheet_leveling.h"
#include "data/sheet_player_card_type.h"
#include "data/sheet_storage.h"
#include "engine/base/text.h"
#include "services/zb_backend.h"
#include "services/zb_server_settings.h"

#include <fmt/core.h>

namespace luminars {

using ZBDataTypes::ZBCricketer;
using enum CricketerInfoType;

namespace {

// Batting and bowling ratings closer than this make an all-rounder.
constexpr int allrounderGap = 5;
constexpr float unknownStyleSpeed = 100;

// A named look wins over the linked row, and with neither the id is empty. The view can point into
// the row, so it must be used while the row lives.
std::string_view AppearanceId(ZBCricketer::Appearance named, const ZBDataTypes::CharacterCustomisation* row)
{
    if (named != ZBCricketer::Appearance::None)
        return EnumName(named);
    return row ? std::string_view(row->id) : std::string_view();
}

} // namespace

Cricketer::Cricketer(const ZBCricketer& record) : intID(record.intID)
{
    info.AddInfo(NameFirst, record.firstname);
    info.AddInfo(NameLast, record.lastname);
    info.AddInfo(KitNumber, record.shirtNo);
    info.AddInfo(Nationality, EnumName(record.nationality));
    info.AddInfo(PreferredName, record.preferredName);
    info.AddInfo(BattingRightHanded, IsBatterRightHanded(record.batHand));
    info.AddInfo(BowlingRightHanded, IsBowlerRightHanded(record.bowling));
    // Arm and type come from one enum name: "rfast" gives a right arm above and Fast here.
    info.AddInfo(BowlingType, static_cast<int>(ConvertBowlerType(EnumName(record.bowling))));
    info.AddInfo(BatOverall, record.batOverall);
    info.AddInfo(BowlOverall, record.bowlOverall);
    info.AddInfo(BatBowlType, static_cast<int>(record.batOrBowl));
    info.AddInfo(Female, record.isFemale);
    info.AddInfo(BattingOrder, static_cast<int>(record.battingOrder));
    // The linked tier's id is preferred; the raw text stands in when there is no link. GetCardType
    // later looks the tier up by it.
    info.AddInfo(CardType, record.cardType ? record.cardType->id : record.cardTypeId);
    info.AddInfo(CosmeticFace, AppearanceId(record.faceColorString, record.character));
    info.AddInfo(CosmeticHair, AppearanceId(record.hairColorString, record.hairColor));
    info.AddInfo(CosmeticBeard, AppearanceId(record.beardColorString, record.beardColor));
}

Cricketer::eBatOrBowl Cricketer::GetBatBowlType() const
{
    return static_cast<eBatOrBowl>(info.GetInt(BatBowlType));
}

bool Cricketer::IsAllrounder() const
{
    // The subtraction is done in 64 bits so that extreme ratings cannot overflow. 80 and 76 make
    // an all-rounder, 80 and 75 do not.
    return std::abs(int64_t{GetBattingOvr()} - GetBowlingOvr()) < allrounderGap;
}

Cricketer::eBatBowlAllround Cricketer::GetActualBatBowlType() const
{
    // Close ratings come before the role here, so a keeper rated 70 and 68 is an all-rounder.
    // GetBatBowlText and GetBatBowlSprite ask about the keeper first and would say keeper.
    if (IsAllrounder())
        return eBatBowlAllround::allrounder;
    return IsBatter() ? eBatBowlAllround::bat : IsBowler() ? eBatBowlAllround::bowl : eBatBowlAllround::keep;
}

std::string Cricketer::GetBatBowlText() const
{
    return IsKeeper() ? "Keeper" : IsAllrounder() ? "All-rounder" : IsBatter() ? "Batter" : "Bowler";
}

std::string Cricketer::GetBatBowlSprite() const
{
    return ZBData::storage.Icons().Picture(IsKeeper()       ? "keeper"
                                           : IsAllrounder() ? "batball"
                                           : IsBatter()     ? "bat"
                                                            : "ball");
}

bool Cricketer::IsSpinner() const
{
    return info.GetBowlType() == BowlType::OffSpin || info.GetBowlType() == BowlType::LegSpin;
}

float Cricketer::GetBowlingSpeed() const
{
    switch (info.GetBowlType()) {
    case BowlType::Fast:
        return Random::Range(BOWL_SPEED_FAST_MIN, BOWL_SPEED_FAST_MAX);
    case BowlType::Medium:
        return Random::Range(BOWL_SPEED_MED_MIN, BOWL_SPEED_MED_MAX);
    case BowlType::OffSpin:
    case BowlType::LegSpin:
        return Random::Range(BOWL_SPEED_SPIN_MIN, BOWL_SPEED_SPIN_MAX);
    }
    return unknownStyleSpeed;
}

const ZBPlayerCardTypes* Cricketer::GetCardType() const
{
    return ZBBackend::GetPlayerCardType(GetInfo(CardType));
}

bool Cricketer::IsCardTypeOrWorse(const ZBPlayerCardTypes& cardType) const
{
    const ZBPlayerCardTypes* tier = GetCardType();
    return tier && tier->_value >= cardType._value;
}

float Cricketer::GetValueBasedOnCardType(float defaultValue, float bronze, float silver, float gold, float luminar,
                                         float legend) const
{
    const auto& tiers = ZBData::playerCardType;
    // Tiers are compared by address below, so a card with no tier also ends at the default.
    const ZBPlayerCardTypes* tier = GetCardType();
    if (tier == &tiers.Bronze() || tier == &tiers.BronzeRare())
        return bronze;
    if (tier == &tiers.Silver() || tier == &tiers.SilverRare())
        return silver;
    if (tier == &tiers.Gold() || tier == &tiers.GoldRare())
        return gold;
    if (tier == &tiers.Luminar())
        return luminar;
    return tier == &tiers.Legendary() ? legend : defaultValue;
}

std::string Cricketer::GetCardAssetName() const
{
    const ZBPlayerCardTypes* tier = GetCardType();
    if (!tier)
        return {};
    // The low art needs both a name for it and an overall under the threshold; at the threshold
    // itself the usual art is used.
    return !tier->assetNameLow.empty() && GetOvr() < tier->lowOvrThreshold ? tier->assetNameLow : tier->assetName;
}

int Cricketer::GetInitialContractLength()
{
    return ZBServerSettings::GetInt("icl");
}

int Cricketer::GetXPValue() const
{
    // An overall of 84 asks for the row of 85. SaturatingAdd keeps the largest int from wrapping
    // round.
    return ZBData::leveling.Clamped(SaturatingAdd(GetOvr(), 1)).xpFromCricketer;
}

std::string Cricketer::ToString() const
{
    return fmt::format("{} {} {}, {} {} {}", FullName(), GetInfo(CardType), GetOvr(), EnumName(GetBatBowlType()),
                       GetInfo(BattingOrder), GetInfo(Nationality));
}

bool Cricketer::IsBowlerRightHanded(std::string_view text)
{
    // Right is the default here: only a leading capital L means left, so empty text counts as
    // right-handed.
    return !Trim(text).starts_with('L');
}

bool Cricketer::IsBowlerRightHanded(ZBCricketer::eBowling style)
{
    return EnumName(style).starts_with('r');
}

bool Cricketer::IsBatterRightHanded(std::string_view text)
{
    // The other way round from bowlers: without a leading r, in either case, the batter is
    // left-handed, empty text included.
    return ToLower(Trim(text)).starts_with('r');
}

bool Cricketer::IsBatterRightHanded(ZBCricketer::eBatHand hand)
{
    return hand == ZBCricketer::eBatHand::r;
}

BowlType Cricketer::ConvertBowlerType(std::string_view code)
{
    // The first letter, the arm, is cut off. Empty text stays empty, and like any unknown style it
    // becomes Medium.
    const std::string style = Trim(code).erase(0, 1);
    if (style == "fast")
        return BowlType::Fast;
    if (style == "off")
        return BowlType::OffSpin;
    return style == "leg" ? BowlType::LegSpin : BowlType::Medium;
}

Color Cricketer::GetStatColor(int stat)
{
    constexpr Color green{0, 1, 0, 1};
    constexpr Color yellow{1, 0.92156863f, 0.015686275f, 1};
    constexpr Color red{1, 0, 0, 1};
    // Limits are exclusive and tested from the top, so 90 falls into the band for 86 and up.
    if (stat > 90)
        return {0.05f, 0.5f, 0.05f, 1};
    if (stat > 85)
        return (green + yellow) * 0.55f;
    if (stat > 80)
        return {1, 0.84f, 0.1f, 1};
    if (stat > 70)
        return {1, 0.54f, 0.1f, 1};
    // The red is scaled by the stat: 70 keeps it whole and 35 halves it.
    return red * (stat / 70.0f);
}

Color Cricketer::GetUTColour(int stat)
{
    if (stat > 90)
        return Color::Rgb(0x27E1FB);
    if (stat > 82)
        return Color::Rgb(0xFDD15D);
    // 82 still gets this grey, and 70 falls through to the last colour.
    if (stat > 70)
        return {0.85f, 0.85f, 0.85f, 1};
    return Color::Rgb(0xC99383);
}

} // namespace luminars
