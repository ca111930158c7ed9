#pragma once

#include "engine/base/vector.h"
#include "engine/scene/component.h"

#include <functional>

namespace luminars::gfx {
class Camera;
}

namespace luminars::ui {

class Element;

// Keeps its element over a point of the world, facing the player and at its usual size. The element's pivot sits on
// the point, and it is far off the screen while the point is behind the camera.
class WorldAnchor : public Component {
public:
    // Without a target, `offset` is itself the point.
    Handle<Node> target;
    Vec3 offset{0};
    // The main camera if there is none.
    Handle<gfx::Camera> camera;
    // In canvas units.
    Vec2 screenOffset{0};
    // Runs each time the element has been placed, for a look that depends on where it now is.
    std::function<void()> whenPlaced;

    // The interface does this for every anchor before it draws or takes input, so none lags behind the camera.
    static void PlaceAll();

private:
    void OnAttach() override;
    void OnEnable() override;
    std::unique_ptr<Component> CloneSelf() const override { return std::make_unique<WorldAnchor>(*this); }
    void Place();
};

// Gives the element an anchor, or changes the one that it has.
WorldAnchor& Follow(Element& element, Node& target, Vec3 offset = Vec3(0));
WorldAnchor& Follow(Element& element, Vec3 point);

} // namespace luminars::ui
