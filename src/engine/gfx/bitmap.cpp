/*
 * Stores pictures as rows of RGBA bytes and loads, saves, composes and resizes them. SDL surfaces
 * appear only while loading and saving: a loaded one is converted and copied into a Bitmap
 * straight away. Fill, Blit and Blend first clip their rectangle to the picture, and their loops
 * then index pixels without further checks. Colours are stored without being multiplied by alpha,
 * so Blend and Resized do that weighting themselves.
 */
#include "engine/gfx/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/common.hpp>
#include <glm/vec4.hpp>
#include <memory>

namespace luminars::gfx {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

uint8_t ToByte(float value)
{
    // Adding a half rounds to the nearest byte: 0.5 gives 128.
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
}

// The product of two bytes that stand for fractions.
int Scale(int a, int b)
{
    // The 127 rounds to the nearest, and a factor of 255 leaves the other byte unchanged.
    return (a * b + 127) / 255;
}

// Takes ownership of the surface and frees it on every path. Null, which is how SDL_image reports
// failure, gives nothing.
std::optional<Bitmap> TakeSurface(SDL_Surface* loaded)
{
    const Surface original(loaded, SDL_FreeSurface);
    if (!original)
        return std::nullopt;
    // The conversion gives the bytes the order r, g, b, a, so that rows can be copied as Pixels.
    const Surface surface(SDL_ConvertSurfaceFormat(original.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!surface || surface->w == 0 || surface->h == 0)
        return std::nullopt;
    Bitmap bitmap({surface->w, surface->h});
    // Rows are copied singly because a surface may pad them, making the pitch larger than the
    // width.
    for (int y = 0; y < surface->h; ++y)
        std::copy_n(reinterpret_cast<const Pixel*>(static_cast<const char*>(surface->pixels) + y * surface->pitch),
                    surface->w, &bitmap.At(0, y));
    return bitmap;
}

// The part of a rectangle that lies inside a picture.
struct Overlap {
    Overlap(glm::ivec2 pictureSize, glm::ivec2 corner, glm::ivec2 extent)
        : from(glm::max(corner, 0)), to(glm::min(corner + extent, pictureSize))
    {
        // Keeps the width from being negative, as callers use it as a count: a corner at 12 in a
        // picture 10 wide gives from 12 to 10. Too small a height needs no such care, since the
        // loops over y simply do not run.
        if (to.x <= from.x)
            to = from;
    }
    glm::ivec2 from, to;
};

// Resamples every row to a new length with a tent filter and writes it as a column, so two calls resize a picture.
std::vector<glm::vec4> ResampleAndTranspose(const std::vector<glm::vec4>& source, glm::ivec2 size, int length)
{
    std::vector<glm::vec4> result(static_cast<size_t>(length) * size.y);
    const float step = static_cast<float>(size.x) / length;
    // When shrinking, the tent widens so that every source pixel counts. When enlarging, it stays
    // at 1 and blends neighbours.
    const float radius = std::max(step, 1.0f);
    for (int x = 0; x < length; ++x) {
        // Matches the centres of pixels. From 4 pixels to 2, the first result is centred on 0.5
        // with a radius of 2, so pixels 0, 1 and 2 weigh 1.5, 1.5 and 0.5.
        const float centre = (x + 0.5f) * step - 0.5f;
        const int first = std::max(0, static_cast<int>(std::ceil(centre - radius)));
        const int last = std::min(size.x - 1, static_cast<int>(std::floor(centre + radius)));
        for (int y = 0; y < size.y; ++y) {
            glm::vec4 sum(0);
            float total = 0;
            for (int i = first; i <= last; ++i) {
                const float weight = radius - std::abs(i - centre);
                sum += source[static_cast<size_t>(y) * size.x + i] * weight;
                total += weight;
            }
            // Dividing by the weights actually used keeps the edges, where part of the tent is cut
            // off, from darkening.
            result[static_cast<size_t>(x) * size.y + y] = sum / total;
        }
    }
    return result;
}

} // namespace

Pixel Pixel::From(Color color)
{
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Pixel::ToColor() const
{
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

Bitmap::Bitmap(glm::ivec2 size) : Bitmap(size, {0, 0, 0, 0}) {}

// The pixel count reads the member through `this`, not the parameter of the same name, so a
// negative size gives an empty picture. The member `size` has to be initialised before `pixels`.
Bitmap::Bitmap(glm::ivec2 size, Color fill)
    : size(glm::max(size, 0)), pixels(static_cast<size_t>(this->size.x) * this->size.y, Pixel::From(fill))
{
}

// The painter receives the centre of each pixel as a fraction of the picture: in a width of 4, the
// first x is 0.125.
Bitmap Bitmap::Generate(glm::ivec2 size, const std::function<Color(glm::vec2)>& paint)
{
    Bitmap bitmap(size);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            bitmap.At(x, y) = Pixel::From(paint({(x + 0.5f) / size.x, (y + 0.5f) / size.y}));
    return bitmap;
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view svg, glm::ivec2 size)
{
    // The rasteriser leaks when it finds no document.
    if (svg.find("<svg") == svg.npos)
        return std::nullopt;
    // The stream reads the caller's bytes in place, so they must stay alive until it is closed.
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!stream)
        return std::nullopt;
    std::optional<Bitmap> bitmap = TakeSurface(IMG_LoadSizedSVG_RW(stream, size.x, size.y));
    // The loader leaves the stream open, so it is closed here whether or not loading worked.
    SDL_RWclose(stream);
    if (!bitmap)
        return std::nullopt;

    // The rasteriser rounds up, which can leave one row or column too many.
    const glm::ivec2 fitting(size.x > 0 ? std::min(size.x, bitmap->Width()) : bitmap->Width(),
                             size.y > 0 ? std::min(size.y, bitmap->Height()) : bitmap->Height());
    if (fitting != bitmap->Size())
        return bitmap->Cropped({0, 0}, fitting);
    return bitmap;
}

std::optional<Bitmap> Bitmap::ReadPng(const std::filesystem::path& path)
{
    return TakeSurface(IMG_Load(path.c_str()));
}

bool Bitmap::WritePng(const std::filesystem::path& path) const
{
    // The surface borrows the pixels without copying or owning them. SDL asks for a mutable
    // pointer, hence the cast, though saving only reads.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), size.x, size.y, 32,
                                                             size.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && !IsEmpty() && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

// Replaces what was there, alpha included. Blend is the one that mixes.
void Bitmap::Fill(glm::ivec2 corner, glm::ivec2 extent, Color color)
{
    const Overlap area(size, corner, extent);
    for (int y = area.from.y; y < area.to.y; ++y)
        std::fill_n(&At(area.from.x, y), area.to.x - area.from.x, Pixel::From(color));
}

void Bitmap::Blit(const Bitmap& source, glm::ivec2 corner)
{
    const Overlap area(size, corner, source.size);
    // Subtracting the corner turns a place in this picture into one in the source, so a negative
    // corner skips the source's first rows or columns.
    for (int y = area.from.y; y < area.to.y; ++y)
        std::copy_n(&source.At(area.from.x - corner.x, y - corner.y), area.to.x - area.from.x, &At(area.from.x, y));
}

void Bitmap::Blend(const Bitmap& source, glm::ivec2 corner, Color tint)
{
    const Overlap area(size, corner, source.size);
    const Pixel factor = Pixel::From(tint);
    for (int y = area.from.y; y < area.to.y; ++y) {
        for (int x = area.from.x; x < area.to.x; ++x) {
            const Pixel over = source.At(x - corner.x, y - corner.y);
            const int overShare = Scale(over.a, factor.a);
            // Besides saving work, this keeps alpha above 0 for the division in `mix`.
            if (overShare == 0)
                continue;
            Pixel& under = At(x, y);
            // The lower pixel gets its own alpha, reduced by what the upper one covers. White at
            // alpha 128 over opaque black has shares of 128 and 127, which makes an opaque grey of
            // 128.
            const int underShare = Scale(under.a, 255 - overShare);
            const int alpha = overShare + underShare;
            const auto mix = [&](int top, int bottom) {
                return static_cast<uint8_t>((top * overShare + bottom * underShare + alpha / 2) / alpha);
            };
            under = {mix(Scale(over.r, factor.r), under.r), mix(Scale(over.g, factor.g), under.g),
                     mix(Scale(over.b, factor.b), under.b), static_cast<uint8_t>(alpha)};
        }
    }
}

Bitmap Bitmap::Cropped(glm::ivec2 corner, glm::ivec2 extent) const
{
    Bitmap part(extent);
    // The negated corner moves that point of the source to the origin. Where the rectangle reaches
    // outside the source, the result stays transparent.
    part.Blit(*this, -corner);
    return part;
}

Bitmap Bitmap::Resized(glm::ivec2 newSize) const
{
    Bitmap result(newSize);
    if (IsEmpty() || result.IsEmpty())
        return result;

    // Colours are weighted by their alpha, so that transparent pixels leave no dark fringe.
    std::vector<glm::vec4> values;
    values.reserve(pixels.size());
    // The factor turns bytes into fractions and applies alpha in one go: red 255 at alpha 128
    // gives about 0.5 for both.
    for (const Pixel pixel : pixels)
        values.push_back(glm::vec4(pixel.r, pixel.g, pixel.b, 255) * (pixel.a / (255.0f * 255.0f)));
    values = ResampleAndTranspose(values, size, newSize.x);
    // The first pass left the picture on its side, so its size is given swapped. The second pass
    // turns it upright again.
    values = ResampleAndTranspose(values, {size.y, newSize.x}, newSize.y);
    // Divides the alpha back out. Pixels with none are skipped, which avoids dividing by zero and
    // leaves them transparent.
    for (size_t i = 0; i < values.size(); ++i)
        if (const glm::vec4 v = values[i]; v.a > 0)
            result.pixels[i] = Pixel::From({v.r / v.a, v.g / v.a, v.b / v.a, v.a});
    return result;
}

void Bitmap::FlipVertically()
{
    if (IsEmpty())
        return;
    // With an odd height the middle row stays where it is.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(&At(0, y), &At(0, y) + size.x, &At(0, size.y - 1 - y));
}

} // namespace luminars::gfx
