/*
 * Describes the looks of particles and trails as plain settings; nothing is emitted or drawn here.
 * Each function returns a new style by value, so a caller may alter its copy without touching
 * other effects. Bursts suit single events, while styles with a rate keep emitting. The small
 * glowing effects share the one Spark texture, which is made on first use.
 */
#include "art/ground/effects.h"

#include "art/ground/ground_layout.h"
#include "art/ground/stadium_pictures.h"

namespace luminars::art::effect {
namespace {

constexpr Color gold = Color::Rgb(0xFFC53D);
constexpr Color whiteHot = Color::Rgb(0xFFF6D6);

// A dot with a solid core, which shows against a bright sky as well as a dark one.
const gfx::TexturePtr& Spark()
{
    // The limits are given from far to near, so the dot is solid up to 0.2 from the centre, half
    // clear at 0.34 and gone by 0.48, just inside the picture's edge at 0.5.
    static const gfx::TexturePtr texture = gfx::Texture::Make(gfx::Bitmap::Generate(
        {16, 16}, [](Vec2 uv) { return Color::White().WithAlpha(InverseLerp(0.48f, 0.2f, glm::length(uv - 0.5f))); }));
    return texture;
}

} // namespace

gfx::TrailStyle BallTrail()
{
    return {.seconds = 0.3f, .headWidth = 2 * ground::ballRadius, .headColor = Color::White().WithAlpha(0.65f)};
}

gfx::ParticleStyle Dust()
{
    // The area has no height, so the puff starts level with its origin.
    return {.burst = 10,
            .lifetime = {0.35f, 0.7f},
            .area = {0.1f, 0, 0.15f},
            .spreadDegrees = 70,
            .speed = {0.6f, 1.8f},
            .drag = 4,
            .size = {0.2f, 0.35f},
            .growth = 2.6f,
            .colors = {Color::Rgb(0xF3E6C4, 0.6f), Color::Rgb(0xC2A570, 0.6f)}};
}

gfx::ParticleStyle Splinters()
{
    // The direction points up and along +z, the way the ball is bowled, so the pieces fly on past
    // the wicket.
    return {.burst = 26,
            .lifetime = {0.3f, 0.7f},
            .area = {0.15f, 0.2f, 0},
            .direction = {0, 0.8f, 1},
            .spreadDegrees = 75,
            .speed = {2, 6},
            .gravity = 8,
            .drag = 1.5f,
            .size = {0.025f, 0.05f},
            .streak = 0.025f,
            .colors = {whiteHot, gold, Color::Rgb(0xFF5468)},
            .texture = Spark()};
}

gfx::ParticleStyle HitSparks(Color color, float strength)
{
    // Strength scales the count, the longest life and the top speed: 0 gives 9 sparks, 0.2 gives
    // 16 and 1 gives 44. It is expected to lie within 0 to 1. The colour is listed twice to
    // outweigh the white-hot one.
    return {.burst = RoundToInt(Lerp(9.0f, 44.0f, strength)),
            .lifetime = {0.18f, Lerp(0.3f, 0.6f, strength)},
            .speed = {3, Lerp(6.0f, 13.0f, strength)},
            .gravity = 4,
            .drag = 5,
            .size = {0.04f, 0.09f},
            .growth = 0.4f,
            .streak = 0.045f,
            .colors = {color, color, whiteHot},
            .texture = Spark()};
}

gfx::ParticleStyle HitFlash(Color color, float strength)
{
    // A single particle without speed, so the glare stays where the ball was hit. Additive
    // blending lets it only brighten what lies behind.
    return {.burst = 1,
            .lifetime = {0.22f},
            .speed = {0},
            .size = {Lerp(0.8f, 2.2f, strength)},
            .growth = 2,
            .colors = {color.Lighter(0.4f)},
            .texture = GlareTexture(),
            .blend = gfx::Blend::Additive};
}

gfx::ParticleStyle Flames(float radius)
{
    // At 220 a second and a mean life of 0.29 seconds, about 64 flames are alive at a time. The
    // end colour has no opacity, so they redden and fade instead of vanishing at full strength.
    return {.rate = 220,
            .lifetime = {0.18f, 0.4f},
            .area = Vec3(radius),
            .spreadDegrees = 50,
            .speed = {0.5f, 1.6f},
            .size = {0.3f, 0.55f},
            .growth = 0.3f,
            .colors = {gold, Color::Rgb(0xFFE98A), Color::Rgb(0xFF8A2B)},
            .endColor = Color::Rgb(0xE5301E, 0)};
}

gfx::ParticleStyle Glitter(Color color)
{
    return {.rate = 90,
            .lifetime = {0.3f, 0.6f},
            .area = Vec3(ground::ballRadius),
            .speed = {0.2f, 1.2f},
            .size = {0.08f, 0.17f},
            .growth = 0.2f,
            .colors = {color, Color::White()},
            .texture = Spark()};
}

gfx::TrailStyle Streak(Color head, Color tail)
{
    // The tail's own opacity is ignored and set to 0, so the streak fades out for any colour. The
    // head is 3.4 * 0.11 = 0.374 wide, against 0.22 for BallTrail.
    return {
        .seconds = 0.55f, .headWidth = 3.4f * ground::ballRadius, .headColor = head, .tailColor = tail.WithAlpha(0)};
}

gfx::ParticleStyle Fountain()
{
    // A spark shot straight up at 15 would need 15 / 12 = 1.25 seconds to reach its peak, more
    // than its longest life, so the fastest go out while still rising.
    return {.rate = 34,
            .lifetime = {0.6f, 1},
            .spreadDegrees = 7,
            .speed = {9, 15},
            .gravity = 12,
            .size = {0.3f, 0.5f},
            .streak = 0.07f,
            .colors = {gold, whiteHot},
            .texture = Spark()};
}

gfx::ParticleStyle Firework(Color color)
{
    // The narrow range of speeds keeps the sparks close together as one expanding shell, which the
    // drag then slows.
    return {.burst = 56,
            .lifetime = {0.9f, 1.5f},
            .speed = {17, 21},
            .gravity = 4,
            .drag = 2.6f,
            .size = {0.45f, 0.7f},
            .growth = 0.6f,
            .streak = 0.2f,
            .colors = {color, color, color.Lighter(0.7f)},
            .texture = Spark()};
}

} // namespace luminars::art::effect
