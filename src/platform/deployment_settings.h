#pragma once

#include "engine/base/fields.h"

#include <filesystem>
#include <string>

namespace luminars::platform {

struct AchievementIds {
    std::string packBought = "pack_bought";
    std::string matchFinished = "match_finished";
    std::string matchWon = "match_won";
    std::string cleanWin = "clean_win";
    std::string seriesPrize = "series_prize";
    std::string fifty = "fifty";
    std::string runs = "runs";
    std::string sixes = "sixes";
    std::string strongSquad = "strong_squad";
    std::string trophyLeague = "trophy_league";

    FIELDS(AchievementIds, packBought, matchFinished, matchWon, cleanWin, seriesPrize, fifty, runs, sixes, strongSquad,
           trophyLeague)
};

// The keys, ids and addresses that belong to one installation rather than to the game.
struct DeploymentSettings {
    // Reads a JSON object with these fields' names. A missing file or field keeps the default, and
    // so does a file that cannot be read, which is logged.
    static DeploymentSettings Load(const std::filesystem::path& file);

    std::string titleId = "luminars";
    std::string adApplicationKey{}; // The house advertisements need none.
    std::string interstitialAdUnit = "0000000000000001";
    std::string rewardedAdUnit = "0000000000000002";
    std::string supportAddress{}; // Where feedback is mailed; empty when there is nobody to write to.
    std::string discordLink{};    // Empty when there is no chat group.
    AchievementIds achievements{};

    FIELDS(DeploymentSettings, titleId, adApplicationKey, interstitialAdUnit, rewardedAdUnit, supportAddress,
           discordLink, achievements)
};

} // namespace luminars::platform
