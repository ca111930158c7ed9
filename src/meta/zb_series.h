#pragma once

#include "match/zb_match_data.h"
#include "meta/zb_reward.h"

#include <string>
#include <vector>

namespace luminars {

// A challenge series: a fixed run of matches that are played in order for stars.
struct ZBSeries {
    static constexpr int starsPerMatch = 3;

    int version = 0;
    std::string id;
    std::string seriesTitle;
    std::string shortTitle;
    std::string description;
    // The page of the challenge list that shows it.
    int seriesTier = 0;
    // When empty, the matches are the rows of the match table that name this series.
    std::vector<std::string> matchIDs;
    // The definitions of a series that was read from a text. A built-in series has none; use GetMatches.
    std::vector<ZBMatchData> matchesData;
    int mapIndex = 0;
    std::string iconResource;

    // The prize for winning every match.
    int rewardCash = 0;
    int rewardGold = 0;
    int rewardXP = 0;
    int rewardEnergy = 0;
    std::string rewardPack;
    std::string rewardSpecial;
    // Granted when the series is unlocked.
    int unlockCash = 0;

    int reqLevel = 0;
    int showAtLevel = 0;
    // A series that must be finished first.
    std::string reqSeriesComplete;
    // The stars needed, over all series.
    int reqStarsSpecial = 0;
    // When false, it is shown as coming soon.
    bool showInGame = false;

    // Rows of the match table, in play order. An unknown id is logged and left out.
    std::vector<const ZBMatchData*> BuildMatchesFromSheets() const;
    std::vector<const ZBMatchData*> GetMatches() const { return BuildMatchesFromSheets(); }
    int GetStarsTotal() const;

    std::vector<ZBReward> Rewards() const;
    const ZBPack* GetRewardPack() const;
    const ZBSeries* GetRequiredSeriesToComplete() const;

    const std::string& GetTitle(bool isShort) const
    {
        return isShort && !shortTitle.empty() ? shortTitle : seriesTitle;
    }
    // Names in the picture catalogue. The second is for when the catalogue lacks the first.
    std::string GetSeriesLogoSprite() const;
    static std::string GetFallbackLogoSprite();
};

} // namespace luminars
