#pragma once

#include "engine/base/color.h"
#include "engine/base/vector.h"

#include <optional>

namespace luminars::gfx {

// A gradient behind everything, by how far above the horizon one looks.
struct Sky {
    Color zenith = Color::Rgb(0x3F9BEF);
    Color horizon = Color::Rgb(0xBFE4FF);
    Color ground = horizon;
    // Where the zenith's colour is reached.
    float spanDegrees = 35;
};

// The light that a camera sees by, and what lies behind everything. By default it is a bright afternoon in which a
// level surface shows about its own colour.
struct Environment {
    // The sun is high behind the left shoulder of a camera that looks along +z.
    Vec3 towardsSun{-0.45f, 0.75f, -0.5f};
    Color sunlight{0.54f, 0.50f, 0.42f};
    // What falls on surfaces that face up, and what bounces onto those that face down.
    Color skylight{0.60f, 0.63f, 0.70f};
    Color groundlight{0.44f, 0.45f, 0.44f};
    // A glow along outlines, which lifts figures off their background.
    Color rimlight{0.20f, 0.23f, 0.28f};

    // With neither, the camera draws over whatever the cameras before it have drawn.
    std::optional<Sky> sky;
    std::optional<Color> background;
};

} // namespace luminars::gfx
