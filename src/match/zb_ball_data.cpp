/*
 * Turns a delivery into short text in two styles: a bare scorebox mark made from a result and its
 * runs, and a bracketed form of a whole ball.
 */
#include "match/zb_ball_data.h"

#include <fmt/core.h>

namespace luminars {

std::string ZBBallData::GetBallResult(BallResult result, int runsScored)
{
    const std::string runs = std::to_string(runsScored);
    switch (result) {
    case BallResult::Runs:
        return runs;
    case BallResult::Wide:
        return "wd";
    case BallResult::NoBall:
        return runs + "nb";
    case BallResult::Wicket:
        // Runs take the place of the mark here: a wicket with 0 runs gives "X", one with 1 run
        // gives "1".
        return runsScored == 0 ? "X" : runs;
    case BallResult::LegBye:
        return runs + "lb";
    case BallResult::Bye:
        return runs + "b";
    }
    return ".";
}

std::string ZBBallData::ToString() const
{
    switch (result) {
    case BallResult::Wide:
        return "[wd]";
    case BallResult::Wicket:
        return "[W]";
    case BallResult::NoBall:
        return fmt::format("[{}nb]", runsScored);
    case BallResult::Runs:
    case BallResult::LegBye:
    case BallResult::Bye:
        return fmt::format("[{}]", runsScored);
    }
    return fmt::format("[{}]", static_cast<int>(result));
}

} // namespace luminars
