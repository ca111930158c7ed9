/*
 * Emits, moves and draws short-lived particles as quads that face the picture. Play and Stop only
 * set what is due, and LateUpdate does the work: it ages and moves the living, removes the
 * expired, then emits the burst and the steady stream. Emit fixes a particle's random values at
 * birth, while gravity, drag, growth and streak are read from the style as it lives, so changing
 * those affects particles already in the air.
 */
#include "engine/gfx/particles.h"

#include "engine/base/random.h"
#include "engine/gfx/draw_list.h"

namespace luminars::gfx {
namespace {

// A full system drops new particles rather than saving them for later, even from a burst.
constexpr int maxParticles = 1000;

float Draw(ParticleStyle::Range range)
{
    return Random::Cosmetic().Range(range.min, range.max);
}

// Any direction up to that far from +z, all equally likely.
Vec3 DirectionWithin(float degrees)
{
    // Equal slices of a sphere's height have equal area, so an even z gives even directions. For
    // 180 degrees z runs from -1 to 1, and for 90 from 0 to 1.
    const float z = Draw({std::cos(Radians(degrees)), 1});
    const float around = Draw({0, 2 * pi});
    const float aside = std::sqrt(std::max(0.0f, 1 - z * z));
    return {aside * std::cos(around), aside * std::sin(around), z};
}

} // namespace

void Particles::Play()
{
    isEmitting = true;
    pendingBurst = style.burst;
    // Otherwise the first stream particles would be spread from where the node was during an
    // earlier play.
    lastOrigin.reset();
}

void Particles::Stop()
{
    isEmitting = false;
    pendingBurst = 0;
}

void Particles::Clear()
{
    particles.clear();
}

void Particles::Submit(DrawList& list)
{
    const Material material{.texture = style.texture ? style.texture : Texture::SoftDot(),
                            .lit = false,
                            .blend = style.blend,
                            .doubleSided = true};
    const View& view = list.view;
    for (const Particle& particle : particles) {
        const float share = particle.age / particle.lifetime;
        const float radius = particle.size * Lerp(1.0f, style.growth, share) / 2;
        // The fade starts slowly: halfway through its life a particle still has 1 - 0.25 = 75% of
        // its alpha.
        const Color color = style.endColor ? Lerp(particle.color, *style.endColor, share)
                                           : particle.color.WithAlpha(particle.color.a * (1 - share * share));

        // Both are across the picture.
        Vec2 heading(std::cos(particle.angle), std::sin(particle.angle));
        // Only motion across the picture counts. At 10 units a second and a streak of 0.02 the
        // trail is 0.2 long, adding 0.1 at each end. A particle flying straight at the viewer
        // keeps the heading from its angle.
        const Vec2 streak =
            Vec2(glm::dot(particle.velocity, view.right), glm::dot(particle.velocity, view.up)) * style.streak;
        if (const Vec2 direction = Normalized(streak); direction != Vec2(0))
            heading = direction;
        list.AddQuad(material, particle.position,
                     (view.right * heading.x + view.up * heading.y) * (radius + glm::length(streak) / 2),
                     (view.up * heading.x - view.right * heading.y) * radius, color);
    }
}

void Particles::OnEnable()
{
    Renderer::OnEnable();
    if (playsOnEnable)
        Play();
}

void Particles::OnDisable()
{
    Renderer::OnDisable();
    Stop();
    Clear();
}

void Particles::LateUpdate()
{
    const float seconds = StepOf(timeSource);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity.y -= style.gravity * seconds;
        // Dividing slows a particle without ever reversing it, however large the drag or the step.
        // A drag of 2 over half a second halves the speed.
        particle.velocity /= 1 + style.drag * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!isEmitting)
        return;

    const Vec3 origin = GetNode().Position();
    for (; pendingBurst > 0; --pendingBurst)
        Emit(origin);
    // Spreading them along the way the node has come leaves no gaps behind a fast ball.
    owed += style.rate * seconds;
    // Whole particles are emitted and the rest is carried over: 2.7 owed gives 2 now and leaves
    // 0.7. The two are placed halfway along the path and at its end.
    const int count = FloorToInt(owed);
    owed -= count;
    for (int i = 1; i <= count; ++i)
        Emit(Lerp(lastOrigin.value_or(origin), origin, static_cast<float>(i) / count));
    lastOrigin = origin;
}

void Particles::Emit(Vec3 origin)
{
    if (Count(particles) >= maxParticles || style.colors.empty())
        return;
    const Quat rotation = GetNode().Rotation();
    Particle particle;
    particle.position = origin + rotation * (DirectionWithin(180) * style.area);
    // Volume grows with the cube of the distance, so the cube root spreads particles evenly
    // instead of crowding the middle: a draw of 0.125 lands at half the radius.
    particle.position = Lerp(origin, particle.position, std::cbrt(Draw({0, 1})));
    // Read from right to left: a direction around +z is turned towards the style's direction, then
    // into the world by the node's rotation.
    particle.velocity = rotation * LookRotation(style.direction) * DirectionWithin(style.spreadDegrees);
    particle.velocity *= Draw(style.speed);
    particle.color = Random::Cosmetic().Pick(style.colors);
    // At least one step, so that Submit never divides an age by zero.
    particle.lifetime = std::max(Draw(style.lifetime), Clock::step);
    particle.size = Draw(style.size);
    particle.spin = Radians(Draw(style.spin));
    particle.angle = particle.spin == 0 ? 0 : Draw({0, 2 * pi});
    particles.push_back(particle);
}

} // namespace luminars::gfx
