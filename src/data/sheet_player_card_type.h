#pragma once

#include "core/zb_data.h"
#include "core/zb_player_card_types.h"

namespace luminars::ZBDataTypes {

using PlayerCardType = ZBPlayerCardTypes;

// The card tiers: those of events first, then the base tiers from best to worst.
class SheetPlayerCardType : public Sheet<PlayerCardType> {
public:
    using Sheet::Sheet;

    const PlayerCardType& Legendary() const { return Get("legendary"); }
    const PlayerCardType& Luminar() const { return Get("luminar"); }
    const PlayerCardType& GoldRare() const { return Get("goldRare"); }
    const PlayerCardType& Gold() const { return Get("gold"); }
    const PlayerCardType& SilverRare() const { return Get("silverRare"); }
    const PlayerCardType& Silver() const { return Get("silver"); }
    const PlayerCardType& BronzeRare() const { return Get("bronzeRare"); }
    const PlayerCardType& Bronze() const { return Get("bronze"); }
};

} // namespace luminars::ZBDataTypes
