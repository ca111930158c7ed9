#pragma once

// The measures of every ground, which the match plays by and the stadiums are drawn to. The middle of the pitch is the
// origin, the turf is at height 0, and the ball is bowled along +z.

namespace luminars::art::ground {

inline constexpr float ropeRadius = 49;
inline constexpr float innerRingRadius = 25;

// The batter's stumps are at +z and the bowler's at -z, and so are the creases.
inline constexpr float stumpsZ = 9;
inline constexpr float poppingCreaseZ = 7.7f;
inline constexpr float returnCreaseX = 1.35f;
inline constexpr float pitchHalfWidth = 1.7f;
inline constexpr float pitchHalfLength = 10.6f;

// Larger than life, so that they can be seen from the far end and a ball that hits the wicket looks as if it did.
inline constexpr float stumpsHeight = 0.85f;
inline constexpr float stumpsWidth = 0.46f;
inline constexpr float ballRadius = 0.11f;

} // namespace luminars::art::ground
