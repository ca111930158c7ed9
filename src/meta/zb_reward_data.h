#pragma once

#include "meta/zb_reward.h"
#include "meta/zb_team_shard.h"
#include "meta/zb_xp.h"

namespace luminars {

class Cricketer;
struct ZBKit;
struct ZBLogo;

// The object behind a reward. Only the member of the reward's type is set, and none when its id is unknown.
struct ZBRewardData {
    std::optional<ZBCurrency> currency;
    const ZBPack* pack = nullptr;
    const Cricketer* cricketer = nullptr;
    std::optional<ZBTeamShard> teamShard;
    const ZBKit* kit = nullptr;
    const ZBLogo* logo = nullptr;
    std::optional<ZBXP> xp;
    std::shared_ptr<CricketerModified> cricketerModified;
    std::optional<std::string> battlepassId;
    const ZBTournamentData* tournament = nullptr;
};

} // namespace luminars
