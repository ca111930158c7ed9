#pragma once

#include "gameplay/zb_game_ball.h"

namespace luminars {

// Throws the game's ball at a target with Space and puts it back with Escape. The ball starts at this node.
class Debug_Throwing : public Component {
public:
    // The ball leaves from wherever it is, but is always aimed as if from the start.
    void Throw();
    void Reset();

    // All must be set.
    Handle<Node> target;
    Handle<Node> ball;
    Handle<Node> groundPlane;
    // These follow the predicted landing spot and the ground under the ball.
    Handle<Node> predictQuad;
    Handle<Node> shadowQuad;

    std::optional<ZBGameBall> gameBall;

private:
    void Start() override;
    void Update() override;

    Vec3 startPosition{};
};

} // namespace luminars
