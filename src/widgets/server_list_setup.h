#pragma once

#include "core/zb_kit.h"
#include "core/zb_logo.h"
#include "core/zb_player_card_types.h"
#include "core/zb_team.h"
#include "data/sheet_zb_cricketer.h"
#include "engine/scene/component.h"
#include "meta/zb_battlepass.h"
#include "meta/zb_daily_reward_data.h"
#include "meta/zb_pack.h"
#include "meta/zb_quest.h"
#include "meta/zb_special_event.h"
#include "services/server_lists.h"
#include "services/zb_backend.h"

namespace luminars {

// A scene's own copy of one of the backend's lists, in the shape of its title data. The game itself reads its lists
// from ZBBackend and fills none of these.
template <class List>
class ServerListSetup : public Component {
public:
    List data;

    void LoadData(List loaded) { data = std::move(loaded); }
};

using BattlepassSetup = ServerListSetup<ZBBackend::BattlepassList>;
using QuestsSetup = ServerListSetup<ZBBackend::QuestsList>;
using KitListSetup = ServerListSetup<ZBBackend::KitsList>;
using LogoListSetup = ServerListSetup<ZBBackend::LogosList>;
using CricketerSetup = ServerListSetup<ZBBackend::CricketerItemList>;
using PlayerCardTypesSetup = ServerListSetup<ZBBackend::PlayersCardTypesList>;
using TeamsSetup = ServerListSetup<ZBBackend::TeamsList>;
using DailyRewardsSetup = ServerListSetup<DailyRewardPrizes>;
using SpecialEventSetup = ServerListSetup<ZBQuickmatchEventDataDownload>;
using PacksSetup = ServerListSetup<PackData>;
using RunsPackSetup = ServerListSetup<RunsPackList>;

} // namespace luminars
