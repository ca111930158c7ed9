#pragma once

#include "engine/gfx/particles.h"
#include "engine/gfx/trail.h"

// The looks of the 3D effects, as in `node.AddComponent<gfx::Particles>(art::effect::Dust(), false)`.

namespace luminars::art::effect {

gfx::TrailStyle BallTrail();
// A puff where the ball pitches.
gfx::ParticleStyle Dust();
// Chips and sparks from a broken wicket.
gfx::ParticleStyle Splinters();

// The bat's meeting with the ball. `strength` runs from 0 to 1.
gfx::ParticleStyle HitSparks(Color color, float strength);
gfx::ParticleStyle HitFlash(Color color, float strength);
// These two go on for as long as they are active. The flames rise from a ball of that radius.
gfx::ParticleStyle Flames(float radius);
gfx::ParticleStyle Glitter(Color color);
gfx::TrailStyle Streak(Color head, Color tail);

gfx::ParticleStyle Fountain();
gfx::ParticleStyle Firework(Color color);

} // namespace luminars::art::effect
