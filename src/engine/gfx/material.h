#pragma once

#include "engine/base/vector.h"
#include "engine/gfx/texture.h"

namespace luminars::gfx {

enum class Blend {
    Opaque,
    // Opaque, with holes where the alpha is under a half.
    Cutout,
    Alpha,
    // Adds light, as fire and glows do.
    Additive,
};

enum class Depth {
    Normal,
    // For marks that lie on a surface: creases, rings, shadows. They need no gap to stay in front of it.
    Decal,
    // Seen through everything.
    OnTop,
};

// How a surface looks: its colour, times its texture, times the vertex colours. It is a plain value, so changing one
// renderer's material never changes another's:
//     Material{.color = gold, .gloss = 0.6f}      Material{.texture = crowd, .lit = false}
struct Material {
    Color color;
    TexturePtr texture;
    // Lit by the camera's sun and sky.
    bool lit = true;
    // The strength of the sun's highlight, from 0 to 1. A glossy surface is lit per pixel, so keep it small.
    float gloss = 0;
    Blend blend = Blend::Opaque;
    Depth depth = Depth::Normal;
    bool doubleSided = false;
    // Blended surfaces are drawn decals first, then by rising order, then from far to near.
    int order = 0;
    Vec2 uvOffset{0, 0};
    Vec2 uvScale{1, 1};

    bool operator==(const Material&) const = default;
};

} // namespace luminars::gfx
