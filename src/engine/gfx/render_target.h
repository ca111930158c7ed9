#pragma once

#include "engine/gfx/texture.h"

#include <functional>
#include <memory>

namespace luminars::gfx {

class Framebuffer;
class RenderTarget;
using RenderTargetPtr = std::shared_ptr<RenderTarget>;

// A texture that a camera or a canvas draws into. It is transparent until then, and the right way up afterwards.
class RenderTarget {
public:
    enum class Kind {
        // With depth and smoothed edges, for a camera.
        Scene,
        // Neither, for a canvas.
        Flat,
    };

    static RenderTargetPtr Make(glm::ivec2 size, Kind kind = Kind::Scene);

    // The software driver builds its code for each kind of copy the first time that copy is made, and again for sizes
    // that are not powers of two, which stalls that frame for some 40 ms a copy. Making each copy once on tiny targets,
    // while the game starts, keeps the stall out of the first screen that shows a picture. Only the first call does
    // anything, as the context lasts as long as the process.
    static void PrimeCopies();

    RenderTarget(glm::ivec2 size, Kind kind);
    ~RenderTarget();

    glm::ivec2 Size() const { return texture->Size(); }
    const TexturePtr& GetTexture() const { return texture; }
    Bitmap Read() const { return texture->Read(); }

    // Clears the target to transparent and runs `draw`, which draws just as it would on a window of this size.
    void Draw(const std::function<void()>& draw);

private:
    Kind kind;
    TexturePtr texture;
    std::unique_ptr<Framebuffer> multisampled;
    std::unique_ptr<Framebuffer> plain;
};

} // namespace luminars::gfx
