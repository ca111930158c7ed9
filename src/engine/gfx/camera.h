#pragma once

#include "engine/gfx/draw_list.h"
#include "engine/gfx/render_target.h"
#include "engine/scene/node.h"

#include <optional>

namespace luminars::gfx {

struct Ray {
    Vec3 origin{};
    Vec3 direction{0, 0, 1};

    // Where it meets the level plane at that height, if it does.
    std::optional<Vec3> HitGround(float height = 0) const;
};

// Looks along its node's +z and, while it is enabled, draws on the screen or on its target. Screen points are pixels
// from the top left, as Input gives them, and need not lie inside the screen.
class Camera : public Component {
public:
    // A part of the screen or the target, in fractions from the top left.
    struct Viewport {
        Vec2 corner{0, 0};
        Vec2 size{1, 1};
    };

    ~Camera() override;

    // The first of the enabled cameras that draw on the screen.
    static Camera* Main();

    // From top to bottom, in degrees.
    float fieldOfView = 60;
    float nearPlane = 0.2f;
    float farPlane = 600;
    // Slides the picture to the right and down by fractions of the viewport, without changing the perspective: for a
    // figure that stands beside a menu.
    Vec2 shift{0, 0};
    Viewport viewport;
    // A higher order draws over a lower.
    int order = 0;
    // The layers it sees. See Layer::Mask.
    uint32_t layers = ~0u;
    Environment environment;
    RenderTargetPtr target;

    Ray ScreenToRay(Vec2 point) const;
    std::optional<Vec3> ScreenToGround(Vec2 point, float height = 0) const;
    // Nothing for a point behind the camera.
    std::optional<Vec2> WorldToScreen(Vec3 point) const;
    View GetView() const;

    // Draws on the target at once, enabled or not. Frames are not drawn in every step, so use this for a still.
    void RenderNow();
    // A still of what the camera sees now, transparent where there is no sky or background.
    Bitmap Photograph(glm::ivec2 size);

    // The engine's frame: first every camera with a target, then the others on the bound surface.
    static DrawStats DrawTargets();
    static DrawStats DrawOnScreen(glm::ivec2 size);

private:
    void OnEnable() override;
    void OnDisable() override;
    std::unique_ptr<Component> CloneSelf() const override { return std::make_unique<Camera>(*this); }

    Vec2 SurfaceSize() const;
    View ViewOn(Vec2 surfaceSize) const;
    DrawStats Draw(glm::ivec2 surfaceSize) const;
};

} // namespace luminars::gfx
