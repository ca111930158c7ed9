#pragma once

#include "meta/zb_battlepass.h"

#include <string>
#include <vector>

namespace luminars::content {

// The quests that any season may draw as dailies. Each pays once a season, so there are many.
std::vector<ZBQuest> DailyQuests();
// The long-term quests of every season, each with the day on which it unlocks.
std::vector<ZBQuest> SeasonQuests();
// The long-term quests of a season that features this nation, named as in the roster ("SouthAfrica").
std::vector<ZBQuest> NationQuests(const std::string& nation, const std::string& nationInWords);

} // namespace luminars::content
