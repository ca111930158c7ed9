#pragma once

#include "engine/base/event.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "engine/ui/style.h"

#include <array>

namespace luminars::ui {

class Canvas;
class Painter;
template <class T>
class Piece;

// One moment of a drag, in canvas units.
struct Drag {
    Vec2 start{};
    Vec2 position{};
    // Since the last step.
    Vec2 movement{};
};

// The way in which a drag must set off. Any other goes to a scroll view, unless the pointer was first held still.
enum class DragAxis { Any, Across, Down };

struct DragEvents {
    bool isEnabled = true;
    DragAxis axis = DragAxis::Any;
    Event<const Drag&> onBegin;
    Event<const Drag&> onMove;
    Event<const Drag&> onEnd;
};

// A rectangle of the interface: a container, a group, a coloured box, and the base of every widget and screen.
//
// Layout gives it a place. The node's own position, scale and rotation are applied on top of that, so tweens never
// disturb the layout: a local position of zero is "where it belongs". An inactive element takes no room.
class Element : public Node {
public:
    explicit Element(std::string name = {});
    ~Element() override;

    // Adds what the builders of pieces.h and the theme make.
    template <class T>
    T& Add(Piece<T> piece)
    {
        return AddChild(piece.Take());
    }

    Element* ParentElement() const { return parentElement; }
    // The active children that are elements, from back to front.
    const std::vector<Element*>& Items() const;
    Canvas* GetCanvas() const;

    // Layout. It is worked out when next needed, so the answers below are always up to date for a shown element.

    const Layout& GetLayout() const { return layout; }
    Layout& EditLayout();
    // In its own units, which for an element with a design size is that size.
    Vec2 Size() const;
    // Its place in its parent, before the offset, scale and rotation.
    Rect LayoutRect() const;
    // The same in the units of an element further up, or of the canvas: where it will be once every tween is over.
    Rect RestingRect(const Element* ancestor = nullptr) const;
    // From its own units to the canvas's, with every tween on the way.
    Affine ToCanvas() const;
    Rect CanvasRect() const { return ToCanvas().Bounds({{0, 0}, Size()}); }
    Vec2 CanvasPosition() const { return CanvasRect().Center(); }
    bool Contains(Vec2 canvasPoint) const;

    // On top of the layout.

    Vec2 Offset() const { return LocalPosition(); }
    void SetOffset(Vec2 offset) { SetLocalPosition({offset, 0}); }
    // The offset that would put its middle on that point.
    Vec2 OffsetTo(Vec2 canvasPoint) const;
    void SetCanvasPosition(Vec2 canvasPoint) { SetOffset(OffsetTo(canvasPoint)); }
    // Clockwise, in degrees.
    void SetAngle(float degrees);
    // A raised element keeps its place in the layout, but is drawn over its whole canvas, unclipped, and lets the
    // pointer through. It is how a card is carried.
    void SetRaised(bool raised);
    bool IsRaised() const { return isRaised; }

    // The point that it scales and turns about, as fractions of its size.
    Vec2 pivot{0.5f, 0.5f};
    // Also fades its children. It has no effect on the pointer.
    float alpha = 1;
    // Drawn behind everything else of it.
    BoxStyle box;
    bool clipsChildren = false;
    // What it clips them to, in its own units.
    virtual Rect ClipRect() const { return Bounds(); }

    // The main colour: a box's, a label's text, a picture's tint, a bar's fill.
    virtual Color GetColor() const { return box.color; }
    virtual void SetColor(Color color);

    // The pointer.

    // Whether it keeps the pointer from what lies behind. Controls and the theme's panels do.
    bool blocksPointer = false;
    // Off, it and its children still block the pointer but do not react.
    bool IsInteractable() const { return isInteractable; }
    void SetInteractable(bool interactable) { isInteractable = interactable; }
    bool IsInteractableInHierarchy() const;
    // On, the pointer passes through it and its children as if they were not there.
    bool ignoresPointer = false;
    // Asking for these makes it draggable.
    DragEvents& Drags();

    // Whether a tap does something here.
    virtual bool IsControl() const { return false; }
    // What a player reads on this element itself.
    virtual std::string ShownText() const { return {}; }
    // What it and its children show follows the clock or chance, such as a countdown or a sample of a pack's goods, so
    // two looks at the same state may differ. The driver leaves it out when it compares a screen with itself reopened.
    bool isLive = false;
    // What it shows names the page of its screen that is in view, such as a week of a calendar: the player turns the
    // pages, and the screen may keep one in view while what it holds moves on, where opened again it would start on
    // another. The driver compares a screen with itself reopened only while the two show the same page.
    bool namesPage = false;

    // Draws it and its children. The painter is in the parent's units.
    void PaintTree(Painter& painter, bool isClipped = false);
    // Gives it this place in its parent. Only a container that sets out its own children needs these two.
    void Arrange(const Rect& place);
    // The size that it would like, given this much width.
    Vec2 Measure(float width);

protected:
    Element(const Element& other);
    std::unique_ptr<Node> CloneSelf() const override;
    void OnChildrenChanged() override;
    void OnParentChanged() override;

    // Call when something has changed that MeasureContent depends on.
    void InvalidateLayout();
    // The size of what lies inside the padding.
    virtual Vec2 MeasureContent(float width);
    virtual void ArrangeContent(const Rect& content);
    // These two do not bring the layout up to date, so they are for painting and arranging.
    Rect Bounds() const { return {{0, 0}, size}; }
    Rect ContentRect() const { return Bounds().Inset(layout.padding); }
    void UpdateLayout() const;

    // Paint may change the painter's state for the children. PaintOver comes after them.
    virtual void Paint(Painter& painter);
    virtual void PaintOver(Painter& /*painter*/) {}

    // A press goes to the nearest control at or above the element under the pointer.
    virtual void OnHover(bool /*isOver*/) {}
    virtual void OnPress(Vec2 /*canvasPoint*/) {}
    // Follows every press, whether it ends in a tap, a drag or nothing.
    virtual void OnRelease() {}
    virtual void OnTap() {}
    // Every element above a press hears of it first. True keeps it from the control.
    virtual bool InterceptPress() { return false; }
    // A drag goes to the nearest element that wants it. `setOff` is how the pointer has moved so far.
    virtual bool WantsDrag(Vec2 setOff, bool wasHeld) const;
    virtual void OnDragBegin(const Drag& drag);
    virtual void OnDragMove(const Drag& drag);
    virtual void OnDragEnd(const Drag& drag);
    // False passes it on upwards.
    virtual bool OnWheel(float /*notches*/) { return false; }
    // Each step, for the element that has the keyboard.
    virtual void OnKeyboard() {}
    virtual void OnKeyboardLost() {}

private:
    friend class Canvas;
    friend class Interface;

    struct Measurement {
        float width = -1;
        Vec2 size{};
    };

    Affine ToParent() const;
    Vec2 MeasureAfresh(float width);
    Element* HitTest(Vec2 parentPoint, bool isClipped);

    Layout layout;
    Element* parentElement = nullptr;
    mutable std::vector<Element*> items;
    std::unique_ptr<DragEvents> drags;
    // A row asks its children about a few different widths.
    std::array<Measurement, 4> measurements;
    int measurementCount = 0;
    Rect rect;
    Vec2 size{};
    // From its own units to its parent's, which differ only with a design size.
    float fitScale = 1;
    mutable bool areItemsStale = true;
    bool needsArranging = true;
    bool isInteractable = true;
    bool isRaised = false;
};

} // namespace luminars::ui
