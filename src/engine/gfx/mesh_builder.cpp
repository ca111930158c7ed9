/*
 * Edits vertex and index lists in place to model a shape, then copies them into an immutable Mesh.
 * Most steps return the builder, so calls chain, and each works on what is there at that moment.
 * Indices are read in threes, so their count must be a multiple of three. Steps that mirror or
 * turn the shape inside out also reverse the winding, which keeps the corner order and the normals
 * in agreement. Cut and Faceted build a fresh vertex list, so indices held from before them no
 * longer apply.
 */
#include "engine/gfx/mesh_builder.h"

#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <tuple>

namespace luminars::gfx {
namespace {

// Points closer than this are one point of the surface.
constexpr float weldDistance = 1e-4f;

// Unlike Normalized, it copes with the tiny cross products of small triangles.
Vec3 Direction(Vec3 vector)
{
    // A zero vector, as from a triangle with no area, gives up instead of a division by zero.
    const float length = glm::length(vector);
    return length > 0 ? vector / length : worldUp;
}

} // namespace

MeshBuilder& MeshBuilder::Add(const MeshBuilder& part)
{
    // Inserting a vector's own range into itself is not allowed, so adding a builder to itself
    // goes through a copy.
    if (&part == this)
        return Add(MeshBuilder(part));
    // The part's indices count from its own first vertex. With 4 vertices already here, its index
    // 2 becomes 6.
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), part.vertices.begin(), part.vertices.end());
    for (const uint32_t index : part.indices)
        indices.push_back(first + index);
    return *this;
}

uint32_t MeshBuilder::AddVertex(const Vertex& vertex)
{
    vertices.push_back(vertex);
    return static_cast<uint32_t>(vertices.size() - 1);
}

MeshBuilder& MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c)
{
    indices.insert(indices.end(), {a, b, c});
    return *this;
}

MeshBuilder& MeshBuilder::Move(Vec3 offset)
{
    for (Vertex& vertex : vertices)
        vertex.position += offset;
    return *this;
}

MeshBuilder& MeshBuilder::Turn(Vec3 degrees)
{
    return Turn(Euler(degrees));
}

MeshBuilder& MeshBuilder::Turn(Quat rotation)
{
    return Transform(glm::mat4_cast(rotation));
}

MeshBuilder& MeshBuilder::Scale(Vec3 factors)
{
    return Transform(glm::scale(Mat4(1), factors));
}

MeshBuilder& MeshBuilder::Transform(const Mat4& matrix)
{
    // The cofactors turn normals even when the matrix flattens the shape and has no inverse.
    const glm::mat3 m(matrix);
    // The cofactors equal the inverse transpose times the determinant, so a mirroring matrix would
    // turn the normals inwards without the sign change. Scaling by (2, 1, 1) gives factors (1, 2,
    // 2), which tilt the normal (1, 1, 0) towards (1, 2, 0), as a stretched slope needs. Direction
    // then restores unit length.
    const bool mirrors = glm::determinant(m) < 0;
    const glm::mat3 forNormals =
        glm::mat3(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1])) * (mirrors ? -1.0f : 1.0f);
    for (Vertex& vertex : vertices) {
        vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
        vertex.normal = Direction(forNormals * vertex.normal);
    }
    // A reflection reverses the corner order as seen from outside, so it is swapped back to keep
    // the faces outward.
    if (mirrors)
        ReverseWinding();
    return *this;
}

MeshBuilder& MeshBuilder::Deform(const std::function<Vec3(Vec3)>& move)
{
    for (Vertex& vertex : vertices)
        vertex.position = move(vertex.position);
    return Smooth();
}

MeshBuilder MeshBuilder::Mirrored() const
{
    return MeshBuilder(*this).Scale({-1, 1, 1});
}

MeshBuilder& MeshBuilder::InsideOut()
{
    for (Vertex& vertex : vertices) {
        vertex.normal = -vertex.normal;
        // Seen from behind, the texture would read backwards, so u = 0.25 becomes 0.75.
        vertex.uv.x = 1 - vertex.uv.x;
    }
    ReverseWinding();
    return *this;
}

MeshBuilder& MeshBuilder::Cut(const std::function<bool(Vec3)>& isRemoved)
{
    MeshBuilder kept;
    // Maps old indices to new ones, so a vertex shared by kept triangles is copied once. Vertices
    // that no kept triangle uses are dropped.
    std::map<uint32_t, uint32_t> newIndices;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const std::array corners{indices[i], indices[i + 1], indices[i + 2]};
        Vec3 centre{};
        for (const uint32_t corner : corners)
            centre += vertices[corner].position / 3.0f;
        if (isRemoved(centre))
            continue;
        for (const uint32_t corner : corners) {
            if (!newIndices.contains(corner))
                newIndices[corner] = kept.AddVertex(vertices[corner]);
            kept.indices.push_back(newIndices[corner]);
        }
    }
    return *this = std::move(kept);
}

