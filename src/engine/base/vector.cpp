/*
 * Normalises vectors, measures angles and builds and reads rotations, taking degrees and using
 * radians only inside the trigonometry. Normalized decides what is too short to have a direction,
 * and the rotation builders test its zero result to fall back on no rotation.
 */
#include "engine/base/vector.h"

namespace luminars {

namespace {

constexpr float tiny = 1e-5f;

} // namespace

Vec2 Normalized(Vec2 vector)
{
    return Vec2(Normalized(Vec3(vector, 0)));
}

Vec3 Normalized(Vec3 vector)
{
    const float length = glm::length(vector);
    return length > tiny ? vector / length : Vec3(0);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance)
{
    const float distance = glm::distance(current, target);
    // The test for zero matters when maxDistance is negative, where it prevents a division by
    // zero.
    return distance <= maxDistance || distance == 0 ? target : current + (target - current) * (maxDistance / distance);
}

float AngleBetween(Vec3 a, Vec3 b)
{
    const float lengths = glm::length(a) * glm::length(b);
    // Rounding can push the cosine just past 1, where acos gives NaN.
    return lengths > 0 ? Degrees(std::acos(Clamp(glm::dot(a, b) / lengths, -1, 1))) : 0;
}

Quat Euler(Vec3 degrees)
{
    // The rightmost factor acts first. EulerAngles undoes exactly this order, so the two must
    // change together.
    return AngleAxis(degrees.y, worldUp) * AngleAxis(degrees.x, worldRight) * AngleAxis(degrees.z, worldForward);
}

Vec3 EulerAngles(Quat rotation)
{
    const Vec3 right = rotation * worldRight;
    const Vec3 up = rotation * worldUp;
    const Vec3 forward = rotation * worldForward;
    const float pitch = Degrees(std::asin(Clamp(-forward.y, -1, 1)));
    // Straight up or down, a roll cannot be told from a turn.
    if (std::abs(forward.y) > 1 - tiny)
        return {pitch, Degrees(std::atan2(-right.z, right.x)), 0};
    // Both right.y and up.y carry the cosine of the pitch as a factor, which atan2 cancels.
    return {pitch, Degrees(std::atan2(forward.x, forward.z)), Degrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    axis = Normalized(axis);
    return axis == Vec3(0) ? noRotation : glm::angleAxis(Radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    forward = Normalized(forward);
    if (forward == Vec3(0))
        return noRotation;
    // The cross product is zero when `up` and `forward` are parallel.
    Vec3 right = Normalized(glm::cross(up, forward));
    // Looking along `up` itself, any roll will do.
    if (right == Vec3(0))
        right =
            Normalized(std::abs(forward.x) < 0.9f ? worldRight - forward * forward.x : glm::cross(worldUp, forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat Slerp(Quat from, Quat to, float t)
{
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

} // namespace luminars
