#pragma once

#include "engine/ui/geometry.h"

// The arithmetic of stacks, rows, columns, grids and pins, as Element uses it.

namespace luminars::ui {

class Element;

// Less `by`, but an unbounded width stays so.
inline float Narrowed(float width, float by)
{
    return width >= unbounded ? unbounded : std::max(0.0f, width - by);
}

Vec2 MeasureFlow(const Element& parent, float width);
void ArrangeFlow(const Element& parent, const Rect& content);
void ArrangePinned(const Element& parent, Vec2 size);

} // namespace luminars::ui
