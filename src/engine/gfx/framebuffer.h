#pragma once

#include "engine/gfx/bitmap.h"

namespace luminars::gfx {

class Texture;

// A surface that GL draws on, other than the window. Only the engine's own sources need this.
class Framebuffer {
public:
    enum class Kind { ColorOnly, WithDepth, Multisampled };

    Framebuffer(glm::ivec2 size, Kind kind);
    // Draws into a texture.
    explicit Framebuffer(Texture& texture);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    glm::ivec2 Size() const { return size; }
    unsigned Id() const { return id; }
    // Makes this the surface that is drawn on, all of it.
    void Bind() const;
    // Copies the colours to a surface of the same size (0 is the window). A multisampled one cannot be flipped.
    void CopyTo(unsigned destination, bool flip = false) const;
    // The rows in GL's order, with straight alpha. A multisampled surface cannot be read.
    Bitmap Read() const;

private:
    glm::ivec2 size;
    unsigned id = 0;
    unsigned color = 0;
    unsigned depth = 0;
};

// Puts back the surface and viewport that were in use when it was made.
class FramebufferKeeper {
public:
    FramebufferKeeper();
    ~FramebufferKeeper();
    FramebufferKeeper(const FramebufferKeeper&) = delete;
    FramebufferKeeper& operator=(const FramebufferKeeper&) = delete;

private:
    int framebuffer = 0;
    int viewport[4] = {};
};

} // namespace luminars::gfx
