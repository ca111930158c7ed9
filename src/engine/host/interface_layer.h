#pragma once

#include <glm/vec2.hpp>

namespace luminars {

// What the engine needs of the interface that lies over the 3D scene.
class InterfaceLayer {
public:
    virtual ~InterfaceLayer() = default;

    // Turns this step's Input into clicks, drags and typing. It runs before anything else in the step.
    virtual void HandleInput() = 0;
    // Draws over the cameras' picture. The surface is bound and GL is as gfx::ResetState leaves it.
    virtual void Draw(glm::ivec2 size) = 0;
};

} // namespace luminars
