#pragma once

#include "engine/gfx/mesh.h"

#include <functional>
#include <vector>

namespace luminars::gfx {

// A shape being modelled in code. Start from the shapes in shapes.h, change them, and add them together:
//
//     MeshBuilder stump;
//     stump.Add(Cylinder(0.02f, 0.71f).Paint(willow));
//     stump.Add(Sphere(0.02f).Move({0, 0.71f, 0}).Paint(brass));
//     MeshPtr mesh = stump.Bind(middleStump).Build();
//
// Every change applies at once to all that the builder holds so far.
class MeshBuilder {
public:
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    MeshBuilder& Add(const MeshBuilder& part);
    // Returns the index to use in AddTriangle.
    uint32_t AddVertex(const Vertex& vertex);
    // Clockwise, seen from the front.
    MeshBuilder& AddTriangle(uint32_t a, uint32_t b, uint32_t c);

    MeshBuilder& Move(Vec3 offset);
    // About the origin, as Euler does.
    MeshBuilder& Turn(Vec3 degrees);
    MeshBuilder& Turn(Quat rotation);
    // A negative factor mirrors, and the faces still look outwards.
    MeshBuilder& Scale(Vec3 factors);
    MeshBuilder& Scale(float factor) { return Scale(Vec3(factor)); }
    MeshBuilder& Transform(const Mat4& matrix);
    // Moves every point to where `move` says, and works the shading out again.
    MeshBuilder& Deform(const std::function<Vec3(Vec3 position)>& move);
    // A copy reflected from +x to -x.
    MeshBuilder Mirrored() const;
    // Shows the inside instead, with the texture still reading from left to right.
    MeshBuilder& InsideOut();
    // Drops the triangles whose centres `isRemoved` picks.
    MeshBuilder& Cut(const std::function<bool(Vec3 centre)>& isRemoved);

    // Shades smoothly across every edge that bends by less than this.
    MeshBuilder& Smooth(float creaseDegrees = 60);
    // Shades each triangle flat.
    MeshBuilder& Faceted();

    // Vertex colours multiply the material's colour and texture.
    MeshBuilder& Paint(Color color);
    MeshBuilder& Paint(const std::function<Color(const Vertex&)>& colorAt);
    // Fits the texture coordinates, which run from 0 to 1, into one part of a texture; beyond 1 they tile it.
    MeshBuilder& MapUv(Vec2 topLeft, Vec2 bottomRight);
    MeshBuilder& MapUv(const std::function<Vec2(const Vertex&)>& uvAt);

    // Follows one bone rigidly.
    MeshBuilder& Bind(int bone);
    // Hands what lies beyond a joint over to `bone`, blending from whatever it followed before between `from` and `to`.
    // An arm is `.Bind(upperArm).BindBeyond(forearm, aboveElbow, belowElbow).BindBeyond(hand, ...)`.
    MeshBuilder& BindBeyond(int bone, Vec3 from, Vec3 to);

    int TriangleCount() const { return Count(indices) / 3; }
    MeshPtr Build() const;

private:
    void ReverseWinding();
    Vec3 FaceNormal(size_t firstIndex) const;
};

} // namespace luminars::gfx
