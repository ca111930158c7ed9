/*
 * Keeps one scroll position and moves the first child by it, from several sources: drags, flicks,
 * the wheel and tweens from ScrollTo. All of them end in SetScroll, which arranges the child but
 * does not clamp, so the position may lie past either end for a while. Update runs the flick, the
 * wheel and the spring back, and rests during a drag. Stop ends earlier movement before a new
 * drag, wheel turn or ScrollTo takes over.
 */
#include "engine/ui/scroll_view.h"

#include "engine/base/clock.h"
#include "engine/ui/painter.h"

namespace luminars::ui {
namespace {

constexpr float wheelNotch = 160;
// These four are shares for each step.
constexpr float wheelCatchUp = 0.3f;
constexpr float speedKept = 0.955f;
constexpr float speedKeptPastEnd = 0.55f;
constexpr float springBack = 0.2f;
constexpr float speedSmoothing = 0.4f;
constexpr float dragPastEnd = 0.35f;
constexpr float restingSpeed = 12;
// A press on a list that moves faster than this only stops it.
constexpr float catchingSpeed = 240;
// Shadows and badges may reach this far out of the sides, and the content starts and ends this far in.
constexpr float sideBleed = 20;
constexpr float endPadding = 8;
constexpr float barWidth = 6;
constexpr float barGap = 10;
constexpr float shortestBar = 60;

} // namespace

ScrollView::ScrollView(Direction direction) : axis(direction == Direction::Across ? 0 : 1)
{
    clipsChildren = true;
    blocksPointer = true;
    EditLayout().padding = axis == 0 ? Insets(endPadding, 0) : Insets(0, endPadding);
}

std::unique_ptr<Node> ScrollView::CloneSelf() const
{
    auto clone = std::unique_ptr<ScrollView>(new ScrollView(*this));
    // The copy also took the tween handle. Emptying it keeps Stop on the clone away from the tween
    // of the original.
    clone->glide = {};
    return clone;
}

Rect ScrollView::ClipRect() const
{
    return Bounds().Inset(axis == 0 ? Insets(0, -sideBleed) : Insets(-sideBleed, 0));
}

Vec2 ScrollView::MeasureContent(float width)
{
    return Items().empty() ? Vec2(0) : Items().front()->Measure(axis == 0 ? unbounded : width);
}

void ScrollView::ArrangeContent(const Rect& content)
{
    const float oldMax =
        std::exchange(maxScroll, std::max(0.0f, MeasureContent(content.size.x)[axis] - content.size[axis]));
    // Clamps only when the range shrank: from 500 to 200, a position of 450 becomes 200. Otherwise
    // a new layout would cut short an overshoot that is still springing back.
    if (maxScroll < oldMax)
        scroll = std::min(scroll, maxScroll);
    SetScroll(scroll);
}

void ScrollView::SetScroll(float position)
{
    scroll = position;
    if (Items().empty())
        return;
    Rect place = ContentRect();
    place.position[axis] -= scroll;
    // The child gets its full length, not that of the view: a view of 300 with 200 to scroll gives
    // it 500.
    place.size[axis] += maxScroll;
    Items().front()->Arrange(place);
}

float ScrollView::MaxScroll() const
{
    UpdateLayout();
    return maxScroll;
}

void ScrollView::Stop()
{
    speed = 0;
    wheelDebt = 0;
    glide.Kill();
}

Tween ScrollView::ScrollTo(float position, float seconds)
{
    Stop();
    position = Clamp(position, 0, MaxScroll());
    if (seconds <= 0) {
        SetScroll(position);
        return {};
    }
    return glide = Tween::To(
               *this, "scroll", [this] { return scroll; }, [this](float value) { SetScroll(value); }, position,
               seconds);
}

Tween ScrollView::ScrollTo(const Element& target, float seconds, Align align)
{
    // By the layout alone, since the target may still be sliding or popping in.
    const Rect place = target.RestingRect(this);
    // The same share of both rectangles is lined up. With Center, a target centred on 700 in a
    // view centred on 150 adds 550 to the position.
    const Vec2 share(LeadingShare(align));
    return ScrollTo(scroll + (place.At(share) - ContentRect().At(share))[axis], seconds);
}

bool ScrollView::InterceptPress()
{
    const bool wasMoving = std::abs(speed) > catchingSpeed;
    speed = 0;
    return wasMoving;
}

bool ScrollView::WantsDrag(Vec2 setOff, bool) const
{
    return maxScroll > 0 && std::abs(setOff[axis]) >= std::abs(setOff[1 - axis]) / 2;
}

void ScrollView::OnDragBegin(const Drag&)
{
    Stop();
    isDragged = true;
}

void ScrollView::OnDragMove(const Drag& drag)
{
    // Negative, since the content follows the pointer: dragging up scrolls further down. The
    // inverse transform turns canvas units into the view's own.
    const float moved = -ToCanvas().Inverse().ApplyToVector(drag.movement)[axis];
    speed = Lerp(speed, moved / Clock::step, speedSmoothing);
    SetScroll(scroll + moved * (Overshoot() != 0 ? dragPastEnd : 1));
}

void ScrollView::OnDragEnd(const Drag&)
{
    isDragged = false;
}

bool ScrollView::OnWheel(float notches)
{
    // Counts from where the wheel was already heading, so quick notches add up. At 100 with 60
    // still owed, a notch of -1 aims for 320. This has to come before Stop, which clears the debt.
    const float target = Clamp(scroll + wheelDebt - notches * wheelNotch, 0, maxScroll);
    Stop();
    wheelDebt = target - scroll;
    return maxScroll > 0;
}

void ScrollView::Update()
{
    if (isDragged || (speed == 0 && wheelDebt == 0 && Overshoot() == 0))
        return;
    // The last half unit is covered at once, so that it comes to rest.
    const auto part = [](float distance, float share) {
        return std::abs(distance) < 0.5f ? distance : distance * share;
    };
    const float wheel = part(wheelDebt, wheelCatchUp);
    wheelDebt -= wheel;
    // Past an end the speed dies much faster, so a flick runs only a little way over.
    speed *= Overshoot() != 0 ? speedKeptPastEnd : speedKept;
    if (std::abs(speed) < restingSpeed)
        speed = 0;

    scroll += wheel + speed * Clock::step;
    const float overshoot = Overshoot();
    // Takes back a fifth of the overshoot in each step: with a maximum of 200, 210 becomes 208.
    SetScroll(Clamp(scroll, 0, maxScroll) + (overshoot - part(overshoot, springBack)));
}

void ScrollView::PaintOver(Painter& painter)
{
    // Also keeps the division by maxScroll below from meeting zero.
    if (maxScroll < 1)
        return;
    const Rect track = ContentRect();
    const float length = track.size[axis];
    Rect bar{Vec2(Bounds().size[1 - axis] + barGap), Vec2(barWidth)};
    // The bar is to the track as the view is to the content: 300 of 500 gives a bar of 180.
    // Halfway through, it starts 60 along.
    bar.size[axis] = std::max(shortestBar, length * length / (length + maxScroll));
    bar.position[axis] = track.position[axis] + (length - bar.size[axis]) * Clamp01(scroll / maxScroll);
    painter.Box(bar, {.color = barColor, .radius = barWidth});
}

} // namespace luminars::ui
