#pragma once

#include "platform/local/call.h"

// Players' statistics, and their ranking by each of them.
namespace luminars::platform::leaderboards {

Outcome<Done> UpdateStatistics(const Call& call, const std::vector<Statistic>& statistics);
std::vector<Statistic> StatisticsOf(const Call& call, int64_t player);
// Brings up to date the statistics that every rival has.
void RefreshRivalStatistics(const Call& call);

Outcome<Leaderboard> FromPosition(const Call& call, const std::string& statistic, int startPosition, int maxResults);
Outcome<Leaderboard> AroundPlayer(const Call& call, const std::string& statistic, int maxResults);
Outcome<Leaderboard> AmongFriends(const Call& call, const std::string& statistic, int maxResults);

} // namespace luminars::platform::leaderboards
