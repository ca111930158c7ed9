#pragma once

#include "engine/scene/node.h"

namespace luminars {

// Shows one of several environments, and spins its own node when the pointer is dragged across the screen.
class Debug_StadiumEnvironment : public Component {
public:
    // A position that the list does not have changes nothing.
    void SetIndex(int val = 0);
    void CycleIndex();
    int ChosenIndex() const { return chosenIndex; }
    static void ExitToMainScene();

    // The scene starts with only the first of them active.
    std::vector<Handle<Node>> environments;
    // The rates, a second, at which the spin follows the drag and at which the drag dies away.
    float easeSpin = 5;
    float easeBack = 5;
    // Degrees a step for each pixel of drag.
    float dragMultiplier = 0.001f;

private:
    void Update() override;

    int chosenIndex = 0;
    float spinAmount = 3;
    // Across the screen, in pixels.
    float dragStart = 0;
    float dragAmount = 0;
    bool wasDragging = false;
};

} // namespace luminars
