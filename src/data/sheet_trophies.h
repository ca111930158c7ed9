#pragma once

#include "core/zb_data.h"

#include <string>

namespace luminars::ZBDataTypes {

// One league of the trophy ladder.
struct Trophies {
    std::string id;
    int trophiesToComplete = 0; // The first trophy count that lies beyond this league.
    std::string leagueName;
    std::string rewardPack;

    // Trophy points for a result, before the difficulty's multiplier.
    int winTrophies = 0;
    int loseTrophies = 0;

    // Added to the opponent's overall rating. Harder counts as Hard.
    int overallIncreaseEasy = 0;
    int overallIncreaseMedium = 0;
    int overallIncreaseHard = 0;

    float easyMultiplier = 0;
    float mediumMultiplier = 0;
    float hardMultiplier = 0;
    float harderMultiplier = 0;
    std::string iconTexture;
    float winRate = 0; // The ratio of wins to losses that matchmaking aims at.
    int delta = 0;     // The trophies from the end of the league before to the end of this one.
};

// A row's position is its league number. The player's trophy level can pass the last league, so read it with `Clamped`.
class SheetTrophies : public Sheet<Trophies> {
public:
    using Sheet::Sheet;

    // The league number whose row, match and pack serve this trophy level.
    int LeagueOf(int trophyLevel) const { return Clamp(trophyLevel, 0, Length() - 1); }
};

} // namespace luminars::ZBDataTypes
