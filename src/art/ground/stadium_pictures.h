#pragma once

#include "art/ground/stadium.h"
#include "engine/gfx/texture.h"

// What the stadiums are clad in. Each texture is painted when it is first drawn, and kept.

namespace luminars::art {

// Pale grain that tiles, to multiply the turf's colour by.
const gfx::TexturePtr& GrassTexture();

// The strip with its wear, fading out at the edges. It covers this many metres.
inline const Vec2 pitchPictureSize{4.2f, 25};
const gfx::TexturePtr& PitchTexture();

// A block of seats that tiles sideways, in frames from the top down: two of people sitting and two of them cheering.
inline constexpr int crowdFrames = 4;
inline constexpr int crowdBays = 3;
const gfx::TexturePtr& CrowdTexture();

// A row of advertisements that tiles sideways.
inline constexpr int boardsInTexture = 6;
const gfx::TexturePtr& BoardsTexture();

// A square of this many windows each way, which tiles.
inline constexpr int windowsInTexture = 16;
const gfx::TexturePtr& WindowsTexture(Venue venue);

// The face of a floodlight, and the glare round it.
const gfx::TexturePtr& LampsTexture();
const gfx::TexturePtr& GlareTexture();

// All the way round with +z in the middle, from this many degrees up down to the horizon.
inline constexpr float skyPictureDegrees = 50;
const gfx::TexturePtr& SkyTexture(Venue venue);
Color HorizonColor(Venue venue);

// Smooth, from 0 to 1, with features a unit across. It repeats along x with that period.
float Noise(Vec2 point, int period = 256);

} // namespace luminars::art
