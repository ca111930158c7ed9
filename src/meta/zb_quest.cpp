/*
 * Turns a quest into text for the player and decides whether its day has come.
 */
#include "meta/zb_quest.h"

#include "core/zb_util.h"
#include "engine/base/text.h"
#include "meta/zb_battlepass_progress.h"

namespace luminars {

// With a # in the description, the filter goes there and the amount at the @. Without one, the @
// takes the filter, or the amount when the filter is empty.
std::string ZBQuest::GetReadableText() const
{
    const std::string amountText = std::to_string(amount);
    if (ContainsText(req.description, "#"))
        return FillCount(ReplaceAll(req.description, "#", filter), "@", amountText);
    return FillCount(req.description, "@", filter.empty() ? amountText : filter);
}

std::string ZBQuest::ToString() const
{
    return id + ": " + GetReadableText();
}

bool ZBQuest::IsActive(const ZBBattlepassProgress& progress) const
{
    return progress.season.GetDateFromIndex(dayIndex) <= ZBUtil::GetUtcTimeAdjusted();
}

} // namespace luminars
