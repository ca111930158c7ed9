/*
 * Turns a node's place in the world into one quad for the draw list, given as a centre and two
 * half-edges. What the view cannot see is dropped first.
 */
#include "engine/gfx/sprite.h"

#include "engine/gfx/draw_list.h"

namespace luminars::gfx {
namespace {

// Shadows fall on every other mark on the ground.
constexpr int shadowOrder = 1000;

} // namespace

Sprite::Sprite(TexturePtr texture, Vec2 size, Facing facing)
    : material{.texture = std::move(texture),
               .lit = false,
               .blend = Blend::Alpha,
               .depth = facing == Facing::Ground ? Depth::Decal : Depth::Normal,
               .doubleSided = true},
      size(size), facing(facing)
{
}

void Sprite::Submit(DrawList& list)
{
    const Mat4& toWorld = GetNode().WorldMatrix();
    const Vec3 centre(toWorld[3]);
    Vec3 halfRight = Vec3(toWorld[0]) * (size.x / 2);
    Vec3 halfUp = Vec3(toWorld[facing == Facing::Ground ? 2 : 1]) * (size.y / 2);
    if (facing == Facing::Camera) {
        // Only the lengths of the node's axes survive here, so the sprite keeps the node's scale
        // but ignores its rotation.
        halfRight = list.view.right * glm::length(halfRight);
        halfUp = list.view.up * glm::length(halfUp);
    }
    // The two half-edges added together are at least as long as half the diagonal, so the sphere
    // holds every corner.
    if (material.color.a > 0 && list.view.Sees({centre, glm::length(halfRight) + glm::length(halfUp)}))
        list.AddQuad(material, centre, halfRight, halfUp);
}

void BlobShadow::Submit(DrawList& list)
{
    Vec3 centre = GetNode().Position();
    const float rise = InverseLerp(0, fadeHeight, centre.y - groundHeight);
    // With radius 1 and fadeHeight 12, a node 6 above the ground has a rise of 0.5: the spread is
    // 1.5 and the opacity three quarters of its full value.
    const float spread = radius * (1 + rise);
    centre.y = groundHeight;
    if (!list.view.Sees({centre, spread}))
        return;
    const Material material{.color = Color::Black(),
                            .texture = Texture::SoftDot(),
                            .lit = false,
                            .blend = Blend::Alpha,
                            .depth = Depth::Decal,
                            .order = shadowOrder};
    list.AddQuad(material, centre, worldRight * spread, worldForward * spread,
                 Color::White().WithAlpha(opacity * (1 - rise / 2)));
}

} // namespace luminars::gfx
