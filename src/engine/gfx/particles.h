#pragma once

#include "engine/gfx/material.h"
#include "engine/gfx/renderer.h"

namespace luminars::gfx {

// What an effect emits, as in `{.burst = 30, .speed = {2, 5}, .gravity = 9.8f, .colors = {gold, white}}`.
struct ParticleStyle {
    // Each particle draws its own value from a range.
    struct Range {
        float min = 0;
        float max = min;
    };

    // How many come at once on Play, and how many a second from then until Stop.
    int burst = 0;
    float rate = 0;
    Range lifetime{0.6f};

    // They start anywhere in an ellipsoid of these radii round the node.
    Vec3 area{0, 0, 0};
    // In the node's space. A spread of 180 degrees is every way.
    Vec3 direction{0, 1, 0};
    float spreadDegrees = 180;
    Range speed{1};
    float gravity = 0;
    // How quickly they slow down, per second.
    float drag = 0;

    Range size{0.2f};
    // What the size has been multiplied by at the end.
    float growth = 1;
    // Degrees a second.
    Range spin{0};
    // Draws each as a streak as long as it flies in this many seconds.
    float streak = 0;

    // Each starts in one of these, and ends in `endColor`, or else by fading out.
    std::vector<Color> colors{Color::White()};
    std::optional<Color> endColor;
    // A soft dot if there is none.
    TexturePtr texture;
    Blend blend = Blend::Alpha;
};

// Sparks, dust, fire and confetti. Once emitted they move through the world, whatever the node does next. It plays
// each time it becomes active, unless told not to, and disabling it clears it.
class Particles : public Renderer {
public:
    explicit Particles(ParticleStyle style, bool playsOnEnable = true)
        : style(std::move(style)), playsOnEnable(playsOnEnable)
    {
    }

    // The burst comes at the end of the step, so the node may still be moved into place.
    void Play();
    // Those in the air live out their time.
    void Stop();
    void Clear();
    int LiveCount() const { return Count(particles); }

    ParticleStyle style;
    bool playsOnEnable;
    TimeSource timeSource;

    void Submit(DrawList& list) override;

private:
    struct Particle {
        Vec3 position{};
        Vec3 velocity{};
        Color color;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float angle = 0;
        float spin = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    std::unique_ptr<Component> CloneSelf() const override { return std::make_unique<Particles>(*this); }

    void Emit(Vec3 origin);

    std::vector<Particle> particles;
    bool isEmitting = false;
    int pendingBurst = 0;
    // The fraction of a particle that the rate has not emitted yet.
    float owed = 0;
    std::optional<Vec3> lastOrigin;
};

} // namespace luminars::gfx
