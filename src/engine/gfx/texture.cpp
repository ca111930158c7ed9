/*
 * Holds a picture as a function that paints it until it is needed in GL. Replace, Repaint and
 * Patch only record what is to change; Bind creates the GL texture if there is none, uploads what
 * waits and then forgets it. While needsUpload is set the whole picture is due, and patches are
 * laid over it in memory; otherwise they are written straight into the GL texture.
 */
#include "engine/gfx/texture.h"

#include "engine/gfx/framebuffer.h"
#include "engine/gfx/gl.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace luminars::gfx {
namespace {

// From EXT_texture_filter_anisotropic, which keeps the ground sharp at a glancing angle.
constexpr GLenum maxAnisotropy = 0x84FE;
constexpr float anisotropy = 8;

bool UsesAnisotropy()
{
    // Worked out once, on first use. Asking GL for its extensions needs a current context, so
    // Create calls RequireContext before it gets here.
    static const bool uses =
        !IsSoftwareRenderer() && std::string_view(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)))
                                         .find("GL_EXT_texture_filter_anisotropic") != std::string_view::npos;
    return uses;
}

void Premultiply(Bitmap& bitmap)
{
    for (Pixel& pixel : bitmap.Pixels()) {
        if (pixel.a == 255)
            continue;
        // Adding 127 rounds to the nearest whole number: 200 at alpha 128 becomes 25727 / 255,
        // which is 100.
        pixel.r = (pixel.r * pixel.a + 127) / 255;
        pixel.g = (pixel.g * pixel.a + 127) / 255;
        pixel.b = (pixel.b * pixel.a + 127) / 255;
    }
}

// The next smaller mipmap level, each pixel the mean of the two by two it covers. An odd last row or column is counted
// again, as its neighbour. Making the levels here spares the software driver from compiling a blit for them.
Bitmap Halved(const Bitmap& bitmap)
{
    const glm::ivec2 from = bitmap.Size();
    // A side of 1 stays 1 while the other goes on halving. The limits below then read its one row
    // or column twice: for a height of 1, top and bottom are both 0.
    Bitmap half(glm::max(from / 2, 1));
    for (int y = 0; y < half.Height(); ++y) {
        const int top = std::min(2 * y, from.y - 1);
        const int bottom = std::min(2 * y + 1, from.y - 1);
        for (int x = 0; x < half.Width(); ++x) {
            const int left = std::min(2 * x, from.x - 1);
            const int right = std::min(2 * x + 1, from.x - 1);
            const Pixel& a = bitmap.At(left, top);
            const Pixel& b = bitmap.At(right, top);
            const Pixel& c = bitmap.At(left, bottom);
            const Pixel& d = bitmap.At(right, bottom);
            // Summed as int, since four bytes can add up to more than 255. Adding 2 rounds a half
            // up: 1, 1, 2 and 2 give 8 / 4 = 2.
            const auto mean = [](int p, int q, int r, int s) { return static_cast<uint8_t>((p + q + r + s + 2) / 4); };
            half.At(x, y) = {mean(a.r, b.r, c.r, d.r), mean(a.g, b.g, c.g, d.g), mean(a.b, b.b, c.b, d.b),
                             mean(a.a, b.a, c.a, d.a)};
        }
    }
    return half;
}

void Upload(const Bitmap& bitmap, int level)
{
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.Width(), bitmap.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.Pixels().data());
}

} // namespace

TexturePtr Texture::Make(Bitmap bitmap, TextureOptions options)
{
    // Read before the bitmap is moved into the closure below.
    const glm::ivec2 size = bitmap.Size();
    return Painted(
        size, [bitmap = std::move(bitmap)] { return bitmap; }, options);
}

TexturePtr Texture::Painted(glm::ivec2 size, std::function<Bitmap()> paint, TextureOptions options)
{
    return std::make_shared<Texture>(size, std::move(paint), options);
}

const TexturePtr& Texture::White()
{
    static const TexturePtr white = Make(Bitmap({1, 1}, {1, 1, 1, 1}), {.smooth = false});
    return white;
}

