#pragma once

#include "engine/gfx/environment.h"
#include "engine/scene/node.h"

namespace luminars::gfx {
class MeshRenderer;
class Particles;
} // namespace luminars::gfx

namespace luminars::art {

enum class Venue { Day, Dusk, Night };

// A whole ground, to the measures of ground_layout.h: turf, pitch, rope, boards, stands, floodlights and sky. It has no
// stumps. Nothing is modelled until it is first active or painted until it is first drawn, and both are kept.
class Stadium : public Component {
public:
    // A camera inside these limits has a clear view of the field. Its far plane should be the default.
    static constexpr float boardsRadius = 52;
    static constexpr float standsRadius = 56;
    static constexpr float roofHeight = 22;
    // The middles of the two big screens, this many degrees either side of +z.
    static constexpr float screenDegrees = 21;
    static constexpr float screenRadius = 64;
    static constexpr float screenHeight = 10.4f;
    static constexpr Vec2 screenSize{13, 5.2f};

    // Adds a child node that is a stadium.
    static Stadium& AddTo(Node& parent, Venue venue, bool isActive = true);
    // What a camera in that stadium should see by.
    static gfx::Environment Lighting(Venue venue);

    explicit Stadium(Venue venue) : venue(venue) {}

    Venue GetVenue() const { return venue; }
    // Multiplies the colour of the turf and of all that is built, to make a backdrop of them. Lamps stay bright.
    void Dim(Color newTint);

    // Brings the crowd to its feet for a while.
    void Cheer(float seconds);
    // Jets of sparks along the rope.
    void FireFountains();
    // Rockets over the stands.
    void LaunchFireworks();

private:
    void OnEnable() override;
    void Update() override;

    void Build();

    Venue venue;
    Color tint;
    std::vector<Handle<gfx::MeshRenderer>> dimmable;
    Handle<gfx::MeshRenderer> crowd;
    std::vector<Handle<gfx::Particles>> fountains;
    std::vector<Handle<gfx::Particles>> fireworks;
    float crowdBeats = 0;
    float cheerTime = 0;
};

} // namespace luminars::art
