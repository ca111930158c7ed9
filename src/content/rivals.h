#pragma once

#include "platform/backend_content.h"

#include <optional>
#include <string>
#include <vector>

namespace luminars::content {

// A computer-run club. It is the same in every installation.
struct RivalClub {
    std::string Name() const { return city + " " + nickname; }

    std::string city;
    std::string nickname;
    std::string friendCode;
    std::string kitId;
    std::string logoId;
    // From 0 for a beginner to 1 for the best.
    float strength = 0;
    // From 0 to 1: how much of a season or an event it gets through.
    float keenness = 0;
    bool isStartingFriend = false;
};

// The strongest first.
const std::vector<RivalClub>& RivalClubs();

// The same public records that a player's game uploads.
std::optional<std::string> RivalRecord(int rival, const std::string& key, DateTime now);

std::vector<std::string> RivalStatistics();
// Trophies rise and fall from day to day; season and event scores grow while those run.
std::vector<platform::RivalScore> RivalScores(const std::string& statistic, DateTime now);

} // namespace luminars::content
