#pragma once

#include "engine/base/maths.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The world is left-handed: y is up, and looking along +z, +x is to the right. Angles are in degrees.
// GLM leaves a vector uninitialised unless it is given braces: write `Vec3 position{};`.

namespace luminars {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 worldRight{1, 0, 0};
inline const Vec3 worldUp{0, 1, 0};
inline const Vec3 worldForward{0, 0, 1};
inline const Quat noRotation{1, 0, 0, 0};

// A vector too short to have a direction gives zero.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
inline float SquaredLength(Vec3 vector)
{
    return glm::dot(vector, vector);
}
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
// From 0 to 180.
float AngleBetween(Vec3 a, Vec3 b);

// Turns about z, then x, then y. A positive y turns +z towards +x; a positive x tips +z downwards.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z)
{
    return Euler(Vec3(x, y, z));
}
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// The rotation that turns +z to `forward`. No direction gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = worldUp);
// The short way round, with `t` held between 0 and 1.
Quat Slerp(Quat from, Quat to, float t);

} // namespace luminars
