/*
 * Opens the typefaces through SDL_ttf and answers for their glyphs: which face has a character,
 * how far it advances, how a pair is kerned and what its pixels look like. Each face has one
 * cached Font, and its lengths are measured once at a large size and kept as shares of the text
 * size. Rasterising takes another path: it renders at the wanted size times the number of phases,
 * then averages that down to one mask per phase. The caches are shared by all callers and have no
 * lock, so calls from several threads must not overlap.
 */
#include "engine/ui/fonts.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/maths.h"
#include "engine/base/reset.h"
#include "engine/base/text.h"

#include <SDL_ttf.h>
#include <array>
#include <charconv>
#include <glm/common.hpp>
#include <map>
#include <set>
#include <unordered_map>

namespace luminars::ui {
namespace {

struct FontFile {
    const char* path;
    const char* package;
};

// In the order of Face. The game does without the last one if it must.
constexpr std::array<FontFile, 5> fontFiles{{
    {"/usr/share/fonts/opentype/inter/Inter-SemiBold.otf", "fonts-inter"},
    {"/usr/share/fonts/opentype/inter/Inter-ExtraBold.otf", "fonts-inter"},
    {"/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf", "fonts-bebas-neue"},
    {"/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
     "fonts-material-design-icons-iconfont"},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", nullptr},
}};
constexpr const char* iconNamesPath = "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";

// The library gives whole pixels, so lengths are measured on text this large.
constexpr int measuringSize = 512;
// A larger change in a pair's width is a ligature, which we do not draw.
constexpr float maxKerning = 0.15f;

// Two handles to the same file: `measuring` stays at measuringSize, as every cached length is
// divided by that, while Render resizes `drawing` as it needs.
struct Font {
    TTF_Font* measuring = nullptr;
    TTF_Font* drawing = nullptr;
    int drawingSize = measuringSize;
    float capHeight = 1;
    // Nothing for a character that the font lacks.
    std::unordered_map<char32_t, std::optional<float>> advances;
    // The key holds the left code in the upper 32 bits and the right code in the lower, so AV and
    // VA are separate entries.
    std::unordered_map<uint64_t, float> kerning;
};

std::set<std::string, std::less<>> reportedIcons;
const ResetHook resetHook{[] { reportedIcons.clear(); }};

TTF_Font* Open(Face face)
{
    if (!TTF_WasInit())
        TTF_Init();
    TTF_Font* font = TTF_OpenFont(fontFiles[static_cast<int>(face)].path, measuringSize);
    // Without hinting, outlines are not fitted to the pixel grid, so lengths taken at 512 pixels
    // hold in proportion at other sizes.
    if (font)
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

// Fonts are opened on first use and stay open.
Font& GetFont(Face face)
{
    // Allocated and never deleted, so no destructor runs at exit and references from GetFont stay
    // valid.
    static auto& fonts = *new std::array<std::optional<Font>, fontFiles.size()>;
    std::optional<Font>& font = fonts[static_cast<int>(face)];
    if (!font) {
        // A font that fails to open is stored too, with null handles. It is not tried again, and
        // users of the handles must check them.
        font.emplace(Open(face), Open(face));
        int top = 0;
        // The top of an H, as a share of the text size. The icon face and a font that did not open
        // keep the default of 1.
        if (face != Face::Icons && font->measuring &&
            TTF_GlyphMetrics32(font->measuring, 'H', nullptr, nullptr, nullptr, &top, nullptr) == 0)
            font->capHeight = static_cast<float>(top) / measuringSize;
    }
    return *font;
}

// A missing character is cached as an empty optional, so the font is asked about each code only
// once.
std::optional<float> FindAdvance(Glyph glyph)
{
    Font& font = GetFont(glyph.face);
    const auto [entry, isNew] = font.advances.try_emplace(glyph.code);
    int advance = 0;
    if (isNew && font.measuring && TTF_GlyphIsProvided32(font.measuring, glyph.code) &&
        TTF_GlyphMetrics32(font.measuring, glyph.code, nullptr, nullptr, nullptr, nullptr, &advance) == 0)
        entry->second = static_cast<float>(advance) / measuringSize;
    return entry->second;
}

// The bars keep the pair's own overhangs out of the measurement.
float WidthBetweenBars(const Font& font, const std::u32string& text)
{
    int width = 0;
    TTF_SizeUTF8(font.measuring, EncodeUtf8(U'|' + text + U'|').c_str(), &width, nullptr);
    return static_cast<float>(width) / measuringSize;
}

// The lines that matter read:  "arrow_back": e5c4,
std::map<std::string, char32_t, std::less<>> ReadIconNames()
{
    std::map<std::string, char32_t, std::less<>> names;
    for (const std::string& line : Split(Files::Read(iconNamesPath).value_or(""), '\n')) {
        const size_t open = line.find('"');
        const size_t close = line.find("\": ");
        uint32_t code = 0;
        // Skips the three characters `": ` and reads hexadecimal digits up to the comma, so the
        // sample line gives arrow_back and 0xe5c4. Lines without a quoted name and a number are
        // passed over.
        if (open < close && close != line.npos &&
            std::from_chars(line.data() + close + 3, line.data() + line.size(), code, 16).ec == std::errc())
            names.emplace(line.substr(open + 1, close - open - 1), code);
    }
    return names;
}

GlyphMask Render(Glyph glyph, int pixelSize)
{
    Font& font = GetFont(glyph.face);
    if (!font.drawing)
        return {};
    if (font.drawingSize != pixelSize)
        TTF_SetFontSize(font.drawing, font.drawingSize = pixelSize);

    // `left` is negative when the glyph reaches left of the pen, and `top` is its height above the
    // baseline. Both are needed to find the pen within the surface.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font.drawing, glyph.code, &left, nullptr, nullptr, &top, nullptr);
    SDL_Surface* surface = TTF_RenderGlyph32_Shaded(font.drawing, glyph.code, {255, 255, 255, 255}, {0, 0, 0, 255});
    if (!surface)
        return {};

    // The surface is a whole line high, and grows to hold whatever reaches out of it.
    const glm::ivec2 pen(std::max(0, -left), std::max(TTF_FontAscent(font.drawing), top));
    const auto row = [&](int y) { return static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch; };
    // The box starts inside out, so the first covered pixel sets both corners. For a blank glyph
    // such as a space it stays so, and the size below is clamped to zero with no coverage.
    glm::ivec2 min(surface->w, surface->h), max(0, 0);
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (row(y)[x] != 0) {
                min = glm::min(min, {x, y});
                max = glm::max(max, {x + 1, y + 1});
            }
        }
    }

