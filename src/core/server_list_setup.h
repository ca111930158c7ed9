/*
 * Defines one holder template and gives it a name for each kind of list that is loaded into a
 * scene. The aliases differ only in the list type, so a change to the template reaches them all.
 */
#pragma once

#include "core/zb_kit.h"
#include "core/zb_logo.h"
#include "core/zb_team.h"
#include "meta/zb_battlepass.h"
#include "meta/zb_daily_reward_data.h"
#include "meta/zb_pack.h"
#include "meta/zb_quest.h"
#include "meta/zb_special_event.h"
#include "services/zb_backend.h"

namespace luminars {

// Lets a scene hold one of the backend's lists.
template <class List>
struct ServerListSetup {
    // In its default state until LoadData is called.
    List data;

    // Taken by value and moved in, so a caller can pass a copy or give its own list away. A second
    // load replaces the first.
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
