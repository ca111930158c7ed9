#pragma once

#include "match/zb_ball_data.h"

#include <vector>

namespace luminars {

// The head-to-head opponent's answer to the player's ball, from MPCenter::SendPvpShotResult.
struct ZBPvPResult {
    // One ball with its runs, or none when the opponent has faced as many as the player.
    std::vector<ZBBallData::BallResult> balls;
    std::vector<int> runs;
    bool disconnected = false;
};

} // namespace luminars
