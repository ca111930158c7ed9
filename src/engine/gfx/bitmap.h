#pragma once

#include "engine/base/color.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace luminars::gfx {

// One pixel with straight (not premultiplied) alpha.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

// A picture in main memory, with (0, 0) at the top left. It needs no GL context.
class Bitmap {
public:
    Bitmap() = default;
    // Fully transparent.
    explicit Bitmap(glm::ivec2 size);
    Bitmap(glm::ivec2 size, Color fill);

    // Asks `paint` for the colour at the centre of every pixel, given as a fraction of the width and height.
    static Bitmap Generate(glm::ivec2 size, const std::function<Color(glm::vec2 uv)>& paint);
    // Rasterises an SVG document as large as fits in `size` without changing its shape. A zero side is unlimited, and
    // with both zero the document's own size is used. Nothing if the text is not SVG.
    static std::optional<Bitmap> FromSvg(std::string_view svg, glm::ivec2 size = {0, 0});
    static std::optional<Bitmap> ReadPng(const std::filesystem::path& path);
    [[nodiscard]] bool WritePng(const std::filesystem::path& path) const;

    glm::ivec2 Size() const { return size; }
    int Width() const { return size.x; }
    int Height() const { return size.y; }
    bool IsEmpty() const { return pixels.empty(); }
    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }
    // Row after row, from the top.
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }

    // These three clip to the picture. Fill and Blit replace pixels; Blend paints over them.
    void Fill(glm::ivec2 corner, glm::ivec2 extent, Color color);
    void Blit(const Bitmap& source, glm::ivec2 corner);
    void Blend(const Bitmap& source, glm::ivec2 corner, Color tint = {1, 1, 1, 1});

    Bitmap Cropped(glm::ivec2 corner, glm::ivec2 extent) const;
    // Averages when shrinking and interpolates when growing.
    Bitmap Resized(glm::ivec2 newSize) const;
    void FlipVertically();

    bool operator==(const Bitmap&) const = default;

private:
    glm::ivec2 size{0, 0};
    std::vector<Pixel> pixels;
};

} // namespace luminars::gfx
