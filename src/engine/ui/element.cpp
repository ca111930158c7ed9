/*
 * Lays out, transforms, hit-tests and paints a tree of elements. A change marks an element and its
 * ancestors as stale, and the next query or draw on a canvas starts a pass from the top: Measure
 * answers from a small cache, and Arrange hands places down. Offset, scale and rotation come in at
 * ToParent, so they never alter the stored rect. Painting runs through the children from back to
 * front and hit tests from front to back, so what is seen on top is hit first.
 */
#include "engine/ui/element.h"

#include "engine/ui/canvas.h"
#include "engine/ui/flow.h"
#include "engine/ui/painter.h"

namespace luminars::ui {
namespace {

// Inside a clipped area, an element this far outside it is skipped with all its children.
constexpr float cullMargin = 64;
constexpr float invisibleAlpha = 0.004f;

} // namespace

Element::Element(std::string name) : Node(std::move(name)) {}

// The copy gets no parent, place, measurements, raised state or drag handlers. Its defaults mark
// it as stale, so its first pass works everything out.
Element::Element(const Element& other)
    : Node(other), pivot(other.pivot), alpha(other.alpha), box(other.box), clipsChildren(other.clipsChildren),
      blocksPointer(other.blocksPointer), ignoresPointer(other.ignoresPointer), isLive(other.isLive),
      namesPage(other.namesPage), layout(other.layout), isInteractable(other.isInteractable)
{
}

Element::~Element() = default;

std::unique_ptr<Node> Element::CloneSelf() const
{
    return std::unique_ptr<Node>(new Element(*this));
}

void Element::OnChildrenChanged()
{
    areItemsStale = true;
    InvalidateLayout();
}

void Element::OnParentChanged()
{
    // Null under a node that is not an element, which makes this one the top of its own tree.
    parentElement = dynamic_cast<Element*>(Parent());
}

const std::vector<Element*>& Element::Items() const
{
    if (std::exchange(areItemsStale, false)) {
        items.clear();
        for (Node* child : Children()) {
            // The parentElement check leaves out a canvas placed below this element: it never
            // takes a parentElement, and is laid out and drawn as a root.
            auto* element = dynamic_cast<Element*>(child);
            if (element && element->IsActive() && element->parentElement == this)
                items.push_back(element);
        }
    }
    return items;
}

Canvas* Element::GetCanvas() const
{
    return parentElement ? parentElement->GetCanvas() : dynamic_cast<Canvas*>(const_cast<Element*>(this));
}

Layout& Element::EditLayout()
{
    // Stale marks are set before the caller writes, so the reference is for immediate use. A write
    // through one kept past the next pass would go unnoticed.
    InvalidateLayout();
    return layout;
}

void Element::InvalidateLayout()
{
    // Goes up to the root, because a parent's size may depend on this one, and because Arrange
    // stops at an unmarked element whose size has not changed.
    for (Element* element = this; element; element = element->parentElement) {
        element->needsArranging = true;
        element->measurementCount = 0;
    }
}

void Element::UpdateLayout() const
{
    if (Canvas* canvas = GetCanvas())
        canvas->LayOut();
}

Vec2 Element::Measure(float width)
{
    for (int i = 0; i < std::min(measurementCount, Count(measurements)); ++i) {
        if (measurements[i].width == width)
            return measurements[i].size;
    }
    // The minimum is applied last, so it wins over a smaller maximum.
    const Vec2 measured = glm::max(glm::min(MeasureAfresh(width), layout.maxSize), layout.minSize);
    // The slots form a ring: a fifth width overwrites the first. The count keeps rising past 4,
    // and the lookup caps it.
    measurements[measurementCount++ % measurements.size()] = {width, measured};
    return measured;
}

Vec2 Element::MeasureAfresh(float available)
{
    if (layout.width && layout.height)
        return {*layout.width, *layout.height};
    const float room = layout.width.value_or(std::min(available, layout.maxSize.x));

    const float aspect = layout.designSize ? layout.designSize->x / layout.designSize->y : layout.aspect;
    if (aspect > 0) {
        // With an aspect of 2, a height of 100 gives 200 by 100. A design size of 400 by 200 in a
        // room of 300 gives 300 by 150. Where the room is unbounded, an aspect alone has only the
        // minimum width to go by.
        float width = room < unbounded ? room : layout.minSize.x;
        if (layout.height)
            width = *layout.height * aspect;
        else if (layout.designSize && !layout.width)
            width = std::min(room, layout.designSize->x);
        return {width, width / aspect};
    }

    const Vec2 padding = layout.padding.Total();
    const Vec2 natural = MeasureContent(Narrowed(room, padding.x)) + padding;
    // Content wider than the room reports the room's width, while its height is passed on in full.
    return {layout.width.value_or(std::min(natural.x, room)), layout.height.value_or(natural.y)};
}

Vec2 Element::MeasureContent(float width)
{
    return MeasureFlow(*this, width);
}

void Element::Arrange(const Rect& place)
{
    rect = place;
    const Vec2 newSize = layout.designSize.value_or(place.size);
    fitScale = 1;
    if (layout.designSize) {
        // A 400 by 200 design in a place of 300 by 300 gets a scale of 0.75 and a centred rect of
        // 300 by 150. Its children are still laid out in 400 by 200.
        fitScale = std::min(place.size.x / newSize.x, place.size.y / newSize.y);
        rect = {place.Center() - newSize * fitScale / 2.0f, newSize * fitScale};
    }
    // The new place is already stored, so a mere move ends here: the children's places are
    // relative to this element.
    if (!needsArranging && newSize == size)
        return;

    // Cleared before the children are arranged, so that an invalidation during that work still
    // counts for the next pass.
    needsArranging = false;
    size = newSize;
    ArrangeContent(ContentRect());
    // Pinned children go by the whole size, not by what is inside the padding.
    ArrangePinned(*this, size);
}

void Element::ArrangeContent(const Rect& content)
{
    ArrangeFlow(*this, content);
}

Vec2 Element::Size() const
{
    UpdateLayout();
    return size;
}

Rect Element::LayoutRect() const
{
    UpdateLayout();
    return rect;
}

Rect Element::RestingRect(const Element* ancestor) const
{
    Rect place = LayoutRect();
    // Each step goes through one ancestor's fit scale and resting place. It stops before the given
    // ancestor, so the result is in that one's own units.
    for (const Element* above = parentElement; above && above != ancestor; above = above->parentElement)
        place = Affine::Scaled(above->fitScale, above->rect.position).Bounds(place);
    return place;
}

Affine Element::ToParent() const
{
    const Vec3 scale = LocalScale();
    Affine tweened{{scale.x, 0}, {0, scale.y}};
    if (const Quat rotation = LocalRotation(); rotation.w != 1) {
        tweened.xAxis = rotation * Vec3(scale.x, 0, 0);
        tweened.yAxis = rotation * Vec3(0, scale.y, 0);
    }
    // The pivot keeps its place however the element is scaled or turned. At 100 wide, a scale of 2
    // about the middle moves the origin by 50 - 100 = -50.
    const Vec2 pivotPoint = pivot * rect.size;
    return {tweened.xAxis * fitScale, tweened.yAxis * fitScale,
            rect.position + Offset() + pivotPoint - tweened.ApplyToVector(pivotPoint)};
}

Affine Element::ToCanvas() const
{
    // One update is enough for the whole walk, as ToParent only reads what is stored.
    UpdateLayout();
    Affine transform = ToParent();
    for (const Element* above = parentElement; above; above = above->parentElement)
        transform = above->ToParent() * transform;
    return transform;
}

bool Element::Contains(Vec2 canvasPoint) const
{
    const Vec2 point = ToCanvas().Inverse().Apply(canvasPoint);
    return Bounds().Contains(point);
}

Vec2 Element::OffsetTo(Vec2 canvasPoint) const
{
    const Vec2 target = parentElement ? parentElement->ToCanvas().Inverse().Apply(canvasPoint) : canvasPoint;
    // The present middle already includes the offset, so the distance still to go is added to that
    // offset.
    return Offset() + target - ToParent().Apply(size / 2.0f);
}

void Element::SetAngle(float degrees)
{
    SetLocalRotation(glm::angleAxis(Radians(degrees), Vec3(0, 0, 1)));
}

void Element::SetRaised(bool raised)
{
    Canvas* canvas = GetCanvas();
    // Without a canvas there is no list to draw it from, and a raised flag would only hide it from
    // the normal pass.
    isRaised = raised && canvas;
    if (!canvas)
        return;
    // Removed first in either case. Raising again thus puts it last, over the others that are
    // raised.
    std::erase_if(canvas->raised, [&](const Handle<Element>& other) { return !other || other == this; });
    if (raised)
        canvas->raised.emplace_back(this);
}

void Element::SetColor(Color color)
{
    box.color = color;
    box.gradient.reset();
}

bool Element::IsInteractableInHierarchy() const
{
    return isInteractable && (!parentElement || parentElement->IsInteractableInHierarchy());
}

DragEvents& Element::Drags()
{
    if (!drags) {
        drags = std::make_unique<DragEvents>();
        // Set only when the events are first made; blocksPointer can be turned off afterwards and
        // stays off.
        blocksPointer = true;
    }
    return *drags;
}

bool Element::WantsDrag(Vec2 setOff, bool wasHeld) const
{
    // An exact diagonal counts as Down.
    const DragAxis axis = std::abs(setOff.x) > std::abs(setOff.y) ? DragAxis::Across : DragAxis::Down;
    return drags && drags->isEnabled && (wasHeld || drags->axis == DragAxis::Any || drags->axis == axis);
}

void Element::OnDragBegin(const Drag& drag)
{
    Drags().onBegin.Raise(drag);
}

void Element::OnDragMove(const Drag& drag)
{
    Drags().onMove.Raise(drag);
}

void Element::OnDragEnd(const Drag& drag)
{
    Drags().onEnd.Raise(drag);
}

Element* Element::HitTest(Vec2 parentPoint, bool isClipped)
{
    if (ignoresPointer || isRaised)
        return nullptr;
    const Vec2 point = ToParent().Inverse().Apply(parentPoint);
    // Without clipping, children can be hit outside their parent's bounds, so only clipping or
    // culling may rule out a whole branch.
    if (clipsChildren ? !ClipRect().Contains(point) : isClipped && !Bounds().Inset(-cullMargin).Contains(point))
        return nullptr;

    // Items() has to run first, as it may rebuild the vector that items.rend() then refers to.
    for (auto item = Items().rbegin(); item != items.rend(); ++item) {
        if (Element* hit = (*item)->HitTest(point, isClipped || clipsChildren))
            return hit;
    }
    return blocksPointer && Bounds().Contains(point) ? this : nullptr;
}

void Element::Paint(Painter& painter)
{
    painter.Box(Bounds(), box);
}

void Element::PaintTree(Painter& painter, bool isClipped)
{
    const Painter::State outer = painter.state;
    // The resting scale takes in fitScale but not the tweened scale.
    const Painter::State own{outer.transform * ToParent(), outer.restingScale * fitScale, outer.alpha * alpha,
                             outer.clip};
    // A scale of 0 on either axis gives a determinant of 0, which leaves no area to draw.
    if (own.alpha < invisibleAlpha || own.transform.Determinant() == 0 ||
        (isClipped && !own.transform.Bounds(Bounds().Inset(-cullMargin)).Overlaps(own.clip)))
        return;

    painter.state = own;
    Paint(painter);
    // Set after Paint, so the element's own box is not cut by its clip. The clip is the upright
    // box around the area, even when the element is turned.
    if (clipsChildren)
        painter.state.clip = own.clip.Intersection(own.transform.Bounds(ClipRect()));
    for (Element* item : Items()) {
        if (!item->isRaised)
            item->PaintTree(painter, isClipped || clipsChildren);
    }
    // Drops what Paint changed and the children's clip before PaintOver draws.
    painter.state = own;
    PaintOver(painter);
    painter.state = outer;
}

} // namespace luminars::ui
