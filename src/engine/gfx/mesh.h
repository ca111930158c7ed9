#pragma once

#include "engine/base/vector.h"
#include "engine/gfx/bitmap.h"

#include <array>
#include <memory>
#include <vector>

namespace luminars::gfx {

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

struct Vertex {
    Vec3 position{};
    Vec3 normal{0, 1, 0};
    Vec2 uv{};
    Pixel color{255, 255, 255, 255};
    // A skinned vertex follows two bones: `boneBlend` is the share of the second.
    std::array<uint16_t, 2> bones{};
    float boneBlend = 0;
};

// A sphere that holds something.
struct Bounds {
    Vec3 centre{};
    float radius = 0;
};

// Triangles that never change, shared by everything that shows them. Make one with a MeshBuilder. A triangle faces the
// side from which its corners run clockwise. Nothing touches GL until it is first drawn.
class Mesh {
public:
    Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<uint32_t>& Indices() const { return indices; }
    int TriangleCount() const { return Count(indices) / 3; }
    const Bounds& GetBounds() const { return bounds; }

    // Uploads the mesh the first time, and makes it the vertex array in use.
    void Bind() const;
    // Tells GL how the bound buffer's vertices are laid out.
    static void DescribeVertices();

private:
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    Bounds bounds;
    mutable unsigned vertexArray = 0;
    mutable std::array<unsigned, 2> buffers{};
};

} // namespace luminars::gfx
