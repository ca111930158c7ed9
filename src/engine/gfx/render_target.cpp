/*
 * Draws into framebuffers made on the first Draw, then copies the result into the texture that
 * others read. The caller's drawing runs between two state resets, so neither side sees the
 * other's GL state.
 */
#include "engine/gfx/render_target.h"

#include "engine/gfx/framebuffer.h"
#include "engine/gfx/gl.h"

#include <utility>

namespace luminars::gfx {

RenderTargetPtr RenderTarget::Make(glm::ivec2 size, Kind kind)
{
    return std::make_shared<RenderTarget>(size, kind);
}

void RenderTarget::PrimeCopies()
{
    static bool isPrimed = false;
    if (std::exchange(isPrimed, true) || !IsSoftwareRenderer())
        return;
    for (const Kind kind : {Kind::Scene, Kind::Flat}) {
        for (const glm::ivec2 size : {glm::ivec2(4), glm::ivec2(5)})
            RenderTarget(size, kind).Draw([] {});
    }
}

RenderTarget::RenderTarget(glm::ivec2 size, Kind kind) : kind(kind), texture(Texture::Painted(size, nullptr)) {}

// Defined here because the header only declares Framebuffer, and the unique pointers need the
// whole type to delete one.
RenderTarget::~RenderTarget() = default;

void RenderTarget::Draw(const std::function<void()>& draw)
{
    const FramebufferKeeper keeper;
    if (!plain) {
        plain = std::make_unique<Framebuffer>(Size(), Framebuffer::Kind::ColorOnly);
        if (kind == Kind::Scene)
            multisampled = std::make_unique<Framebuffer>(Size(), Framebuffer::Kind::Multisampled);
    }

    (multisampled ? multisampled : plain)->Bind();
    ResetState();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    draw();
    ResetState();

    // Smoothed edges are resolved at the same size first, since GL ES cannot flip a multisampled
    // picture while copying it.
    if (multisampled)
        multisampled->CopyTo(plain->Id());
    // GL draws from the bottom row up, and textures are kept from the top row down.
    plain->CopyTo(Framebuffer(*texture).Id(), true);
}

} // namespace luminars::gfx
