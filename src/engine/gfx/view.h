#pragma once

#include "engine/gfx/mesh.h"

#include <array>

namespace luminars::gfx {

// What one camera sees at one moment.
class View {
public:
    View(Vec3 position, Quat rotation, const Mat4& projection);

    // Whether any of a sphere in the world may be in the picture.
    bool Sees(const Bounds& bounds) const;
    // The share of the picture's height that a sphere in the world takes up.
    float ApparentSize(const Bounds& bounds) const;

    Vec3 position;
    Quat rotation;
    Vec3 right, up, forward;
    Mat4 projection;
    Mat4 worldToClip;

private:
    std::array<Vec4, 6> planes;
};

// A sphere round what `bounds` holds, after it has been moved by `matrix`.
Bounds Transformed(const Bounds& bounds, const Mat4& matrix);

} // namespace luminars::gfx
