#pragma once

#include "engine/gfx/texture.h"
#include "engine/ui/element.h"

// Small movements for scenery, all on real time.

namespace luminars {

// Turns its node in the node's own space.
class KeepRotating : public Component {
public:
    // Degrees a second about each axis.
    Vec3 amount{0, 1, 0};
    float speed = 1;
    // Each time it is switched on, it skips ahead by a random number of steps in this range.
    float startingValueMin = 0;
    float startingValueMax = 0;

private:
    void OnEnable() override;
    void Update() override { Turn(1); }
    void Turn(float steps);
};

// Stretches a part of a texture over itself.
class RawImage : public ui::Element {
public:
    gfx::TexturePtr texture;
    ui::Rect uvRect{{0, 0}, {1, 1}};

protected:
    void Paint(ui::Painter& painter) override;
};

// Steps through a sheet of frames on its node's mesh or raw image, along each axis at its own pace.
class UVAnimation : public Component {
public:
    // Frames across and down. An axis without any stays still.
    Vec2 textureMatrix{0, 0};
    // For a raw image only.
    Vec2 textureMatrixMultiplier{1, 1};
    float timeBetweenFramesX = 0.1f;
    float timeBetweenFramesY = 0.1f;

private:
    void Update() override;
    void Animate();

    glm::ivec2 frame{0, 0};
    Vec2 timeWait{0, 0};
};

// Shows textures in turn.
class TextureFlipbook : public Component {
public:
    std::vector<gfx::TexturePtr> textures;
    Handle<RawImage> image;
    int fps = 12;

private:
    void Update() override;

    int frame = 0;
    float time = 0;
};

} // namespace luminars
