#include "engine/gfx/shapes.h"

namespace luminars::gfx {
namespace {

// Joins the corners of a grid, with columns running to the right and rows down. Triangles with no area are left out.
MeshBuilder Grid(glm::ivec2 cells, const std::function<Vertex(int column, int row)>& vertexAt)
{
    constexpr float shortestEdge = 1e-5f;
    MeshBuilder grid;
    for (int row = 0; row <= cells.y; ++row)
        for (int column = 0; column <= cells.x; ++column)
            grid.AddVertex(vertexAt(column, row));

    const auto apart = [&](uint32_t a, uint32_t b) {
        return glm::distance(grid.vertices[a].position, grid.vertices[b].position) > shortestEdge;
    };
    const auto addTriangle = [&](uint32_t a, uint32_t b, uint32_t c) {
        if (apart(a, b) && apart(b, c) && apart(c, a))
            grid.AddTriangle(a, b, c);
    };
    for (int row = 0; row < cells.y; ++row) {
        for (int column = 0; column < cells.x; ++column) {
            const uint32_t topLeft = row * (cells.x + 1) + column;
            const uint32_t bottomLeft = topLeft + cells.x + 1;
            addTriangle(topLeft, topLeft + 1, bottomLeft + 1);
            addTriangle(topLeft, bottomLeft + 1, bottomLeft);
        }
    }
    return grid;
}

// The direction from the axis. Seen from outside, left to right is the way of falling angles.
Vec3 Outwards(Arc arc, float u)
{
    const float angle = Radians(Lerp(arc.to, arc.from, u));
    return {std::sin(angle), 0, std::cos(angle)};
}

// How far along a path each of its points lies, from 1 at the first to 0 at the last.
template <class Point>
std::vector<float> SharesFromEnd(const std::vector<Point>& path)
{
    std::vector<float> shares(path.size(), 0);
    for (int i = Count(path) - 2; i >= 0; --i)
        shares[i] = shares[i + 1] + glm::distance(path[i], path[i + 1]);
    const float length = shares.front();
    for (float& share : shares)
        share = InverseLerp(0, length, share);
    return shares;
}

// The direction of a path at one of its points.
template <class Point>
Point TangentAt(const std::vector<Point>& path, int i)
{
    return Normalized(Normalized(path[i] - path[std::max(i - 1, 0)]) +
                      Normalized(path[std::min(i + 1, Count(path) - 1)] - path[i]));
}

// Adds a piece of a circle about (0, height) to an outline. The angles are from the horizontal.
void AddArc(std::vector<Vec2>& outline, float height, float radius, float fromDegrees, float toDegrees, int steps)
{
    for (int i = 0; i <= steps; ++i) {
        const float angle = Radians(Lerp(fromDegrees, toDegrees, static_cast<float>(i) / steps));
        outline.emplace_back(std::max(0.0f, radius * std::cos(angle)), height + radius * std::sin(angle));
    }
}

// The six sides of a box, each made facing -z from its own width, height and depth.
MeshBuilder SixSides(Vec3 size, const std::function<MeshBuilder(Vec3 size)>& makeSide)
{
    MeshBuilder box;
    for (const Vec3 turn : {Vec3(0, 0, 0), {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {-90, 0, 0}})
        box.Add(makeSide(glm::abs(glm::inverse(Euler(turn)) * size)).Turn(turn));
    return box;
}

// The least turn that takes one direction to another.
Quat TurnBetween(Vec3 from, Vec3 to)
{
    const Vec3 axis = Normalized(glm::cross(from, to));
    if (axis == Vec3(0))
        return glm::dot(from, to) < 0 ? AngleAxis(180, worldForward) : noRotation;
    return AngleAxis(AngleBetween(from, to), axis);
}

// Turns +y to a direction while keeping +z as nearly forward as it can.
Quat StandAlong(Vec3 direction)
{
    if (direction.y < 0)
        return TurnBetween(-worldUp, direction) * AngleAxis(180, worldForward);
    return TurnBetween(worldUp, direction);
}

} // namespace

MeshBuilder Box(Vec3 size)
{
    return SixSides(size, [](Vec3 side) { return Quad(Vec2(side)).Move({0, 0, -side.z / 2}); });
}

MeshBuilder RoundedBox(Vec3 size, float cornerRadius, int cornerSteps)
{
    const float radius = std::min({cornerRadius, size.x / 2, size.y / 2, size.z / 2});
    // Each side takes half of the edges round it.
    const int steps = std::max(1, (cornerSteps + 1) / 2);
    const int cells = 2 * steps + 1;
    return SixSides(size, [&](Vec3 side) {
        const Vec3 core = side / 2.0f - radius;
        const auto half = [&](int line) { return line <= steps ? -1.0f : 1.0f; };
        const auto slope = [&](int line) {
            return std::tan(pi / 4 * (line <= steps ? line - steps : line - steps - 1) / steps);
        };
        return Grid({cells, cells}, [&](int column, int row) {
            const Vec3 normal = glm::normalize(Vec3(slope(column), -slope(row), -1));
            const Vec3 position = core * Vec3(half(column), -half(row), -1) + normal * radius;
            return Vertex{position, normal, {0.5f + position.x / side.x, 0.5f - position.y / side.y}};
        });
    });
}

MeshBuilder Sphere(float radius, int sides)
{
    std::vector<Vec2> outline;
    AddArc(outline, 0, radius, -90, 90, std::max(2, (sides + 1) / 2));
    return Lathe(outline, sides);
}

MeshBuilder Cylinder(float radius, float height, int sides)
{
    return Cone(radius, radius, height, sides);
}

MeshBuilder Cone(float bottomRadius, float topRadius, float height, int sides)
{
    const Vec2 bottom(bottomRadius, 0);
    const Vec2 top(topRadius, height);
    MeshBuilder cone = Lathe({bottom, top}, sides);
    return cone.Add(Disc(topRadius, sides).Move({0, height, 0})).Add(Disc(bottomRadius, sides).Scale({1, -1, 1}));
}

MeshBuilder Lathe(const std::vector<Vec2>& outline, int sides, Arc arc)
{
    constexpr float onAxis = 1e-5f;
    if (outline.size() < 2)
        return {};
    const std::vector<float> v = SharesFromEnd(outline);
    const int last = Count(outline) - 1;
    return Grid({sides, last}, [&](int column, int row) {
        const int i = last - row;
        const float u = static_cast<float>(column) / sides;
        const Vec3 outwards = Outwards(arc, u);
        const Vec2 tangent = TangentAt(outline, i);
        Vec3 normal = outwards * tangent.y - worldUp * tangent.x;
        // A blunt end is the pole of a round shape, and a sharp one the tip of a cone.
        if (outline[i].x < onAxis && std::abs(tangent.x) >= std::abs(tangent.y))
            normal = tangent.x > 0 ? -worldUp : worldUp;
        return Vertex{outwards * outline[i].x + worldUp * outline[i].y, normal, {u, v[i]}};
    });
}

MeshBuilder Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides)
{
    const int steps = std::max(1, sides / 4);
    std::vector<Vec2> outline;
    AddArc(outline, 0, fromRadius, -90, 0, steps);
    AddArc(outline, glm::distance(from, to), toRadius, 0, 90, steps);
    return Lathe(outline, sides).Turn(StandAlong(Normalized(to - from))).Move(from);
}

MeshBuilder Tube(const std::vector<TubeRing>& rings, int sides, float squareness)
{
    if (rings.size() < 2)
        return {};
    std::vector<Vec3> path;
    for (const TubeRing& ring : rings)
        path.push_back(ring.centre);
    const std::vector<float> v = SharesFromEnd(path);

    // Each ring is turned as little as possible from the one before, so that the tube never twists.
    std::vector<Quat> turns;
    for (int i = 0; i < Count(path); ++i) {
        Vec3 tangent = TangentAt(path, i);
        // A flat end has two rings in one place.
        if (tangent == Vec3(0))
            tangent = TangentAt(path, i == 0 ? 1 : i - 1);
        turns.push_back(i == 0 ? StandAlong(tangent) : TurnBetween(turns.back() * worldUp, tangent) * turns.back());
    }

    const int last = Count(rings) - 1;
    MeshBuilder tube = Grid({sides, last}, [&](int column, int row) {
        const int i = last - row;
        const float u = static_cast<float>(column) / sides;
        Vec3 outwards = Outwards({}, u);
        outwards /= Lerp(1.0f, std::max(std::abs(outwards.x), std::abs(outwards.z)), squareness);
        return Vertex{.position = path[i] + turns[i] * (outwards * Vec3(rings[i].radius, 0, rings[i].depth)),
                      .uv = {u, v[i]}};
    });
    // However few the sides, the seam must not show.
    return tube.Smooth(135);
}

MeshBuilder Plane(Vec2 size, glm::ivec2 cells)
{
    return Surface(cells, [&](Vec2 uv) { return Vec3((uv.x - 0.5f) * size.x, 0, (0.5f - uv.y) * size.y); });
}

MeshBuilder Disc(float radius, int sides, Arc arc)
{
    if (radius <= 0)
        return {};
    return Lathe({{radius, 0}, {0, 0}}, sides, arc).MapUv([&](const Vertex& vertex) {
        return 0.5f + Vec2(vertex.position.x, -vertex.position.z) / (2 * radius);
    });
}

MeshBuilder Ring(float innerRadius, float outerRadius, int sides, Arc arc)
{
    return Lathe({{outerRadius, 0}, {innerRadius, 0}}, sides, arc).MapUv({1, 1}, {0, 0});
}

MeshBuilder Quad(Vec2 size)
{
    const Vec2 half = size / 2.0f;
    return Quad({-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}, {-half.x, -half.y, 0});
}

MeshBuilder Quad(Vec3 topLeft, Vec3 topRight, Vec3 bottomRight, Vec3 bottomLeft)
{
    return Surface({1, 1}, [&](Vec2 uv) {
        return Lerp(Lerp(topLeft, topRight, uv.x), Lerp(bottomLeft, bottomRight, uv.x), uv.y);
    });
}

MeshBuilder Polygon(const std::vector<Vec3>& corners)
{
    MeshBuilder polygon;
    for (const Vec3 corner : corners)
        polygon.AddVertex({.position = corner});
    for (int i = 2; i < Count(corners); ++i)
        polygon.AddTriangle(0, i - 1, i);
    return polygon.Smooth();
}

MeshBuilder Surface(glm::ivec2 cells, const std::function<Vec3(Vec2)>& pointAt)
{
    MeshBuilder surface = Grid(cells, [&](int column, int row) {
        const Vec2 uv = Vec2(column, row) / Vec2(cells);
        return Vertex{.position = pointAt(uv), .uv = uv};
    });
    return surface.Smooth();
}

} // namespace luminars::gfx
