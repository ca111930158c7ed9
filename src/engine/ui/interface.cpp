/*
 * Turns pointer and key input into calls on elements, and paints the canvases. HandleInput finds
 * the element under the pointer, then runs hover, wheel, press, move and release in that order,
 * all of them sharing one file-wide state. A press remembers both the element hit and the control
 * around it. Once the pointer strays far enough, an element on that chain may take the gesture as
 * a drag, which ends the press; otherwise a release over the same control becomes a tap.
 */
#include "engine/ui/interface.h"

#include "engine/base/clock.h"
#include "engine/base/reset.h"
#include "engine/host/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"
#include "engine/ui/world_anchor.h"

#include <ranges>

namespace luminars::ui {
namespace {

// A pointer that strays less than this is still tapping.
constexpr float dragThreshold = 16;
constexpr double holdSeconds = 0.3;

struct State {
    Handle<Element> hovered;
    // What the pointer went down on, and the control that heard of it.
    Handle<Element> hit;
    Handle<Element> pressed;
    Handle<Element> dragged;
    Handle<Element> keyboardOwner;
    Drag drag;
    double pressTime = 0;
    bool mayStartDrag = false;
    bool ownsPress = false;
    bool isOver = false;
};

State state;
// The elements held are dropped without hearing OnRelease, OnDragEnd or OnKeyboardLost.
const ResetHook resetHook{[] { state = {}; }};

bool CanReact(const Element* element)
{
    return element && element->IsActiveInHierarchy() && element->IsInteractableInHierarchy();
}

Element* ControlOf(Element* element)
{
    // The climb stops at the nearest control even if that one cannot react, so a disabled control
    // does not pass its tap to one around it.
    while (element && !element->IsControl())
        element = element->ParentElement();
    return CanReact(element) ? element : nullptr;
}

void PaintLetterbox(Painter& painter, Vec2 size)
{
    // The canvas's top edge in pixels is the height of each bar. With a height of 1080 and an edge
    // at 60, they cover 0 to 60 and 1020 to 1080.
    const float bar = Canvas::ToPixels().origin.y;
    for (const float top : {0.0f, size.y - bar})
        painter.Box({{0, top}, {size.x, bar}}, {.color = Color::Black()});
}

} // namespace

Vec2 Interface::PointerPosition()
{
    return Canvas::FromPixels(Input::PointerPosition());
}

bool Interface::IsPointerOver()
{
    return state.isOver;
}

bool Interface::IsDragging()
{
    return static_cast<bool>(state.dragged);
}

Element* Interface::ElementAt(Vec2 canvasPoint)
{
    // Draw paints the canvases in this order, so the search runs backwards to meet the topmost
    // first.
    const std::vector<Canvas*> canvases = Canvas::All();
    for (Canvas* canvas : canvases | std::views::reverse) {
        if (Element* hit = canvas->ElementAt(canvasPoint))
            return hit;
    }
    return nullptr;
}

Element* Interface::ControlAt(Vec2 canvasPoint)
{
    return ControlOf(ElementAt(canvasPoint));
}

bool Interface::TakeBackKey()
{
    if (!Input::WasKeyPressed(Key::Escape))
        return false;
    Input::ConsumeKey();
    return true;
}

bool Interface::IsTyping()
{
    return static_cast<bool>(state.keyboardOwner);
}

void Interface::GiveKeyboardTo(Element* element)
{
    // The new owner is stored before the old one is told, so HasKeyboard already answers correctly
    // inside OnKeyboardLost.
    const Handle<Element> previous = std::exchange(state.keyboardOwner, element);
    if (previous && previous != element)
        previous->OnKeyboardLost();
}

bool Interface::HasKeyboard(const Element& element)
{
    return state.keyboardOwner == &element;
}

// Any handler may hide or destroy anything, so elements are held by handle and checked again after each call.
void Interface::HandleInput()
{
    if (!CanReact(state.keyboardOwner.Get()))
        GiveKeyboardTo(nullptr);
    if (state.keyboardOwner)
        state.keyboardOwner->OnKeyboard();

    WorldAnchor::PlaceAll();
    const Vec2 point = PointerPosition();
    const Handle<Element> hit = ElementAt(point);
    if (Input::WasPointerPressed())
        state.ownsPress = static_cast<bool>(hit);
    // From the press to its release the answer depends on where the press began, so a press that
    // began beside the interface stays outside it while crossing a button.
    state.isOver = Input::IsPointerHeld() || Input::WasPointerReleased() ? state.ownsPress : static_cast<bool>(hit);
    Hover(state.dragged ? nullptr : ControlOf(hit.Get()));

    if (Input::Wheel() != 0 && !state.dragged) {
        // The wheel goes up from the hit element until one accepts it. Those that cannot react are
        // passed over.
        for (Element* element = hit.Get(); element && !(CanReact(element) && element->OnWheel(Input::Wheel()));)
            element = element->ParentElement();
    }

    if (Input::WasPointerPressed()) {
        // A press or drag that is still open ends at a point far outside, so that it cannot count
        // as a tap.
        Release(Vec2(-unbounded));
        Press(hit.Get(), point);
    } else if (Input::IsPointerHeld() || Input::WasPointerReleased()) {
        // This also runs in the step of the release, so a drag gets its last movement before
        // OnDragEnd.
        Move(point);
    }
    // A press and release within one step go through Press and then Release, and can still tap.
    if (!Input::IsPointerHeld())
        Release(point);
}

void Interface::Hover(Element* control)
{
    const Handle<Element> previous = std::exchange(state.hovered, control);
    if (previous == control)
        return;
    if (previous)
        previous->OnHover(false);
    if (state.hovered)
        state.hovered->OnHover(true);
}

void Interface::Press(Element* hit, Vec2 point)
{
    state.hit = hit;
    state.drag = {point, point};
    state.pressTime = Clock::Time();
    state.mayStartDrag = true;

    bool isIntercepted = false;
    // Every ancestor is asked, even after one has intercepted. Interception leaves no control
    // pressed, but the hit stays, so a drag can still begin.
    for (Element* element = hit; element; element = element->ParentElement())
        isIntercepted |= element->InterceptPress();
    state.pressed = isIntercepted ? nullptr : ControlOf(hit);
    // This comes before OnPress, so a control that claims the keyboard there keeps it.
    if (state.keyboardOwner != state.pressed)
        GiveKeyboardTo(nullptr);
    if (state.pressed)
        state.pressed->OnPress(point);
}

void Interface::Move(Vec2 point)
{
    const Vec2 setOff = point - state.drag.start;
    // Straying by (12, 12) is about 17 units and passes the threshold. The elements are asked once
    // per press; if none wants the drag, the press goes on and may still tap.
    if (state.mayStartDrag && glm::length(setOff) > dragThreshold) {
        state.mayStartDrag = false;
        const bool wasHeld = Clock::Time() - state.pressTime > holdSeconds;
        Element* taker = state.hit.Get();
        while (taker && !(CanReact(taker) && taker->WantsDrag(setOff, wasHeld)))
            taker = taker->ParentElement();
        state.dragged = taker;
        if (taker)
            EndPress();
        if (state.dragged)
            state.dragged->OnDragBegin(state.drag);
    }

    if (state.dragged && state.dragged->IsActiveInHierarchy()) {
        // The position has not changed since the press, so the first movement includes the
        // distance spent reaching the threshold.
        state.drag.movement = point - std::exchange(state.drag.position, point);
        state.dragged->OnDragMove(state.drag);
    }
}

void Interface::EndPress()
{
    if (const Handle<Element> pressed = std::exchange(state.pressed, nullptr))
        pressed->OnRelease();
}

void Interface::Release(Vec2 point)
{
    state.mayStartDrag = false;
    if (const Handle<Element> dragged = std::exchange(state.dragged, nullptr))
        dragged->OnDragEnd(state.drag);

    const Handle<Element> pressed = state.pressed;
    // This is decided before EndPress, which clears the pressed control and whose OnRelease may
    // change what lies under the point.
    const bool isTap = pressed && pressed == ControlAt(point);
    EndPress();
    if (isTap && CanReact(pressed.Get()))
        pressed->OnTap();
}

void Interface::Draw(glm::ivec2 size)
{
    WorldAnchor::PlaceAll();
    Painter painter(size);
    painter.StartNotingPictures();
    // The first pass may find pictures that must be made, and is then painted again. Noting has
    // ended by the second, so there are at most two.
    do {
        PaintLetterbox(painter, size);
        for (Canvas* canvas : Canvas::All())
            canvas->Draw(painter);
    } while (painter.DrawNotedPictures());
}

} // namespace luminars::ui