MeshBuilder& MeshBuilder::Smooth(float creaseDegrees)
{
    // Each face counts by its angle at the corner, so that the way a quad was split does not show.
    std::vector<Vec3> sums(vertices.size(), Vec3(0));
    // First pass: each vertex sums the normals of the faces that use it. A square corner split
    // into two triangles adds 45 + 45 degrees, the same as an unsplit 90.
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 normal = FaceNormal(i);
        for (size_t corner = 0; corner < 3; ++corner) {
            const Vec3 here = vertices[indices[i + corner]].position;
            sums[indices[i + corner]] += normal * AngleBetween(vertices[indices[i + (corner + 1) % 3]].position - here,
                                                               vertices[indices[i + (corner + 2) % 3]].position - here);
        }
    }

    // Seams and poles have several vertices in one place.
    std::map<std::tuple<int, int, int>, std::vector<size_t>> places;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vec3 cell = vertices[i].position / weldDistance;
        // Rounding to a grid brings matching points together: x = 0.5 and x = 0.50001 both fall in
        // cell 5000.
        places[{RoundToInt(cell.x), RoundToInt(cell.y), RoundToInt(cell.z)}].push_back(i);
    }
    // The default of 60 degrees gives 0.5. Cube faces with their own vertices meet at 90 degrees,
    // a dot product of 0, and stay sharp. Faces that share an index have already been summed
    // together, so no crease angle parts them.
    const float leastAgreement = std::cos(Radians(creaseDegrees));
    for (const auto& [place, together] : places) {
        for (const size_t i : together) {
            Vec3 sum{};
            for (const size_t other : together) {
                // A vertex always counts itself, whatever rounding does to the comparison. Reading
                // `sums` rather than the normals being written keeps the result independent of the
                // order.
                if (other == i || glm::dot(Direction(sums[i]), Direction(sums[other])) >= leastAgreement)
                    sum += sums[other];
            }
            vertices[i].normal = Direction(sum);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Faceted()
{
    MeshBuilder faceted;
    for (size_t i = 0; i < indices.size(); ++i) {
        Vertex vertex = vertices[indices[i]];
        // Finds the first index of the triangle: 4 - 4 % 3 = 3. Each corner gets its own vertex,
        // so neighbours no longer share a normal.
        vertex.normal = FaceNormal(i - i % 3);
        faceted.indices.push_back(faceted.AddVertex(vertex));
    }
    return *this = std::move(faceted);
}

MeshBuilder& MeshBuilder::Paint(Color color)
{
    const Pixel pixel = Pixel::From(color);
    for (Vertex& vertex : vertices)
        vertex.color = pixel;
    return *this;
}

MeshBuilder& MeshBuilder::Paint(const std::function<Color(const Vertex&)>& colorAt)
{
    for (Vertex& vertex : vertices)
        vertex.color = Pixel::From(colorAt(vertex));
    return *this;
}

MeshBuilder& MeshBuilder::MapUv(Vec2 topLeft, Vec2 bottomRight)
{
    // Maps linearly: with corners (0.5, 0) and (1, 0.5), the middle (0.5, 0.5) goes to (0.75,
    // 0.25).
    return MapUv([&](const Vertex& vertex) { return topLeft + vertex.uv * (bottomRight - topLeft); });
}

MeshBuilder& MeshBuilder::MapUv(const std::function<Vec2(const Vertex&)>& uvAt)
{
    for (Vertex& vertex : vertices)
        vertex.uv = uvAt(vertex);
    return *this;
}

MeshBuilder& MeshBuilder::Bind(int bone)
{
    for (Vertex& vertex : vertices) {
        vertex.bones.fill(static_cast<uint16_t>(bone));
        vertex.boneBlend = 0;
    }
    return *this;
}

MeshBuilder& MeshBuilder::BindBeyond(int bone, Vec3 from, Vec3 to)
{
    const Vec3 across = to - from;
    for (Vertex& vertex : vertices) {
        // How far the vertex lies along the line between the points, as a share. From y = 0 to y =
        // 2, a vertex at y = 0.5 gives 1 / 4 = 0.25, which smoothstep below turns into a blend of
        // about 0.16.
        const float along = InverseLerp(0, SquaredLength(across), glm::dot(vertex.position - from, across));
        if (along == 0)
            continue;
        // There is room for two bones, so only the heavier of the earlier pair is kept. Joints
        // should therefore be bound from the root outwards, with blend zones that do not overlap.
        vertex.bones = {vertex.bones[vertex.boneBlend > 0.5f], static_cast<uint16_t>(bone)};
        vertex.boneBlend = glm::smoothstep(0.0f, 1.0f, along);
    }
    return *this;
}

MeshPtr MeshBuilder::Build() const
{
    // The lists are copied, so the builder can be changed and built again without touching this
    // mesh.
    return std::make_shared<Mesh>(vertices, indices);
}

void MeshBuilder::ReverseWinding()
{
    for (size_t i = 0; i < indices.size(); i += 3)
        std::swap(indices[i + 1], indices[i + 2]);
}

Vec3 MeshBuilder::FaceNormal(size_t firstIndex) const
{
    const Vec3 a = vertices[indices[firstIndex]].position;
    const Vec3 b = vertices[indices[firstIndex + 1]].position;
    const Vec3 c = vertices[indices[firstIndex + 2]].position;
    return Direction(glm::cross(b - a, c - a));
}

} // namespace luminars::gfx
