/*
 * Paints two interface effects, turning rays with drifting glints and a burst of confetti, from
 * timers and fixed random seeds. Update moves the timers on by a clock step, and Paint derives the
 * picture from them without changing a member. Each Paint seeds its generator afresh, so the
 * number and order of the draws must not vary between frames, or the pieces would jump about.
 */
#include "art/ground/celebrations.h"

#include "art/ground/stadium_pictures.h"
#include "art/theme.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/ui/painter.h"

// Every spark and scrap of paper is worked out from the time alone, so there is nothing to keep between frames.

namespace luminars::art {
namespace {

constexpr float flareSeconds = 0.9f;
constexpr float confettiSeconds = 4;
constexpr float rayDegreesPerSecond = 9;

Vec2 Heading(float radians)
{
    return {std::cos(radians), std::sin(radians)};
}

// The rays and the glow are one picture, so that they cover the screen only once.
const gfx::TexturePtr& RaysTexture()
{
    static constexpr glm::ivec2 size{384, 384};
    static const gfx::TexturePtr texture = gfx::Texture::Painted(size, [] {
        return gfx::Bitmap::Generate(size, [](Vec2 uv) {
            const Vec2 from = uv * 2.0f - 1.0f;
            const float fade = Clamp01(1 - glm::length(from));
            const float angle = std::atan2(from.y, from.x);
            // Fourteen rays to the turn, with flat bright middles because the doubled sine is
            // clamped. The slower sine dims them unevenly, down to 0.4. Both multiply the angle by
            // a whole number, so no seam shows where atan2 jumps from pi to -pi.
            const float ray = Clamp01(std::sin(angle * 14) * 2 + 0.3f) * (0.7f + 0.3f * std::sin(angle * 7 + 1));
            return Color::White().WithAlpha(Clamp01(fade * fade * (0.3f + fade * 0.7f) + ray * fade * 0.42f));
        });
    });
    return texture;
}

void PaintCentred(ui::Painter& painter, const gfx::TexturePtr& texture, Vec2 centre, float radius, Color tint)
{
    painter.Picture({centre - radius, Vec2(2 * radius)}, texture, {.tint = tint});
}

void PaintGlint(ui::Painter& painter, Vec2 centre, float radius, Color color)
{
    // Four thin triangles make a star, each with a base 0.48 times as wide as its arm is long.
    for (const Vec2 arm : {Vec2(radius, 0), Vec2(0, radius), Vec2(-radius, 0), Vec2(0, -radius)}) {
        const Vec2 waist = Vec2(-arm.y, arm.x) * 0.24f;
        painter.Triangle(centre - waist, centre + arm, centre + waist, color);
    }
}

// Counts up while there is a time, and ends it at that length.
void Advance(std::optional<float>& time, float length)
{
    if (time && (*time += Clock::step) >= length)
        time.reset();
}

} // namespace

Radiance::Radiance(Color color) : Element("Radiance"), color(color)
{
    ignoresPointer = true;
}

void Radiance::Flare()
{
    flareTime = 0;
}

void Radiance::Update()
{
    time += Clock::step;
    Advance(flareTime, flareSeconds);
}

void Radiance::Paint(ui::Painter& painter)
{
    const Vec2 centre = Bounds().Center();
    // The centre doubles as half the size, which holds for bounds that start at (0, 0).
    const float radius = std::min(centre.x, centre.y);
    const Color pale = color.Lighter(0.65f);

    const ui::Painter::State upright = painter.state;
    const Vec2 turned = Heading(Radians(time * rayDegreesPerSecond));
    // Turns about the centre, which becomes the origin for the picture, at 9 degrees a second or
    // one turn in 40 seconds. The state is put back afterwards so that the glints do not turn
    // along.
    painter.state.transform = upright.transform * ui::Affine{turned, {-turned.y, turned.x}, centre};
    PaintCentred(painter, RaysTexture(), {0, 0}, radius * (0.97f + 0.03f * std::sin(time * 2)), color);
    painter.state = upright;

    // Any brighter, and they would be taken for part of the white text that they drift behind.
    constexpr float glintAlpha = 0.45f;
    RandomGenerator random(3);
    for (int i = 0; i < 26; ++i) {
        const Vec2 heading = Heading(random.Range(0.0f, 2 * pi));
        // Each glint starts at its own point of the way out and takes 1 / 0.22, about 4.5 seconds,
        // for the whole of it. Its size follows a sine that is zero at both ends, which hides the
        // jump back to the start.
        const float share = glm::fract(random.Value() + time * 0.22f);
        PaintGlint(painter, centre + heading * radius * Lerp(0.25f, 0.95f, share),
                   radius * random.Range(0.018f, 0.042f) * std::sin(pi * share), pale.WithAlpha(glintAlpha));
    }
    if (!flareTime)
        return;

    // `left` runs from 1 to 0, and its cube makes the ring shoot out and then slow down: halfway
    // through, `left` is 0.5 and the reach is already 0.875 of the radius.
    const float left = 1 - *flareTime / flareSeconds;
    const float reach = radius * (1 - left * left * left);
    PaintCentred(painter, GlareTexture(), centre, radius * 0.6f + reach, Color::White().WithAlpha(left * left));
    painter.Box({centre - reach, Vec2(2 * reach)},
                {.radius = reach, .outline = pale.WithAlpha(left * left), .outlineWidth = radius * 0.04f * left});
    for (int i = 0; i < 40; ++i) {
        const Vec2 tip = Heading(random.Range(0.0f, 2 * pi)) * reach * random.Range(0.55f, 1.3f);
        painter.Line(centre + tip * (1 - 0.3f * left), centre + tip, radius * 0.014f * left, pale.WithAlpha(left));
    }
}

ConfettiCannon::ConfettiCannon() : Element("ConfettiCannon")
{
    ignoresPointer = true;
}

void ConfettiCannon::Fire()
{
    time = 0;
}

void ConfettiCannon::Update()
{
    Advance(time, confettiSeconds);
}

void ConfettiCannon::Paint(ui::Painter& painter)
{
    using namespace theme::color;
    static constexpr Color colors[] = {gold, good, info, danger, rare, text};
    // The throw covers 1 - exp(-3.2), about 96% of its distance, in a piece's first second; from
    // then on the steady fall decides the path.
    constexpr float drag = 3.2f;
    if (!time)
        return;

    const Vec2 size = Bounds().size;
    // Solid until 3.2 seconds, then fading out: at 3.6 seconds the opacity is 0.5.
    const float opacity = 1 - InverseLerp(confettiSeconds - 0.8f, confettiSeconds, *time);
    RandomGenerator random(5);
    for (int i = 0; i < 170; ++i) {
        const float age = *time - random.Range(0.0f, 0.25f);
        const Vec2 throwTo{random.Range(0.02f, 0.58f), -random.Range(0.5f, 1.3f)};
        const float fall = random.Range(0.17f, 0.3f);
        const float flutter = random.Range(0.0f, 2 * pi) + age * random.Range(4.0f, 9.0f);
        // Pieces start up to a quarter of a second late. The skip must come after all of this
        // piece's draws, or the later pieces would get other numbers until this one had started.
        if (age < 0)
            continue;

        // In fractions of the element, from its left corner.
        Vec2 at = Vec2(0, 1) + throwTo * (1 - std::exp(-drag * age)) + Vec2(0.008f * std::sin(flutter / 2), fall * age);
        // Odd pieces fly from the left corner and even ones are mirrored to the right.
        at.x = i % 2 ? at.x : 1 - at.x;
        const Vec2 centre = at * size;
        const Vec2 along = Heading(flutter * 0.4f) * 14.0f;
        // The cosine narrows the paper to an edge and opens it again, as if it rolled over. Where
        // it is negative the back shows, in a darker shade.
        const Vec2 across = Vec2(-along.y, along.x) * 0.55f * std::cos(flutter);
        // Halving the index gives pieces 0 and 1, one from each corner, the same colour. With the
        // plain index each side would get only three of the six colours.
        const Color color = colors[i / 2 % Count(colors)].Darker(std::cos(flutter) < 0 ? 0.22f : 0).WithAlpha(opacity);
        painter.Triangle(centre - along - across, centre + along - across, centre + along + across, color);
        painter.Triangle(centre - along - across, centre + along + across, centre - along + across, color);
    }
}

} // namespace luminars::art
