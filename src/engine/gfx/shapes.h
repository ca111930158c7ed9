#pragma once

#include "engine/gfx/mesh_builder.h"

// The shapes that models are made from. All are white, follow bone 0, and have texture coordinates from 0 to 1 that
// read the right way round from outside. On round shapes u runs once round, with 0.5 facing +z (the way a figure
// looks), and v runs from the top down.

namespace luminars::gfx {

// A part of a turn about y, in degrees from +z towards +x.
struct Arc {
    float from = -180;
    float to = 180;
};

// One cross-section of a Tube.
struct TubeRing {
    Vec3 centre{};
    float radius = 0;
    // The radius from front to back, where that differs.
    float depth = radius;
};

// Centred on the origin.
MeshBuilder Box(Vec3 size);
MeshBuilder RoundedBox(Vec3 size, float cornerRadius, int cornerSteps = 2);
MeshBuilder Sphere(float radius, int sides = 12);

// Standing on the origin, and closed at both ends.
MeshBuilder Cylinder(float radius, float height, int sides = 12);
MeshBuilder Cone(float bottomRadius, float topRadius, float height, int sides = 12);
// Spins an outline of (radius, height) points, listed from the bottom up, about y. A point given twice is a sharp edge.
MeshBuilder Lathe(const std::vector<Vec2>& outline, int sides = 12, Arc arc = {});

// A tapering rod with round ends whose centres are `from` and `to`.
MeshBuilder Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8);
// A skin over cross-sections, each square to the path: a torso, a sleeve, a grille bar, a rope. The ends are open
// unless their radius is 0, and v is 0 at the last ring. A `squareness` towards 1 makes the sections boxy.
MeshBuilder Tube(const std::vector<TubeRing>& rings, int sides = 8, float squareness = 0);

// Lying on the ground and facing up, with the top of the texture towards +z.
MeshBuilder Plane(Vec2 size, glm::ivec2 cells = {1, 1});
MeshBuilder Disc(float radius, int sides = 32, Arc arc = {});
// Its texture runs round it, with v = 0 at the outer edge.
MeshBuilder Ring(float innerRadius, float outerRadius, int sides = 32, Arc arc = {});

// Upright and centred, facing a camera that looks along +z.
MeshBuilder Quad(Vec2 size);
MeshBuilder Quad(Vec3 topLeft, Vec3 topRight, Vec3 bottomRight, Vec3 bottomLeft);
// A flat, convex outline, clockwise seen from the front. It has no texture coordinates.
MeshBuilder Polygon(const std::vector<Vec3>& corners);

// Any smooth sheet: `pointAt` is asked for each corner of a grid, with u to the right and v down, seen from the front.
MeshBuilder Surface(glm::ivec2 cells, const std::function<Vec3(Vec2 uv)>& pointAt);

} // namespace luminars::gfx