    GlyphMask mask{glm::max(max - min, 0), min - pen};
    for (int y = min.y; y < max.y; ++y)
        mask.coverage.insert(mask.coverage.end(), row(y) + min.x, row(y) + max.x);
    SDL_FreeSurface(surface);
    return mask;
}

// Averages blocks of `factor` by `factor` pixels, after moving the mask `shift` of them to the right.
GlyphMask Reduce(const GlyphMask& large, int factor, int shift)
{
    if (large.coverage.empty())
        return {};
    // With factor 4, shift 1 and a large offset of -6, start is -5, the reduced offset is
    // floor(-1.25) = -2 and lead is -5 + 8 = 3. Integer division would round to -1 instead and
    // make lead negative, which would index before the start of `sums`.
    const glm::ivec2 start = large.offset + glm::ivec2(shift, 0);
    GlyphMask mask{.offset = glm::floor(glm::vec2(start) / static_cast<float>(factor))};
    const glm::ivec2 lead = start - mask.offset * factor;
    // Rounds up so that a partly filled last block is kept: a lead of 3 and a width of 10 give (3
    // + 10 + 3) / 4 = 4 pixels.
    mask.size = (lead + large.size + factor - 1) / factor;

    std::vector<int> sums(mask.size.x * mask.size.y);
    for (int y = 0; y < large.size.y; ++y) {
        for (int x = 0; x < large.size.x; ++x)
            sums[(lead.y + y) / factor * mask.size.x + (lead.x + x) / factor] += large.coverage[y * large.size.x + x];
    }
    // Divides by the whole block even at the edges, where pixels outside the large mask count as
    // uncovered.
    for (const int sum : sums)
        mask.coverage.push_back(sum / (factor * factor));
    return mask;
}

} // namespace

Status Fonts::Check()
{
    for (const auto& [path, package] : fontFiles) {
        if (package && !Files::Exists(path))
            return Status::Failure(fmt::format("The font {} is missing. Install the package {}.", path, package));
    }
    return Status::Ok();
}

Glyph Fonts::Find(Face face, char32_t character)
{
    for (const Face candidate : {face, Face::Body, Face::Fallback}) {
        if (FindAdvance({candidate, character}))
            return {candidate, character};
    }
    // Reached only when none of the candidates has the character; the question mark itself is not
    // looked up.
    return {face, '?'};
}

std::optional<Glyph> Fonts::FindIcon(std::string_view name)
{
    // The names are read once, on the first call.
    static const auto names = ReadIconNames();
    if (const auto found = names.find(name); found != names.end())
        return Glyph{Face::Icons, found->second};
    if (reportedIcons.emplace(name).second)
        Log::Error("There is no icon named \"{}\"", name);
    return std::nullopt;
}

float Fonts::Advance(Glyph glyph)
{
    return FindAdvance(glyph).value_or(0);
}

float Fonts::Kerning(Glyph left, Glyph right)
{
    Font& font = GetFont(left.face);
    if (left.face != right.face || left.face == Face::Icons || !font.measuring)
        return 0;
    const auto [entry, isNew] = font.kerning.try_emplace(static_cast<uint64_t>(left.code) << 32 | right.code);
    if (isNew) {
        // What remains after taking off the bars and both advances is the kerning. A remainder of
        // -0.04 is kept, while -0.2 is taken for a ligature and stored as 0.
        const float kerning = WidthBetweenBars(font, {left.code, right.code}) - WidthBetweenBars(font, {}) -
                              Advance(left) - Advance(right);
        entry->second = std::abs(kerning) < maxKerning ? kerning : 0;
    }
    return entry->second;
}

float Fonts::CapHeight(Face face)
{
    return GetFont(face).capHeight;
}

std::vector<GlyphMask> Fonts::Rasterise(Glyph glyph, float pixelSize, int phases)
{
    // Text of 13.3 pixels with 4 phases is rendered at 53 pixels, and each mask is then reduced by
    // 4.
    GlyphMask large = Render(glyph, std::max(1, RoundToInt(pixelSize * phases)));
    if (phases == 1)
        return {std::move(large)};
    std::vector<GlyphMask> masks;
    for (int phase = 0; phase < phases; ++phase)
        masks.push_back(Reduce(large, phases, phase));
    return masks;
}

} // namespace luminars::ui
