/*
 * Set parses the text into characters whose advances are shares of the text size. Measure and Fit
 * divide the room by a size before breaking lines, so trying a smaller size needs no new parsing.
 * Fit picks the size and hands the lines to Place, which makes the glyphs and their bounds. Call
 * Set first; Measure and PenBefore then work without Fit, but the glyphs are up to date only after
 * it. RenderText runs the whole course and blends the glyphs into a bitmap.
 */
#include "engine/ui/text_layout.h"

#include "engine/base/text.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace luminars::ui {
namespace {

constexpr float legibleSize = 26;
constexpr float smallTextFloor = 0.7f;
constexpr float shrinkStep = 0.96f;
constexpr float subScale = 0.6f;
constexpr float subDrop = 0.1f;
// An icon in a line, against the height of the capitals.
constexpr float inlineIconScale = 1.35f;
// The heading face is drawn tighter than reads well on a screen.
constexpr float headingTracking = 0.018f;
// Rounding must not make text miss the very room that it asked for.
constexpr float slack = 0.05f;
// Counted from the opening bracket to the closing one. Anything longer is shown as text.
constexpr size_t longestTag = 48;

std::optional<Color> ParseColor(std::string_view text)
{
    static const std::map<std::string_view, uint32_t> named{
        {"white", 0xFFFFFF}, {"black", 0x000000},  {"grey", 0xA9B8DE},   {"red", 0xFF5468},   {"green", 0xB6F23C},
        {"blue", 0x3FB9FF},  {"yellow", 0xFFC53D}, {"orange", 0xFF9438}, {"purple", 0xB48CFF}};
    if (const auto found = named.find(text); found != named.end())
        return Color::Rgb(found->second);

    // The length is checked before the first character is read, which covers an empty text.
    // Parsing must reach the very end, so a digit that is not hexadecimal makes the whole colour
    // invalid.
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        return std::nullopt;
    // With nine characters the last two digits are the alpha: #FF000080 is red at 128 / 255, about
    // half.
    return text.size() == 7 ? Color::Rgb(value) : Color::Rgb(value >> 8, (value & 0xFF) / 255.0f);
}

// The tags that are open at one point of a rich text.
struct OpenTags {
    // Counts rather than flags, so nested tags close one at a time. A closing tag too many leaves
    // them at zero.
    int bold = 0;
    int sub = 0;
    std::vector<Color> colors;

    // False if it is no tag of ours.
    bool Apply(std::string_view tag)
    {
        constexpr std::string_view colorTag = "color=";
        if (tag == "b" || tag == "/b") {
            bold = std::max(0, bold + (tag == "b" ? 1 : -1));
        } else if (tag == "sub" || tag == "/sub") {
            sub = std::max(0, sub + (tag == "sub" ? 1 : -1));
        } else if (tag == "/color") {
            if (!colors.empty())
                colors.pop_back();
        } else if (const auto color = tag.starts_with(colorTag)
                                          ? ParseColor(ReplaceAll(tag.substr(colorTag.size()), "\"", ""))
                                          : std::nullopt) {
            colors.push_back(*color);
        } else {
            return false;
        }
        return true;
    }

    std::optional<Color> TopColor() const { return colors.empty() ? std::nullopt : std::optional(colors.back()); }
};

} // namespace

void TextLayout::Set(std::string_view text, const TextStyle& newStyle, Markup markup)
{
    constexpr std::string_view iconTag = "icon=";
    style = newStyle;
    characters.clear();

    const std::u32string source = DecodeUtf8(text);
    std::u32string visible;
    OpenTags tags;
    for (size_t i = 0; i < source.size(); ++i) {
        const size_t close = markup == Markup::Rich && source[i] == '<' ? source.find('>', i) : source.npos;
        if (close != source.npos && close - i <= longestTag) {
            const std::string tag = EncodeUtf8(source.substr(i + 1, close - i - 1));
            const auto icon = tag.starts_with(iconTag) ? Fonts::FindIcon(tag.substr(iconTag.size())) : std::nullopt;
            if (icon) {
                const float capHeight = Fonts::CapHeight(style.face);
                // The icon is taller than the capitals, and half of the extra goes below the
                // baseline. With capitals of 0.7 it has a scale of 0.945 and a drop of about 0.12.
                Append(*icon, capHeight * inlineIconScale, capHeight * (inlineIconScale - 1) / 2, tags.TopColor());
            }
            // A tag that is not known falls through, and its opening bracket is added like any
            // other character. The rest of it follows in later rounds.
            if (icon || tags.Apply(tag)) {
                i = close;
                continue;
            }
        }

        const char32_t code = source[i] < ' ' && source[i] != '\n' ? U' ' : source[i];
        // Bold changes the body face alone; text in another face keeps it.
        const Face face = tags.bold > 0 && style.face == Face::Body ? Face::Bold : style.face;
        visible += code;
        // A newline is stored without an advance, as a mark for BreakLines.
        if (code == '\n')
            characters.push_back({.glyph = {face, code}});
        else
            Append(Fonts::Find(face, code), tags.sub > 0 ? subScale : 1, tags.sub > 0 ? subDrop : 0, tags.TopColor());
    }
    shown = EncodeUtf8(visible);
}

