/*
 * Packs glyph masks into one single-channel texture and remembers where each one went. Find looks
 * a glyph up by size, phases, face and code, and on a miss rasterises it and passes each phase to
 * Add, which uploads it at the cursor. Space is given back only by Clear, which also ends the life
 * of the pointers that Find returned.
 */
#include "engine/ui/glyph_atlas.h"

#include "engine/gfx/gl.h"

#include <algorithm>

namespace luminars::ui {

GlyphAtlas::GlyphAtlas()
{
    gfx::RequireContext();
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, side, side);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    // Coverage in every channel reads as premultiplied white.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    Clear();
}

void GlyphAtlas::Clear()
{
    entries.clear();
    cursor = {0, 0};
    rowHeight = 0;
    // Must be the first mask added: behind its border the white patch covers texels 1 and 2 both
    // ways, so WhiteUv, at 2 / side, falls on its centre.
    Add({.size = {2, 2}, .coverage = {255, 255, 255, 255}});
}

const std::vector<GlyphAtlas::Entry>* GlyphAtlas::Find(Glyph glyph, float pixelSize, int phases)
{
    // The size is rounded just as Rasterise does it, so 13.2 and 13.3 pixels with 4 phases share
    // an entry. Phases and face have four bits each, so both must stay below 16.
    const uint64_t key = static_cast<uint64_t>(RoundToInt(pixelSize * phases)) << 40 |
                         static_cast<uint64_t>(phases) << 36 | static_cast<uint64_t>(glyph.face) << 32 | glyph.code;
    if (const auto found = entries.find(key); found != entries.end())
        return &found->second;

    // Stored only once every phase has found room, so a glyph that does not fit leaves no partial
    // entry behind.
    std::vector<Entry> added;
    for (const GlyphMask& mask : Fonts::Rasterise(glyph, pixelSize, phases)) {
        const auto entry = Add(mask);
        if (!entry)
            return nullptr;
        added.push_back(*entry);
    }
    return &(entries[key] = std::move(added));
}

std::optional<GlyphAtlas::Entry> GlyphAtlas::Add(const GlyphMask& mask)
{
    // A clear border keeps neighbours out when the glyph is drawn turned or scaled.
    const glm::ivec2 size = mask.size + 2;
    // Starts a new row below the tallest glyph of the current one.
    if (cursor.x + size.x > side) {
        cursor = {0, cursor.y + rowHeight};
        rowHeight = 0;
    }
    if (size.x > side || cursor.y + size.y > side)
        return std::nullopt;

    std::vector<uint8_t> pixels(size.x * size.y);
    for (int y = 0; y < mask.size.y; ++y)
        std::copy_n(mask.coverage.begin() + y * mask.size.x, mask.size.x, pixels.begin() + (y + 1) * size.x + 1);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are packed bytes of any width, while OpenGL by default expects each to start at a
    // multiple of four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, cursor.x, cursor.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE, pixels.data());

    // Quad and uv both reach half a pixel into the border, so edges fade out smoothly and texels
    // still match pixels. An 8 by 10 mask takes 10 by 12 texels and is drawn as 9 by 11.
    const Entry entry{{Vec2(mask.offset) - 0.5f, Vec2(mask.size) + 1.0f},
                      {(Vec2(cursor) + 0.5f) / Vec2(side), (Vec2(mask.size) + 1.0f) / Vec2(side)}};
    cursor.x += size.x;
    rowHeight = std::max(rowHeight, size.y);
    return entry;
}

} // namespace luminars::ui
