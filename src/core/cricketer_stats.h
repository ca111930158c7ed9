/*
 * Holds the running totals of a card's batting, which AddMatch changes and from which the getters
 * derive their figures.
 */
#pragma once

#include "engine/base/fields.h"

#include <string>

namespace luminars {

// An owned card's batting career.
struct CricketerStats {
    int matches = 0;
    int runs = 0;
    int balls = 0;
    int highScoreRuns = 0;
    int highScoreBalls = 0;
    // AddMatch sets this only with a new record score, together with the two fields above.
    bool highScoreNotOut = false;
    int wicketsLost = 0;
    int halfCenturies = 0;
    int centuries = 0;

    void AddMatch(int score, int ballsFaced, bool isOut);

    // Such as "64*(40)".
    std::string GetHighScore() const;
    float GetAverage() const;
    float GetStrikeRate() const;

    FIELDS(CricketerStats, matches, runs, balls, highScoreRuns, highScoreBalls, highScoreNotOut, wicketsLost,
           halfCenturies, centuries)
};

} // namespace luminars
