/*
 * Works out a camera's axes, matrix and six bounding planes once, in the constructor, for the
 * sphere tests to read.
 */
#include "engine/gfx/view.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace luminars::gfx {

View::View(Vec3 position, Quat rotation, const Mat4& projection)
    : position(position), rotation(rotation), right(rotation * worldRight), up(rotation * worldUp),
      forward(rotation * worldForward), projection(projection),
      worldToClip(projection * glm::translate(glm::mat4_cast(glm::inverse(rotation)), -position))
{
    const Mat4 rows = glm::transpose(worldToClip);
    for (int i = 0; i < Count(planes); ++i) {
        // A point is inside while -w <= x <= w, so row w plus row x gives the left plane and row w
        // minus row x the right; y and z follow alike. Dividing by the normal's length makes the
        // dot product in Sees a distance in world units.
        const Vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
        planes[i] = plane / glm::length(Vec3(plane));
    }
}

bool View::Sees(const Bounds& bounds) const
{
    return std::ranges::all_of(planes,
                               [&](Vec4 plane) { return glm::dot(plane, Vec4(bounds.centre, 1)) >= -bounds.radius; });
}

float View::ApparentSize(const Bounds& bounds) const
{
    // With projection[1][1] at 1, a radius of 1 at distance 10 gives 0.1. Inside the sphere the
    // divisor stays at the radius, so it cannot shrink to nothing.
    return bounds.radius * projection[1][1] / std::max(glm::distance(position, bounds.centre), bounds.radius);
}

Bounds Transformed(const Bounds& bounds, const Mat4& matrix)
{
    // The longest axis decides: scales of 1, 2 and 3 triple the radius.
    const float scale = std::sqrt(
        std::max({SquaredLength(Vec3(matrix[0])), SquaredLength(Vec3(matrix[1])), SquaredLength(Vec3(matrix[2]))}));
    return {Vec3(matrix * Vec4(bounds.centre, 1)), bounds.radius * scale};
}

} // namespace luminars::gfx