void TextLayout::Append(Glyph glyph, float scale, float drop, std::optional<Color> color)
{
    const float tracking = style.face == Face::Heading ? headingTracking : 0;
    // Kerning and tracking widen the character before, so each advance reaches right to the next
    // pen position and the last character has no tracking after it. Nothing is kerned across a
    // newline.
    if (!characters.empty() && characters.back().glyph.code != '\n')
        characters.back().advance += (Fonts::Kerning(characters.back().glyph, glyph) + tracking) * scale;
    characters.push_back({glyph, scale, drop, Fonts::Advance(glyph) * scale, color});
}

float TextLayout::LineHeight() const
{
    return style.face == Face::Heading ? 1 : 1.3f;
}

std::vector<TextLayout::Line> TextLayout::BreakLines(float width, bool breaksWords) const
{
    std::vector<Line> lines;
    Line line;
    // The line as it was at its last space.
    Line wholeWords;
    for (int i = 0; i < Count(characters); ++i) {
        const Character& character = characters[i];
        // Stays negative while the character belongs on the current line. Otherwise it is the
        // index at which the next line begins.
        int nextLine = -1;
        if (character.glyph.code == '\n') {
            nextLine = i + 1;
        } else if (character.glyph.code == ' ') {
            // Saved before the space is added, so a line broken here does not count it. A space
            // never causes a break itself.
            wholeWords = line;
        } else if (style.wraps && line.width + character.advance > width && line.end > line.begin) {
            // A snapshot from an earlier line ends before this one begins, and is ignored. At
            // width 5 with advances of 1, "aaa bbb" overflows at its last letter, goes back to
            // "aaa" and starts the next line at index 4.
            if (wholeWords.end > line.begin) {
                line = wholeWords;
                nextLine = line.end + 1;
            } else if (breaksWords) {
                // Without breaksWords the word runs over the width, which tells Fit to try a
                // smaller size.
                nextLine = i;
            }
        }

        if (nextLine < 0) {
            line.end = i + 1;
            line.width += character.advance;
        } else {
            lines.push_back(line);
            line = {nextLine, nextLine};
            // Goes back to the start of the new line, since the characters after the break have to
            // be measured again.
            i = nextLine - 1;
        }
    }
    // Even an empty text gives one line, so the searches for the widest line always have something
    // to look at.
    lines.push_back(line);
    return lines;
}

int TextLayout::LinesThatFit(float height) const
{
    // The first line needs little more than its capitals, and each further one a full line height.
    // With capitals of 0.7 and a line height of 1.3, a room of 2.1 takes one line and 2.2 takes
    // two. A very low room can give zero or less, which Fit makes up for.
    const int lines = FloorToInt((height - Fonts::CapHeight(style.face)) / LineHeight() - 0.1f) + 1;
    return style.maxLines > 0 ? std::min(lines, style.maxLines) : lines;
}

Vec2 TextLayout::Measure(float width) const
{
    const std::vector<Line> lines = BreakLines((width + slack) / style.size, true);
    const int count = style.maxLines > 0 ? std::min(Count(lines), style.maxLines) : Count(lines);
    return Vec2(std::ranges::max(lines, {}, &Line::width).width, count * LineHeight()) * style.size;
}

