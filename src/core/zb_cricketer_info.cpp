/*
 * Stores a cricketer's facts as text with an optional number beside it, and reads them back as
 * text, number, flag or enum. The AddInfo overloads fill both halves of a value together, so the
 * two cannot drift apart.
 */
#include "core/zb_cricketer_info.h"

#include "engine/base/text.h"

namespace luminars {

using enum CricketerInfoType;

void ZBCricketerInfo::AddInfo(CricketerInfoType key, std::string_view value)
{
    values[static_cast<size_t>(key)] = {std::string(value), ParseInt(value)};
}

void ZBCricketerInfo::AddInfo(CricketerInfoType key, int value)
{
    values[static_cast<size_t>(key)] = {std::to_string(value), value};
}

void ZBCricketerInfo::AddInfo(CricketerInfoType key, bool value)
{
    // Kept as text, which is what GetBool compares with.
    AddInfo(key, FormatBool(value));
}

std::string ZBCricketerInfo::GetString(CricketerInfoType key, std::string_view fallback) const
{
    const auto& text = At(key).text;
    return text ? *text : std::string(fallback);
}

bool ZBCricketerInfo::GetBool(CricketerInfoType key, bool fallback) const
{
    const auto& text = At(key).text;
    // The fallback serves only for a value that was never added; text other than true reads as
    // false.
    return text ? EqualsIgnoringCase(*text, FormatBool(true)) : fallback;
}

std::string ZBCricketerInfo::PrefName() const
{
    // Without a stored preference GetInt gives 0, which picks the first name.
    return GetString(GetInt(PreferredName) == 1 ? NameLast : NameFirst);
}

std::string ZBCricketerInfo::FullName() const
{
    return GetString(NameFirst) + ' ' + GetString(NameLast);
}

BowlType ZBCricketerInfo::GetBowlType() const
{
    // The number is the enumerator's position, so 2 is OffSpin and a missing value reads as Fast.
    return static_cast<BowlType>(GetInt(BowlingType));
}

ZBDataTypes::ZBCricketer::eBattingOrder ZBCricketerInfo::GetBattingOrder() const
{
    return static_cast<ZBDataTypes::ZBCricketer::eBattingOrder>(GetInt(BattingOrder));
}

int ZBCricketerInfo::GetOvr() const
{
    // Ratings of 62 and 81 give 81; a missing rating counts as 0.
    return std::max(GetBattingOvr(), GetBowlingOvr());
}

int ModifierItem::GetBoost(CricketerInfoType key, int fallback) const
{
    const auto boost = statBoosts.find(key);
    return boost == statBoosts.end() ? fallback : boost->second;
}

} // namespace luminars
