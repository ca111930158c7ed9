/*
 * Keeps a mesh's triangles in memory with a bounding sphere, and copies them into GL buffers on
 * the first Bind. That call also records the vertex layout in a vertex array, so later calls just
 * bind it again. Bind is const and changes mutable handles, where a vertex array of 0 means not
 * uploaded yet.
 */
#include "engine/gfx/mesh.h"

#include "engine/gfx/gl.h"

#include <cstddef>

namespace luminars::gfx {
namespace {

// Centres the sphere on the bounding box, then reaches for the farthest vertex: points at x = 0
// and x = 2 give centre 1 and radius 1. No vertices give a zero sphere.
Bounds BoundsOf(const std::vector<Vertex>& vertices)
{
    if (vertices.empty())
        return {};
    Vec3 low = vertices.front().position;
    Vec3 high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    Bounds bounds{.centre = (low + high) / 2.0f};
    for (const Vertex& vertex : vertices)
        bounds.radius = std::max(bounds.radius, glm::distance(bounds.centre, vertex.position));
    return bounds;
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, size_t offset)
{
    glEnableVertexAttribArray(location);
    // Bytes are normalised, so a colour of 255 reaches the shader as 1.0. Shorts are not, so bone
    // 3 arrives as 3.0.
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

} // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices)
    : vertices(std::move(vertices)), indices(std::move(indices)), bounds(BoundsOf(this->vertices))
{
}

Mesh::~Mesh()
{
    // A mesh that was never bound makes no GL calls here, so it can go without a context.
    if (vertexArray == 0)
        return;
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(buffers.size(), buffers.data());
}

void Mesh::Bind() const
{
    if (vertexArray != 0) {
        glBindVertexArray(vertexArray);
        return;
    }
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(buffers.size(), buffers.data());
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STATIC_DRAW);
    // The vertex array remembers this binding, so it must be bound before the index buffer is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_STATIC_DRAW);
    DescribeVertices();
}

void Mesh::DescribeVertices()
{
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    DescribeAttribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    DescribeAttribute(4, 2, GL_UNSIGNED_SHORT, offsetof(Vertex, bones));
    DescribeAttribute(5, 1, GL_FLOAT, offsetof(Vertex, boneBlend));
}

} // namespace luminars::gfx
