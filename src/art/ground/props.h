#pragma once

#include "engine/gfx/animator.h"

namespace luminars::art {

// A white ball with a seam, of ground::ballRadius and centred on the new child node.
Node& AddBall(Node& parent);

// Three stumps and their bails on the new child node's origin, struck by a ball that travels along +z. The animator's
// triggers are "Bowled_OffStump" and "Reset".
gfx::Animator& AddStumps(Node& parent, std::string name = "stumps");

} // namespace luminars::art
