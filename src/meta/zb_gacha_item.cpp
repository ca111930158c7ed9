/*
 * Splits a drop table entry into its kind, its full text and its tags, and maps the kind to a
 * reward type.
 */
#include "meta/zb_gacha_item.h"

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace luminars {

std::optional<ZBGachaItem> ZBGachaItem::Parse(std::string_view entry)
{
    const auto pieces = Split(entry, '_');
    if (pieces.size() < 2)
        return std::nullopt;
    return ZBGachaItem{pieces[0], std::string(entry), Split(pieces[1], '|')};
}

std::string ZBGachaItem::ItemType() const
{
    // Without a '_', `find` gives npos and `substr` returns the whole id.
    return id.substr(0, id.find('_'));
}

ZBReward::eRewardType ZBGachaItem::RewardType() const
{
    if (const auto type = ParseEnum<ZBReward::eRewardType>(ToLower(ItemType())))
        return *type;
    Log::Error("ERROR! Gacha Item incorrectly set up: {}|{}", id, name);
    return ZBReward::eRewardType::currency;
}

} // namespace luminars
