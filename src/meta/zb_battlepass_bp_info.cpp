/*
 * Turns the season's stored text into dates and colours anew on each call. Unreadable text gives a
 * default DateTime that looks like any other date, so a caller checks HasReadableDates before
 * relying on the start or the end.
 */
#include "meta/zb_battlepass_bp_info.h"

#include "core/zb_util.h"

namespace luminars {

bool ZBBattlepassBPInfo::HasReadableDates() const
{
    return ZBUtil::ParseMyDateTimeString(startTime) && ZBUtil::ParseMyDateTimeString(endTime);
}

DateTime ZBBattlepassBPInfo::GetStartTime() const
{
    return ZBUtil::ParseMyDateTimeString(startTime).value_or(DateTime{});
}

DateTime ZBBattlepassBPInfo::GetEndTime() const
{
    return ZBUtil::ParseMyDateTimeString(endTime).value_or(DateTime{});
}

Color ZBBattlepassBPInfo::GetBgMiddleColor() const
{
    return ZBUtil::GetColorFromHex(bgColorMiddle);
}

Color ZBBattlepassBPInfo::GetBgEdgeColor() const
{
    return ZBUtil::GetColorFromHex(bgColorEdge);
}

Color ZBBattlepassBPInfo::GetBgStarsColor() const
{
    return ZBUtil::GetColorFromHex(bgColorStars);
}

} // namespace luminars
