#include "engine/gfx/trail.h"

#include "engine/gfx/draw_list.h"

namespace luminars::gfx {
namespace {

constexpr float shortestPiece = 0.02f;
// A node can be moved while time stands still.
constexpr int maxPoints = 256;

} // namespace

void Trail::Submit(DrawList& list)
{
    const Material material{.texture = Texture::SoftDot(), .lit = false, .blend = style.blend, .doubleSided = true};
    std::array<Vertex, 2> previous;
    for (int i = 0; i < Count(points); ++i) {
        const Vec3 position = points[i].position;
        const Vec3 along = points[std::max(i - 1, 0)].position - points[std::min(i + 1, Count(points) - 1)].position;
        const float share = InverseLerp(0, style.seconds, points[i].age);
        const Vec3 halfWidth = Normalized(glm::cross(along, list.view.position - position)) *
                               (Lerp(style.headWidth, style.tailWidth, share) / 2);
        const Pixel color = Pixel::From(Lerp(style.headColor, style.tailColor, share));
        // A cut through the middle of the dot gives the soft edges.
        const std::array edge{Vertex{.position = position - halfWidth, .uv = {0.1f, 0.5f}, .color = color},
                              Vertex{.position = position + halfWidth, .uv = {0.9f, 0.5f}, .color = color}};
        if (i > 0)
            list.AddQuad(material, {previous[0], previous[1], edge[1], edge[0]});
        previous = edge;
    }
}

void Trail::OnDisable()
{
    Renderer::OnDisable();
    Clear();
}

void Trail::LateUpdate()
{
    const float seconds = StepOf(timeSource);
    for (Point& point : points)
        point.age += seconds;
    // One point that is too old is kept, so that the tail ends where it has faded and does not jump.
    while (Count(points) > maxPoints || (Count(points) > 1 && points[points.size() - 2].age >= style.seconds))
        points.pop_back();

    const Vec3 position = GetNode().Position();
    if (points.empty() || glm::distance(points.front().position, position) >= shortestPiece)
        points.push_front({position});
}

} // namespace luminars::gfx
