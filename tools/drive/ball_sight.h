#pragma once

#include <string>

namespace luminars {
class ZBGameControl;
}

namespace luminars::drive {

// How much of the ball the player sees in the frame that was last drawn.
struct BallSight {
    // Why none of it can be seen, if so.
    std::string unseen;
    // The share of its disc in the picture that the interface or a figure hides, from 0 to 1.
    float hidden = 0;
    // What hides the most of it, and where its middle is on the canvas.
    std::string hiddenBy;
    bool isByFigure = false;
    float x = 0;
    float y = 0;
};

BallSight LookAtBall(const ZBGameControl& control);

} // namespace luminars::drive
