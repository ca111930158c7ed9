/*
 * Wraps GL framebuffers whose storage is either renderbuffers they own or a texture that they
 * leave alone when destroyed. The constructors, CopyTo and Read each begin with a
 * FramebufferKeeper, which makes sure of a context before the other GL calls and restores the
 * caller's surface and viewport on return. Bind has none, as its change must last.
 */
#include "engine/gfx/framebuffer.h"

#include "engine/gfx/gl.h"
#include "engine/gfx/texture.h"

#include <algorithm>

namespace luminars::gfx {
namespace {

// Every GL ES 3 device offers this many.
constexpr int multisamples = 4;

// Attaches to whatever is bound to GL_FRAMEBUFFER, so the caller binds its own framebuffer first.
// Zero samples give ordinary storage.
GLuint AttachStorage(GLenum attachment, GLenum format, glm::ivec2 size, int samples)
{
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

} // namespace

Framebuffer::Framebuffer(glm::ivec2 size, Kind kind) : size(size)
{
    const FramebufferKeeper keeper;
    glGenFramebuffers(1, &id);
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    const int samples = kind == Kind::Multisampled ? multisamples : 0;
    color = AttachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    if (kind != Kind::ColorOnly)
        depth = AttachStorage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
}

Framebuffer::Framebuffer(Texture& texture)
{
    const FramebufferKeeper keeper;
    const GLuint textureId = texture.Id();
    size = texture.Size();
    glGenFramebuffers(1, &id);
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textureId, 0);
}

Framebuffer::~Framebuffer()
{
    // GL ignores the name 0, so a surface without depth or made from a texture needs no special
    // case.
    glDeleteFramebuffers(1, &id);
    glDeleteRenderbuffers(1, &color);
    glDeleteRenderbuffers(1, &depth);
}

void Framebuffer::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    // The viewport belongs to the context, not to the framebuffer, so binding alone would keep the
    // previous surface's size.
    glViewport(0, 0, size.x, size.y);
}

void Framebuffer::CopyTo(unsigned destination, bool flip) const
{
    const FramebufferKeeper keeper;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // A flip swaps the destination's edges: with a height of 480, the rows land from 480 down to
    // 0.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, flip ? size.y : 0, size.x, flip ? 0 : size.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

Bitmap Framebuffer::Read() const
{
    const FramebufferKeeper keeper;
    Bitmap bitmap(size);
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    for (Pixel& pixel : bitmap.Pixels()) {
        // Undoes premultiplied alpha, rounding to nearest: a channel of 64 at alpha 128 becomes
        // (16320 + 64) / 128 = 128. Full alpha would change nothing, and zero would divide by
        // zero.
        if (pixel.a == 0 || pixel.a == 255)
            continue;
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a);
    }
    return bitmap;
}

FramebufferKeeper::FramebufferKeeper()
{
    RequireContext();
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
}

FramebufferKeeper::~FramebufferKeeper()
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

} // namespace luminars::gfx
