/*
 * Turns boxes, lines, pictures and text into quads in a batch, which is flushed when the painter
 * is destroyed. Boxes and pictures are first placed as a Patch, which maps fractions of a
 * rectangle to pixels and supplies the vertices; whole, partly filled or split, it then goes to
 * the batch. Triangles and glyphs add their quads directly. Painters share one device with a glyph
 * atlas and a stack of batches, so nested painters must end in the reverse order of their start.
 * Once pictures are being noted, the caller must paint again whenever DrawNotedPictures returns
 * true.
 */
#include "engine/ui/painter.h"

#include "engine/ui/glyph_atlas.h"
#include "engine/ui/text_layout.h"

#include <deque>

namespace luminars::ui {
namespace {

using Shader = QuadBatch::Shader;

// Over this many pixels, a box's inside is worth a draw call with a cheaper shader.
constexpr float largeArea = 9000;
// Text under this many pixels is placed to a third of a pixel.
constexpr float smallText = 44;
constexpr int smallTextPhases = 3;
// Larger glyphs are magnified, or a few would fill the atlas.
constexpr float largestGlyph = 420;
constexpr float shadowShare = 0.045f;

// The share of a rectangle that a straight fill shows.
Rect FilledPart(Fill fill)
{
    // Turning fills come here only when full, where either axis gives the whole rectangle. A
    // quarter from the right gives x from 0.75 to 1.
    const int axis = fill.mode == FillMode::FromLeft || fill.mode == FillMode::FromRight ? 0 : 1;
    Rect part{{0, 0}, {1, 1}};
    part.size[axis] = fill.amount;
    if (fill.mode == FillMode::FromRight || fill.mode == FillMode::FromBottom)
        part.position[axis] = 1 - fill.amount;
    return part;
}

// Where a ray from the middle of a unit square leaves it, a share of a turn from twelve o'clock.
Vec2 RimPoint(float turn, bool isClockwise)
{
    const Vec2 direction(std::sin(turn * 2 * pi) * (isClockwise ? 1 : -1), -std::cos(turn * 2 * pi));
    // Dividing by the larger component puts the point on the square instead of a circle. An eighth
    // of a turn clockwise gives (1, 0), the top right corner.
    return 0.5f + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

gfx::Pixel Mix(gfx::Pixel from, gfx::Pixel to, float share)
{
    // Bled corners have fractions outside 0 to 1, so the share is clamped to keep the result
    // within a byte.
    const auto mix = [t = Clamp01(share)](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(a + (b - a) * t + 0.5f);
    };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

} // namespace

struct Painter::Device {
    // Making a picture may itself paint, on another surface, so each painter that is at work has a batch.
    QuadBatch& TakeBatch()
    {
        return batchesInUse++ < batches.size() ? batches[batchesInUse - 1] : batches.emplace_back();
    }

    // A deque, because painters hold references to their batches, and adding one at the end leaves
    // those valid.
    std::deque<QuadBatch> batches;
    size_t batchesInUse = 0;
    GlyphAtlas atlas;
};

// A rectangle made ready for quads. Its size, radius, outline and softness are in pixels, its
// colours are premultiplied, and its positions are given as fractions, so however it is cut up,
// the gradient and the rim run on across the pieces.
struct Painter::Patch {
    // From fractions of the rectangle to pixels.
    Affine toPixels;
    Vec2 size{};
    // With no size, this gives every corner the same white texel, so plain shapes can use the
    // atlas's texture as text does.
    Rect uv{GlyphAtlas::WhiteUv(), {0, 0}};
    gfx::Pixel from, to, outline;
    int gradientAxis = 1;
    float radius = 0;
    float outlineWidth = 0;
    float softness = 1;
    // How far the quads reach past the rectangle, in fractions, to make room for a smooth edge.
    Vec2 bleed{};

    QuadBatch::Vertex At(Vec2 fraction) const
    {
        // The four numbers are the place measured from the middle, and the half size less the
        // radius. For 100 by 40 pixels with a radius of 10, the bottom right corner gets (50, 20)
        // and (40, 10).
        return {toPixels.Apply(fraction),
                uv.At(fraction),
                Mix(from, to, fraction[gradientAxis]),
                outline,
                Vec4((fraction - 0.5f) * size, size / 2.0f - radius),
                Vec3(radius, outlineWidth, 1 / softness)};
    }

    // Pushes a point away from the middle: 0 becomes -bleed, 1 becomes 1 + bleed, and 0.5 stays.
    Vec2 Bled(Vec2 fraction) const { return fraction + (fraction * 2.0f - 1.0f) * bleed; }
};

// It lives as long as the GL context, which is as long as the process.
Painter::Device& Painter::GetDevice()
{
    static Device& device = *new Device;
    return device;
}

Painter::Painter(glm::ivec2 surfaceSize)
    : state{.clip = {{0, 0}, surfaceSize}}, device(GetDevice()), batch(device.TakeBatch())
{
    batch.Begin(surfaceSize);
}

Painter::~Painter()
{
    // The batch must be emptied before it is given back, since the next painter to start will take
    // it.
    batch.Flush();
    --device.batchesInUse;
}

// Any translation will do, but no rotation, skew or scale besides the resting one. Only then are
// edges and glyphs snapped to whole pixels.
bool Painter::IsAtRest() const
{
    const Affine& transform = state.transform;
    return transform.xAxis.y == 0 && transform.yAxis.x == 0 &&
           std::abs(transform.xAxis.x - state.restingScale) < 1e-4f &&
           std::abs(transform.yAxis.y - state.restingScale) < 1e-4f;
}

float Painter::RasterScale() const
{
    const Vec2 scale = state.transform.Scale();
    const float tweened = std::max(scale.x, scale.y) / state.restingScale;
    // While the scale is animated, text is rasterised at one, two or four times the resting scale,
    // so that each frame does not ask the atlas for a new size. At a resting scale of 1.5 shown at
    // 3, the ratio is 2 and the result is 3.
    return state.restingScale * (tweened > 2.6f ? 4 : tweened > 1.3f ? 2 : 1);
}

gfx::Pixel Painter::Premultiplied(Color color) const
{
    const float alpha = Clamp01(color.a * state.alpha);
    const auto channel = [&](float value) { return static_cast<uint8_t>(Clamp01(value) * alpha * 255 + 0.5f); };
    // The alpha is already multiplied into each channel, so passing 1 yields the alpha itself.
    // Pure red at half alpha becomes (128, 0, 0, 128).
    return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}

Painter::Patch Painter::Place(const Rect& rect) const
{
    Patch patch;
    if (IsAtRest()) {
        // Edges on whole pixels are sharp.
        const Vec2 min = glm::round(state.transform.Apply(rect.position));
        // Both ends are rounded, not the length, so rectangles that share an edge still meet. From
        // 10.4 to 20.6 becomes 10 to 21. At least one pixel remains, so thin lines do not vanish.
        patch.size = glm::max(glm::round(state.transform.Apply(rect.End())) - min, 1.0f);
        patch.toPixels = {{patch.size.x, 0}, {0, patch.size.y}, min};
    } else {
        patch.toPixels = state.transform * Affine{{rect.size.x, 0}, {0, rect.size.y}, rect.position};
        patch.size = glm::max(patch.toPixels.Scale(), 0.01f);
        // One pixel of room on each side, as an edge that is not snapped must be smoothed.
        patch.bleed = 1.0f / patch.size;
    }
    return patch;
}

void Painter::AddPart(const Patch& patch, const Rect& part, Shader shader, unsigned texture)
{
    if (!part.IsEmpty()) {
        batch.Add({patch.At(part.position), patch.At(part.At({1, 0})), patch.At(part.End()), patch.At(part.At({0, 1}))},
                  shader, texture, state.clip);
    }
}

void Painter::AddFilled(const Patch& patch, Fill fill, Shader shader, unsigned texture)
{
    fill.amount = Clamp01(fill.amount);
    if (fill.amount == 1 || (fill.mode != FillMode::Clockwise && fill.mode != FillMode::Anticlockwise)) {
        const Rect part = FilledPart(fill);
        if (!part.IsEmpty())
            AddPart(patch, Rect::Between(patch.Bled(part.position), patch.Bled(part.End())), shader, texture);
        return;
    }

    // A quad for each quarter turn: the middle, the start of the quarter, its corner and its end.
    const auto rim = [&](float turn) {
        return patch.At(patch.Bled(RimPoint(std::min(turn, fill.amount), fill.mode == FillMode::Clockwise)));
    };
    // Turns beyond the amount are held at it, which flattens the last quad. For 0.3, the second
    // quad starts at 0.25, and its corner and end both lie at 0.3.
    for (float turn = 0; turn < fill.amount; turn += 0.25f) {
        batch.Add({patch.At({0.5f, 0.5f}), rim(turn), rim(turn + 0.125f), rim(turn + 0.25f)}, shader, texture,
                  state.clip);
    }
}

void Painter::Shape(const Rect& rect, const BoxStyle& style, Fill fill)
{
    Patch patch = Place(rect);
    patch.from = Premultiplied(style.color);
    patch.to = Premultiplied(style.gradient.value_or(style.color));
    patch.outline = Premultiplied(style.outline);
    const bool hasFill = patch.from.a > 0 || patch.to.a > 0;
    if (rect.IsEmpty() || (!hasFill && patch.outline.a == 0))
        return;

    const Vec2 scales = state.transform.Scale();
    const float scale = std::min(scales.x, scales.y);
    patch.gradientAxis = style.isGradientAcross ? 0 : 1;
    // The limit of half the shorter side turns any larger radius into round ends, which Line
    // relies on.
    patch.radius = std::min(style.radius * scale, std::min(patch.size.x, patch.size.y) / 2);
    // Whole pixels, and at least one, so a thin outline survives a small scale.
    patch.outlineWidth = style.outlineWidth > 0 ? std::max(1.0f, std::round(style.outlineWidth * scale)) : 0;
    patch.softness = std::max(1.0f, style.softness * scale);

    // Only the rim needs the dear shader. The bands above and below the inside hold the corners.
    const bool isPlain = patch.radius == 0 && patch.outlineWidth == 0 && patch.softness == 1 && IsAtRest();
    // A plain box has no rim, so its inside is the whole rectangle and the bands below come out
    // empty.
    const float side = isPlain ? 0 : std::ceil(patch.outlineWidth + patch.softness);
    // For 200 by 100 pixels with a radius of 12, an outline of 2 and a softness of 1, the rim is 3
    // pixels at the sides and 12 above and below. The inside is then 194 by 76, or 14744 pixels,
    // enough to be drawn apart.
    const Vec2 rim = Vec2(side, std::max(side, std::ceil(patch.radius))) / patch.size;
    const Rect inside = Rect::Between(rim, 1.0f - rim);
    const unsigned white = device.atlas.TextureId();
    if (fill.amount < 1 || inside.size.x * inside.size.y * patch.size.x * patch.size.y < largeArea) {
        AddFilled(patch, fill, Shader::Shaped, white);
        return;
    }

    if (hasFill)
        AddPart(patch, inside, patch.from.a == 255 && patch.to.a == 255 ? Shader::Opaque : Shader::Flat, 0);
    const Vec2 min = patch.Bled({0, 0}), max = patch.Bled({1, 1}), end = inside.End();
    // The upper and lower bands take the full width and the side ones only the height between, so
    // nothing is covered twice, which would show in a translucent colour.
    for (const Rect& band :
         {Rect::Between(min, {max.x, rim.y}), Rect::Between({min.x, end.y}, max),
          Rect::Between({min.x, rim.y}, {rim.x, end.y}), Rect::Between({end.x, rim.y}, {max.x, end.y})})
        AddPart(patch, band, Shader::Shaped, white);
}

void Painter::Box(const Rect& rect, const BoxStyle& style, Fill fill)
{
    if (rect.IsEmpty())
        return;
    // Of the shadow and the lip, only the bottom that shows is drawn.
    const auto drawUnder = [&](const Rect& area, Color color, float height) {
        // The strip reaches a radius and one unit higher than what shows, to fill in behind the
        // rounded corners of the box above it. With a height of 6, a radius of 12 and an area 60
        // high, it is 19/60 of the area.
        const float radius = std::min(style.radius, std::min(area.size.x, area.size.y) / 2);
        if (height > 0)
            Shape(area, {.color = color, .radius = radius},
                  {FillMode::FromBottom, (height + radius + 1) / area.size.y});
    };
    // The order matters: the lip covers the shadow, and the face covers the lip.
    drawUnder(rect.Moved({0, style.shadowDrop}), style.shadow, style.shadowDrop);
    drawUnder(rect, style.lip, style.lipHeight);
    Shape(rect.Inset({0, 0, 0, style.lipHeight}), style, fill);
}

void Painter::Line(Vec2 from, Vec2 to, float width, Color color)
{
    const float length = glm::distance(from, to);
    // A line without length gets a direction all the same, which avoids dividing by zero and
    // leaves a dot.
    const Vec2 along = length > 0 ? (to - from) / length : Vec2(1, 0);
    const Affine outer = state.transform;
    state.transform = outer * Affine{along, {-along.y, along.x}, from};
    // In the line's own axes, x runs along it. Half a width is added at each end for the round
    // caps, so a line of 100 with a width of 10 runs from -5 to 105.
    Shape({Vec2(-width / 2), {length + width, width}}, {.color = color, .radius = width}, {});
    state.transform = outer;
}

void Painter::Triangle(Vec2 a, Vec2 b, Vec2 c, Color color)
{
    const auto corner = [&](Vec2 point) {
        return QuadBatch::Vertex{.position = state.transform.Apply(point), .color = Premultiplied(color)};
    };
    // The batch takes quads, so the last corner is repeated and the second half has no area.
    batch.Add({corner(a), corner(b), corner(c), corner(c)}, Shader::Flat, 0, state.clip);
}

void Painter::Picture(const Rect& rect, const gfx::TexturePtr& texture, const PictureOptions& options)
{
    if (!texture || rect.IsEmpty())
        return;
    Patch patch = Place(rect);
    const unsigned id = batch.Hold(texture);
    // A picture that was rasterised for this size is copied pixel for pixel.
    const Vec2 texels = Vec2(texture->Size()) * options.uv.size;
    if (IsAtRest() && options.uv.size == Vec2(1) &&
        glm::all(glm::lessThanEqual(glm::abs(texels - patch.size), Vec2(1)))) {
        // Rounding the edges can leave the place a pixel larger or smaller than the picture. The
        // picture's own size wins, since stretching 100 texels over 101 pixels would blur them.
        patch.size = texels;
        patch.toPixels = {{texels.x, 0}, {0, texels.y}, patch.toPixels.origin};
    }
    patch.uv = options.uv;
    // Reaching past the rectangle would also read the texture outside the chosen part.
    patch.bleed = {0, 0};
    patch.from = Premultiplied(options.tint);
    patch.to = Premultiplied(options.gradient.value_or(options.tint));
    patch.radius = std::min(options.radius * state.transform.Scale().x, std::min(patch.size.x, patch.size.y) / 2);
    AddFilled(patch, options.fill, options.radius > 0 ? Shader::Shaped : Shader::Textured, id);
}

gfx::TexturePtr Painter::CataloguePicture(std::string_view name, glm::ivec2 pixels)
{
    return Pictures::GetTexture(name, pixels, notedPictures ? &*notedPictures : nullptr);
}

void Painter::StartNotingPictures()
{
    notedPictures.emplace();
}

bool Painter::DrawNotedPictures()
{
    // Noting ends here whatever the outcome, so the next call returns false unless noting is
    // started again.
    std::optional<Pictures::Wishlist> noted = std::exchange(notedPictures, std::nullopt);
    if (!noted || noted->IsEmpty())
        return false;
    noted->Fulfil();
    // The quads so far were painted without those pictures, and the caller is about to paint them
    // all again.
    batch.Discard();
    return true;
}

void Painter::Text(std::span<const PlacedGlyph> glyphs, Vec2 origin, Color color, Color shadow)
{
    const float rasterScale = RasterScale();
    // All the shadows go before all the glyphs, so that no shadow falls on a neighbouring letter.
    if (shadow.a > 0) {
        for (const PlacedGlyph& placed : glyphs) {
            AddGlyph(placed, origin + std::max(2.0f, placed.size * shadowShare), shadow.WithAlpha(shadow.a * color.a),
                     rasterScale);
        }
    }
    // A glyph with its own colour still takes the text's alpha, so it fades along with the rest.
    for (const PlacedGlyph& placed : glyphs)
        AddGlyph(placed, origin, placed.color ? placed.color->WithAlpha(placed.color->a * color.a) : color,
                 rasterScale);
}

void Painter::AddGlyph(const PlacedGlyph& placed, Vec2 origin, Color color, float rasterScale)
{
    const float wanted = placed.size * rasterScale;
    const int phases = wanted < smallText ? smallTextPhases : 1;
    // Small sizes are rounded to thirds of a pixel and others to whole ones, so that close sizes
    // share a mask: 14.5 becomes 14.67, and 50.4 becomes 50.
    const float pixelSize = std::max(1.0f, std::round(std::min(wanted, largestGlyph) * phases) / phases);
    const auto* entries = device.atlas.Find(placed.glyph, pixelSize, phases);
    if (!entries) {
        // The frame will be painted again, and what it has so far must not be drawn.
        if (notedPictures && !notedPictures->IsEmpty())
            return;
        // No picture has been noted at this point, so the frame may be drawn in parts. Noting must
        // stop, because what is flushed now could not be discarded later.
        notedPictures.reset();
        // The waiting quads point at places in the atlas, so they must be drawn before it is
        // cleared.
        batch.Flush();
        device.atlas.Clear();
        entries = device.atlas.Find(placed.glyph, pixelSize, phases);
        if (!entries)
            return;
    }

    // From the pixels of the mask to those of the surface.
    Affine toPixels = state.transform * Affine::Scaled(placed.size / pixelSize, origin + placed.pen);
    int phase = 0;
    if (IsAtRest() && wanted <= largestGlyph) {
        // The position is counted in phases and then split into a whole pixel and a phase. With
        // three phases, 10.4 is 31 steps, which gives pixel 10 and phase 1. The mask is then
        // copied at scale 1, which is why magnified glyphs are left out.
        const float steps = std::round(toPixels.origin.x * phases);
        toPixels = Affine::Scaled(1, {std::floor(steps / phases), std::round(toPixels.origin.y)});
        phase = Clamp(ToInt(steps - toPixels.origin.x * phases), 0, phases - 1);
    }

    const GlyphAtlas::Entry& entry = (*entries)[phase];
    const gfx::Pixel pixel = Premultiplied(color);
    const auto corner = [&](Vec2 at) {
        return QuadBatch::Vertex{toPixels.Apply(entry.quad.At(at)), entry.uv.At(at), pixel};
    };
    batch.Add({corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, Shader::Shaped,
              device.atlas.TextureId(), state.clip);
}

} // namespace luminars::ui
