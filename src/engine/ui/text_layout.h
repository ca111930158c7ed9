#pragma once

#include "engine/gfx/bitmap.h"
#include "engine/ui/style.h"

#include <string>
#include <vector>

namespace luminars::ui {

// Rich text knows <b>, <color=#RRGGBB>, <color="yellow">, <sub> and <icon=star>; any other tag is shown as it stands.
// Plain is for text that other people wrote.
enum class Markup { Rich, Plain };

struct PlacedGlyph {
    Glyph glyph;
    // On the baseline.
    Vec2 pen{};
    float size = 0;
    // Set by a tag. Otherwise the glyph has the colour of the whole text.
    std::optional<Color> color;
};

// Turns a text into glyphs that fit a box: it wraps, then shrinks, and as a last resort ends in an ellipsis.
class TextLayout {
public:
    void Set(std::string_view text, const TextStyle& style, Markup markup);

    // The room that the text takes at its full size, when it has this much width.
    Vec2 Measure(float width) const;
    void Fit(Vec2 box);

    // The text without its tags.
    const std::string& Shown() const { return shown; }
    // How far along a single line the character at this index starts, at the full size.
    float PenBefore(int index) const;

    // These tell the outcome of Fit.
    const std::vector<PlacedGlyph>& Glyphs() const { return glyphs; }
    const Rect& InkBounds() const { return ink; }
    float FittedSize() const { return fittedSize; }
    bool IsCutShort() const { return isCutShort; }

private:
    // Lengths are shares of the text size.
    struct Character {
        Glyph glyph;
        float scale = 1;
        float drop = 0;
        float advance = 0;
        std::optional<Color> color;
    };

    struct Line {
        int begin = 0;
        int end = 0;
        float width = 0;
    };

    void Append(Glyph glyph, float scale, float drop, std::optional<Color> color);
    std::vector<Line> BreakLines(float width, bool breaksWords) const;
    int LinesThatFit(float height) const;
    void Place(const std::vector<Line>& lines, Vec2 box);
    float LineHeight() const;

    TextStyle style;
    std::string shown;
    std::vector<Character> characters;
    std::vector<PlacedGlyph> glyphs;
    Rect ink;
    float fittedSize = 0;
    bool isCutShort = false;
};

// Text as a picture of exactly `size` pixels, for kits, boards and signs. The style's sizes are pixels here.
gfx::Bitmap RenderText(std::string_view text, const TextStyle& style, glm::ivec2 size, Markup markup = Markup::Plain);

} // namespace luminars::ui