const TexturePtr& Texture::SoftDot()
{
    static constexpr glm::ivec2 size{64, 64};
    static const TexturePtr dot = Painted(size, [] {
        return Bitmap::Generate(size, [](glm::vec2 uv) {
            // Opaque up to 0.1 from the centre, half clear at 0.295 and gone from 0.49, just short
            // of the border at 0.5, so the square's edge does not show.
            return Color{1, 1, 1, 1 - glm::smoothstep(0.1f, 0.49f, glm::distance(uv, glm::vec2(0.5f)))};
        });
    });
    return dot;
}

Texture::Texture(glm::ivec2 size, std::function<Bitmap()> paint, TextureOptions options)
    : size(size), options(options), paint(std::move(paint))
{
}

Texture::~Texture()
{
    // A texture that was never bound has no GL name, so it can be destroyed without a context.
    if (id != 0)
        glDeleteTextures(1, &id);
}

void Texture::Replace(Bitmap bitmap)
{
    const glm::ivec2 newSize = bitmap.Size();
    Repaint(newSize, [bitmap = std::move(bitmap)] { return bitmap; });
}

void Texture::Repaint(glm::ivec2 newSize, std::function<Bitmap()> newPaint)
{
    size = newSize;
    paint = std::move(newPaint);
    // Waiting patches belonged to the old picture and must not land on the new one.
    patches.clear();
    needsUpload = true;
}

void Texture::Patch(glm::ivec2 corner, Bitmap part)
{
    if (!part.IsEmpty())
        patches.push_back({corner, std::move(part)});
}

Bitmap Texture::Read()
{
    // The painter is kept here, so a later Bind runs it again: it must be able to run more than
    // once.
    if (needsUpload)
        return Paint();
    return Framebuffer(*this).Read();
}

void Texture::Bind()
{
    if (id == 0)
        Create();
    if (!needsUpload && patches.empty()) {
        glBindTexture(GL_TEXTURE_2D, id);
        return;
    }

    if (needsUpload) {
        // Painting may draw other textures, so this one is bound only afterwards.
        Bitmap bitmap = Paint();
        // Done before the halving, so that the colour of transparent pixels does not bleed into
        // the smaller levels.
        Premultiply(bitmap);
        size = bitmap.Size();
        glBindTexture(GL_TEXTURE_2D, id);
        Upload(bitmap, 0);
        // Goes down to 1 by 1, as GL counts a texture with a mipmap filter as incomplete when
        // levels are missing. A 4 by 2 picture gets levels of 2 by 1 and 1 by 1.
        for (int level = 1; options.mipmaps && bitmap.Size() != glm::ivec2(1); ++level) {
            bitmap = Halved(bitmap);
            Upload(bitmap, level);
        }
    } else {
        glBindTexture(GL_TEXTURE_2D, id);
        for (auto& [corner, part] : patches) {
            Premultiply(part);
            glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, part.Width(), part.Height(), GL_RGBA,
                            GL_UNSIGNED_BYTE, part.Pixels().data());
        }
        // The patches changed level 0 alone, so the smaller levels are made anew from it.
        if (options.mipmaps)
            glGenerateMipmap(GL_TEXTURE_2D);
    }
    // GL now holds the picture, so this lets go of whatever the painter captured.
    paint = nullptr;
    patches.clear();
    needsUpload = false;
}

unsigned Texture::Id()
{
    Bind();
    return id;
}

Bitmap Texture::Paint() const
{
    Bitmap bitmap = paint ? paint() : Bitmap();
    // Gives the upload at least one pixel, even if there is no painter, it returns nothing or the
    // size is zero.
    if (bitmap.IsEmpty())
        bitmap = Bitmap(glm::max(size, 1));
    // Laid on in the order they came, so where two overlap the later one wins.
    for (const auto& [corner, part] : patches)
        bitmap.Blit(part, corner);
    return bitmap;
}

void Texture::Create()
{
    RequireContext();
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    const GLint filter = options.smooth ? GL_LINEAR : GL_NEAREST;
    // Blending two mipmap levels doubles the cost of every pixel in software.
    const GLint mipmapFilter = IsSoftwareRenderer() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? mipmapFilter : filter);
    if (options.mipmaps && UsesAnisotropy())
        glTexParameterf(GL_TEXTURE_2D, maxAnisotropy, anisotropy);
}

} // namespace luminars::gfx
