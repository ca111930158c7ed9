/*
 * Draws a filled track and turns pointer positions into slider values. A slider stores no value of
 * its own: the bar's fill amount, from 0 to 1, is the state, and its value is read back through
 * min and max. Presses and drags both go through MoveKnobTo, which stores the new amount before it
 * raises onChanged.
 */
#include "engine/ui/bar.h"

#include "engine/ui/painter.h"

namespace luminars::ui {

std::unique_ptr<Node> Bar::CloneSelf() const
{
    return std::unique_ptr<Node>(new Bar(*this));
}

void Bar::SetColor(Color color)
{
    fillStyle.color = color;
    fillStyle.gradient.reset();
}

void Bar::Paint(Painter& painter)
{
    PaintTrack(painter, Bounds());
}

void Bar::PaintTrack(Painter& painter, const Rect& track) const
{
    painter.Box(track, box);
    // The least that shows is as wide as its own round ends.
    const float narrowest = std::min({track.size.x, track.size.y, fillStyle.radius * 2});
    // A 300 by 16 track with a radius of 8 and an amount of 0.01 shows a fill 16 wide instead of
    // 3.
    if (amount > 0)
        painter.Box({track.position, {std::max(narrowest, track.size.x * amount), track.size.y}}, fillStyle);
}

Slider::Slider(float min, float max) : min(min), max(max)
{
    blocksPointer = true;
}

std::unique_ptr<Node> Slider::CloneSelf() const
{
    auto clone = std::unique_ptr<Slider>(new Slider(*this));
    clone->onChanged.Clear();
    return clone;
}

Rect Slider::Track() const
{
    // Half a knob is left free at either end, so the knob stays inside the element at 0 and at 1.
    return Bounds().Inset({knobSize / 2, (Bounds().size.y - trackHeight) / 2});
}

void Slider::MoveKnobTo(Vec2 canvasPoint)
{
    const float x = ToCanvas().Inverse().Apply(canvasPoint).x;
    float along = (max - min) * InverseLerp(Track().position.x, Track().End().x, x);
    // Steps count from min, not from zero: a min of 1 with steps of 2 gives 1, 3, 5.
    if (stepSize > 0)
        along = std::round(along / stepSize) * stepSize;

    const float before = FillAmount();
    SetValue(min + along);
    // Dragging on past an end leaves the amount as it was and raises nothing. The bounds are
    // sorted because min may be the larger.
    if (FillAmount() != before)
        onChanged.Raise(Clamp(min + along, std::min(min, max), std::max(min, max)));
}

void Slider::Paint(Painter& painter)
{
    PaintTrack(painter, Track());
    painter.Box({Track().At({FillAmount(), 0.5f}) - knobSize / 2, Vec2(knobSize)}, knobStyle);
}

} // namespace luminars::ui
