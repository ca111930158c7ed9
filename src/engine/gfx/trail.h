#pragma once

#include "engine/gfx/material.h"
#include "engine/gfx/renderer.h"

#include <deque>

namespace luminars::gfx {

struct TrailStyle {
    // How long each piece lasts.
    float seconds = 0.35f;
    float headWidth = 0.1f;
    float tailWidth = 0;
    Color headColor{1, 1, 1, 0.7f};
    Color tailColor{1, 1, 1, 0};
    Blend blend = Blend::Alpha;
};

// A soft-edged ribbon along the way its node has come, always turned to the camera. Disabling it clears it.
class Trail : public Renderer {
public:
    explicit Trail(TrailStyle style = {}) : style(style) {}

    // Call this when the node jumps, or the jump is drawn too.
    void Clear() { points.clear(); }
    int PointCount() const { return Count(points); }

    TrailStyle style;
    TimeSource timeSource;

    void Submit(DrawList& list) override;

private:
    struct Point {
        Vec3 position{};
        float age = 0;
    };

    void OnDisable() override;
    void LateUpdate() override;
    std::unique_ptr<Component> CloneSelf() const override { return std::make_unique<Trail>(*this); }

    // From the head to the tail.
    std::deque<Point> points;
};

} // namespace luminars::gfx
