/*
 * Drives small looping motions: nodes that turn, and pictures that step through the cells of a
 * sheet or a list of textures. All of them advance by Clock::step and not by measured time, so
 * their speed depends on one update for each step.
 */
#include "art/ground/scenery_motion.h"

#include "engine/base/random.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/ui/painter.h"

namespace luminars {
namespace {

// A wait of a whole number of steps must not take one more for a rounding error.
bool IsOver(float wait)
{
    return wait <= Clock::step / 100;
}

} // namespace

void KeepRotating::OnEnable()
{
    // A random head start, counted in steps, keeps copies from turning in unison.
    Turn(Random::Cosmetic().Range(startingValueMin, startingValueMax));
}

void KeepRotating::Turn(float steps)
{
    Node& node = GetNode();
    // Normalising stops rounding errors from building up over many small turns.
    node.SetLocalRotation(glm::normalize(node.LocalRotation() * Euler(amount * speed * Clock::step * steps)));
}

void RawImage::Paint(ui::Painter& painter)
{
    if (texture)
        painter.Picture(Bounds(), texture, {.uv = uvRect});
}

void UVAnimation::Update()
{
    Animate();
    timeWait -= Clock::step;
}

void UVAnimation::Animate()
{
    auto* renderer = GetNode().Get<gfx::MeshRenderer>();
    auto* image = GetNode().Get<RawImage>();
    // At least one frame on each axis, which also keeps the division below from dividing by zero.
    const Vec2 frames = glm::max(textureMatrix, 1.0f);
    bool hasStepped = false;
    for (const int axis : {0, 1}) {
        if (!IsOver(timeWait[axis]))
            continue;
        timeWait[axis] = axis == 0 ? timeBetweenFramesX : timeBetweenFramesY;
        frame[axis] = frame[axis] + 1 < frames[axis] ? frame[axis] + 1 : 0;
        hasStepped = true;
    }
    if (!hasStepped)
        return;
    const Vec2 offset = Vec2(frame) / frames;
    if (renderer)
        renderer->material.uvOffset = offset;
    if (image)
        image->uvRect.position = offset * textureMatrixMultiplier;
}

void TextureFlipbook::Update()
{
    if (IsOver(time) && image && !textures.empty()) {
        // The index may be one past the end after the last picture, or further if the list has
        // shrunk, so it is wrapped before use.
        frame %= Count(textures);
        image->texture = textures[frame++];
        time = 1.0f / std::max(fps, 1);
    }
    time -= Clock::step;
}

} // namespace luminars
