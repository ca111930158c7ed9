/*
 * Holds one delivery as plain values, with two ways to write it as text, and the length of an over
 * by which ball counts are divided.
 */
#pragma once

#include "engine/base/enums.h"

#include <string>

namespace luminars {

inline constexpr int ballsPerOver = 6;

// One delivery.
struct ZBBallData {
    enum class BallResult { Runs, Wide, NoBall, Wicket, LegBye, Bye };
    // Repeats the enumerators of the line above, so the two lists have to change together.
    NESTED_ENUM(BallResult, Runs, Wide, NoBall, Wicket, LegBye, Bye)

    BallResult result = BallResult::Runs;
    int ballNumber = 0;
    int runsScored = 0;
    int batter = 0;
    float shotAngle = 0;
    float shotPower = 0;
    float shotTiming = 0;
    int bowler = 0;
    float ballAngle = 0;
    float ballSpinSwing = 0;
    float ballLength = 0;
    bool bowlingSide_Right = false;
    int fieldSetup = 0;
    int fieldingAlgorithm = 0;

    // What a scorebox shows for a ball: "4", "X", "wd".
    static std::string GetBallResult(BallResult result, int runsScored);

    std::string ToString() const;
};

} // namespace luminars