void TextLayout::Fit(Vec2 box)
{
    const float usualFloor = style.size > legibleSize ? legibleSize : style.size * smallTextFloor;
    // Size 40 may shrink to 26, and size 20 to 14. A minimum above the style's own size is lowered
    // to it.
    const float minSize = std::min(style.size, style.minSize > 0 ? style.minSize : usualFloor);
    // The size lands exactly on the minimum, which ends the loop: from 40, the eleventh step would
    // give 25.5 and is raised to 26.
    for (fittedSize = style.size;; fittedSize = std::max(minSize, fittedSize * shrinkStep)) {
        const bool isSmallest = fittedSize <= minSize;
        const Vec2 room = (box + slack) / fittedSize;
        // Words are broken only at the smallest size, when shrinking can help no more.
        std::vector<Line> lines = BreakLines(room.x, isSmallest);
        const int roomForLines = LinesThatFit(room.y);
        const bool fits = Count(lines) <= roomForLines && std::ranges::max(lines, {}, &Line::width).width <= room.x;
        if (!fits && !isSmallest)
            continue;

        isCutShort = !fits && !characters.empty();
        // One line is kept even where the box is too low for it.
        lines.resize(Clamp(roomForLines, 1, Count(lines)));
        Place(lines, box);
        return;
    }
}

void TextLayout::Place(const std::vector<Line>& lines, Vec2 box)
{
    const Glyph ellipsis = Fonts::Find(style.face, U'…');
    const float ellipsisWidth = Fonts::Advance(ellipsis) * fittedSize;
    const float lineHeight = LineHeight() * fittedSize;
    const float capHeight = Fonts::CapHeight(style.face) * fittedSize;
    // Capitals are centred on their line, which is what looks level on a button.
    float baseline = (box.y - Count(lines) * lineHeight) * LeadingShare(style.alignDown) + (lineHeight + capHeight) / 2;

    glyphs.clear();
    // The bounds run from the top of the first line's capitals to the last baseline, so descenders
    // hang out below.
    Vec2 min(unbounded, baseline - capHeight), max(-unbounded);
    for (const Line& line : lines) {
        float width = line.width * fittedSize;
        int end = line.end;
        // Cuts a line that is still too wide, and also the last line kept when text remains after
        // it, even if that line has room to spare.
        const bool isCut = width > box.x + 2 * slack || (&line == &lines.back() && end < Count(characters));
        if (isCut) {
            // Makes room for the ellipsis first. In a box of 100, a line of 110 with an ellipsis
            // of 10 needs 120, so three characters of 8 go and 96 is left.
            for (width += ellipsisWidth; end > line.begin && width > box.x;)
                width -= characters[--end].advance * fittedSize;
        }

        float x = (box.x - width) * LeadingShare(style.align);
        min.x = std::min(min.x, x);
        max = glm::max(max, Vec2(x + width, baseline));
        for (int i = line.begin; i < end; ++i) {
            const Character& character = characters[i];
            if (character.glyph.code != ' ') {
                glyphs.push_back({character.glyph, Vec2(x, baseline + character.drop * fittedSize),
                                  character.scale * fittedSize, character.color});
            }
            x += character.advance * fittedSize;
        }
        if (isCut)
            glyphs.push_back({ellipsis, Vec2(x, baseline), fittedSize});
        baseline += lineHeight;
    }
    ink = Rect::Between(min, max);
}

float TextLayout::PenBefore(int index) const
{
    // An index past the end gives the width of the whole text.
    float pen = 0;
    for (int i = 0; i < std::min(index, Count(characters)); ++i)
        pen += characters[i].advance;
    return pen * style.size;
}

gfx::Bitmap RenderText(std::string_view text, const TextStyle& style, glm::ivec2 size, Markup markup)
{
    TextLayout layout;
    layout.Set(text, style, markup);
    layout.Fit(size);

    gfx::Bitmap picture(size, style.color.WithAlpha(0));
    for (const PlacedGlyph& placed : layout.Glyphs()) {
        const GlyphMask mask = Fonts::Rasterise(placed.glyph, placed.size, 1).front();
        gfx::Bitmap shape(mask.size);
        // The shape is white with the coverage as its alpha; the colour comes in when it is
        // blended.
        std::ranges::transform(mask.coverage, shape.Pixels().begin(), [](uint8_t coverage) {
            return gfx::Pixel{255, 255, 255, coverage};
        });
        picture.Blend(shape, glm::ivec2(glm::round(placed.pen)) + mask.offset, placed.color.value_or(style.color));
    }
    return picture;
}

} // namespace luminars::ui
