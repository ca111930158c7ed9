/*
 * Builds the daily reward calendar and the packs its days name.
 */
#pragma once

#include "meta/zb_daily_reward_data.h"
#include "meta/zb_pack.h"

#include <vector>

namespace luminars::content {

DailyRewardPrizes DailyRewardCalendar();
std::vector<ZBPack> DailyRewardPacks();

} // namespace luminars::content
