#pragma once

#include "art/ground/stadium.h"
#include "engine/gfx/mesh.h"

namespace luminars::art {

// The meshes of one stadium, one for each texture. Their light is in the vertex colours, so they are drawn unlit.
struct StadiumModel {
    static const StadiumModel& Of(Venue venue);

    gfx::MeshPtr turf;
    gfx::MeshPtr pitch;
    gfx::MeshPtr markings;
    // All that is built and has no texture.
    gfx::MeshPtr concrete;
    gfx::MeshPtr crowd;
    gfx::MeshPtr boards;
    gfx::MeshPtr glazing;
    gfx::MeshPtr lamps;
    // The town, and the land that it stands on.
    gfx::MeshPtr skyline;
    gfx::MeshPtr land;
    gfx::MeshPtr sky;
    // Null by day.
    gfx::MeshPtr stars;
    std::vector<Vec3> floodlights;
};

// A point at that distance from the middle of the pitch, that many degrees round from +z towards +x.
Vec3 AroundGround(float degrees, float radius, float height = 0);

} // namespace luminars::art
