#pragma once

#include "engine/gfx/material.h"
#include "engine/gfx/renderer.h"

namespace luminars::gfx {

// A flat picture in the world, centred on its node and scaled with it. It is unlit and blended unless its material is
// changed.
class Sprite : public Renderer {
public:
    enum class Facing {
        // Upright in its node's space, read by someone who looks along the node's +z.
        Node,
        // Flat in its node's space, with the top of the picture towards +z. It is a decal.
        Ground,
        Camera,
    };

    Sprite(TexturePtr texture, Vec2 size, Facing facing = Facing::Node);

    Material material;
    Vec2 size;
    Facing facing;

    void Submit(DrawList& list) override;

private:
    std::unique_ptr<Component> CloneSelf() const override { return std::make_unique<Sprite>(*this); }
};

// A soft shadow on the ground straight under its node, which spreads and fades as the node rises.
class BlobShadow : public Renderer {
public:
    explicit BlobShadow(float radius, float opacity = 0.45f) : radius(radius), opacity(opacity) {}

    float radius;
    float opacity;
    float groundHeight = 0;
    // From this far up it is at its widest and faintest, but never gone.
    float fadeHeight = 12;

    void Submit(DrawList& list) override;

private:
    std::unique_ptr<Component> CloneSelf() const override { return std::make_unique<BlobShadow>(*this); }
};

} // namespace luminars::gfx
