#pragma once

#include "engine/ui/fonts.h"
#include "engine/ui/geometry.h"

#include <unordered_map>

namespace luminars::ui {

// One texture that holds every glyph in use at the sizes it is drawn, and a white spot for plain shapes.
class GlyphAtlas {
public:
    struct Entry {
        // In pixels from the pen.
        Rect quad;
        Rect uv;
    };

    static constexpr int side = 2048;
    static Vec2 WhiteUv() { return Vec2(2.0f / side); }

    GlyphAtlas();

    unsigned TextureId() const { return texture; }

    // One entry for each phase; see Fonts::Rasterise. Null when the atlas is full.
    const std::vector<Entry>* Find(Glyph glyph, float pixelSize, int phases);
    void Clear();

private:
    std::optional<Entry> Add(const GlyphMask& mask);

    unsigned texture = 0;
    std::unordered_map<uint64_t, std::vector<Entry>> entries;
    // Glyphs are packed left to right in rows.
    glm::ivec2 cursor{0, 0};
    int rowHeight = 0;
};

} // namespace luminars::ui
