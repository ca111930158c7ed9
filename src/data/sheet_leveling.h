#pragma once

#include "core/zb_data.h"

#include <string>

namespace luminars::ZBDataTypes {

// One step of the game's only level curve. Every kind of level reads the row at its own number, counting from 0, and
// takes the columns it needs.
struct Leveling {
    int id = 0;
    std::string levelName;
    int xpRequired = 0;    // Points needed to leave this cricketer or confidence level.
    int goldReward = 0;    // Paid when a cricketer of this level levels up after a match.
    int upgradePoints = 0; // The trophy-league threshold, in hundreds of trophy points.
    int contractCap = 0;
    int cashRequired = 0;   // The price of a level-up, and the points that a runs pack needs.
    int metaXPForLevel = 0; // Total account XP at which this account level is reached.
    int metaXPFromUpgrade = 0;
    int runsPackReq = 0;
    int staminaMax = 0;
    float staminaGoodShot = 0; // Spent on a normal shot, and by a bowler on each ball.
    float staminaBadShot = 0;  // Spent on a slog.
    float staminaRegainNonStriker = 0;
    float staminaDamageBowler = 0; // What this bowler's delivery takes from the batter.
    int confidenceMax = 0;
    int confidenceStart = 0;
    int confidenceIncrease = 0;
    int confidenceDecreaseStat = 0;
    float confidenceDecreaseFloat = 0;
    float confidenceIncreaseFloat = 0;
    int xpFromCricketer = 0; // The worth of a card whose overall rating is this row's position less one.
};

// Read by position only. Levels come from the save and can pass the last row, so read them with `Clamped`.
class SheetLeveling : public Sheet<Leveling> {
public:
    using Sheet::Sheet;

    // The highest level that has a row. No level-up is offered from here on.
    int LastLevel() const { return Length() - 1; }
};

} // namespace luminars::ZBDataTypes
