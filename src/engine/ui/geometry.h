#pragma once

#include "engine/base/vector.h"

// The interface is measured in canvas units, from the top left, with y running down.

namespace luminars::ui {

// A length that sets no limit.
inline constexpr float unbounded = 1e6f;

// Where something sits along one axis of the room it is given.
enum class Align { Start, Center, End, Stretch };

// The share of the spare room that lies before a thing aligned this way.
constexpr float LeadingShare(Align align)
{
    return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
}

// Room on the four sides of something: one value for all, two for across and down, or four.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float across, float down) : Insets(across, down, across, down) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom)
    {
    }

    Vec2 Leading() const { return {left, top}; }
    Vec2 Total() const { return {left + right, top + bottom}; }
};

struct Rect {
    Vec2 position{};
    Vec2 size{};

    static Rect Between(Vec2 min, Vec2 max) { return {min, glm::max(max - min, Vec2(0))}; }

    Vec2 End() const { return position + size; }
    Vec2 Center() const { return position + size / 2.0f; }
    // The point at these fractions of the width and height.
    Vec2 At(Vec2 fraction) const { return position + size * fraction; }
    bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
    bool Contains(Vec2 point) const
    {
        return point.x >= position.x && point.y >= position.y && point.x < End().x && point.y < End().y;
    }

    Rect Inset(const Insets& by) const { return Between(position + by.Leading(), End() - Vec2(by.right, by.bottom)); }
    Rect Moved(Vec2 by) const { return {position + by, size}; }
    Rect Intersection(const Rect& other) const
    {
        return Between(glm::max(position, other.position), glm::min(End(), other.End()));
    }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    bool operator==(const Rect&) const = default;
};

// A move, turn and scale in the plane.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{};

    static Affine Scaled(float scale, Vec2 origin = {}) { return {{scale, 0}, {0, scale}, origin}; }

    Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
    Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    // `inner` first, then this.
    Affine operator*(const Affine& inner) const
    {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }

    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    Vec2 Scale() const { return {glm::length(xAxis), glm::length(yAxis)}; }

    // A transform that squashes everything flat has no inverse; then every point is sent far away.
    Affine Inverse() const
    {
        const float determinant = Determinant();
        if (std::abs(determinant) < 1e-9f)
            return Scaled(0, Vec2(-unbounded));
        Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
        inverse.origin = -inverse.ApplyToVector(origin);
        return inverse;
    }

    // The upright rectangle that holds the transformed one.
    Rect Bounds(const Rect& rect) const
    {
        const Vec2 extent = glm::abs(xAxis) * rect.size.x + glm::abs(yAxis) * rect.size.y;
        return {Apply(rect.Center()) - extent / 2.0f, extent};
    }
};

} // namespace luminars::ui
