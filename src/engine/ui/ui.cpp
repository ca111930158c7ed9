/*
 * Builds the basic elements that screens are put together from, and adds dragging and cloning to
 * elements that already exist. Each builder returns its new element as a piece, so that a caller
 * can go on chaining settings. MakeDraggable hangs handlers on an element's drag events, which run
 * later, and CloneOnto copies an element to the same place under another parent.
 */
#include "engine/ui/ui.h"

#include "engine/ui/interface.h"

namespace luminars::ui {
namespace {

constexpr float glideBackSeconds = 0.25f;

} // namespace

Piece<Element> Container(Flow flow)
{
    return Make<Element>().Flow(flow);
}

Piece<Button> TapSurface()
{
    return Make<Button>().Cover().With([](Button& button) { button.showsFeedback = false; });
}

Piece<Element> Spacer()
{
    return Make<Element>().Grow();
}

Piece<Element> Box(const BoxStyle& style)
{
    return Make<Element>().Box(style);
}

Piece<Label> Text(std::string text, const TextStyle& style)
{
    return Make<Label>(std::move(text), style);
}

Piece<IconView> Icon(std::string_view name, float size, Color color)
{
    return Make<IconView>(name, size, color);
}

Piece<Image> Picture(std::string name)
{
    return Make<Image>(std::move(name));
}

Piece<Image> Picture(gfx::TexturePtr texture)
{
    return Make<Image>().With([&](Image& image) { image.SetTexture(std::move(texture)); });
}

Piece<DrawingView> Drawing(DrawingView::Draw draw)
{
    return Make<DrawingView>(std::move(draw));
}

Piece<ScrollView> ScrollDown(Child content)
{
    return Make<ScrollView>(ScrollView::Direction::Down).Add(content);
}

Piece<ScrollView> ScrollAcross(Child content)
{
    return Make<ScrollView>(ScrollView::Direction::Across).Add(content);
}

void MakeDraggable(Element& element, std::function<void(Element*)> onDrop, DragAxis axis)
{
    DragEvents& drags = element.Drags();
    drags.axis = axis;
    // The begin and end handlers share this tween, so that taking hold of the element again stops
    // a glide that is still pulling it back.
    const auto glide = std::make_shared<Tween>();
    drags.onBegin.Add([&element, glide](const Drag&) {
        glide->Kill();
        element.SetRaised(true);
    });
    drags.onMove.Add([&element](const Drag& drag) { element.SetCanvasPosition(drag.position); });
    drags.onEnd.Add([&element, glide, onDrop = std::move(onDrop)](const Drag& drag) {
        *glide = MoveTo(element, {0, 0}, glideBackSeconds).OnComplete([&element] { element.SetRaised(false); });
        // An element that was hidden while it was carried drops on nothing: `onDrop` still runs,
        // but with null.
        Invoke(onDrop, element.IsActiveInHierarchy() ? Interface::ElementAt(drag.position) : nullptr);
    });
}

Element& CloneOnto(Element& overlay, const Element& original)
{
    // By the layout, since the original may still be sliding in.
    const Rect place = original.RestingRect().Moved(-overlay.RestingRect().position);
    Element& clone = SpawnItem(original, overlay);
    clone.SetOffset({0, 0});
    clone.SetLocalScale(1);
    // An original at (300, 200) with the overlay at (100, 50) is placed at (200, 150). Margins and
    // minimum sizes are cleared because they could shift or enlarge that rectangle.
    Edit(clone)
        .Place(place.position.x, place.position.y, place.size.x, place.size.y)
        .Margin(0)
        .MinWidth(0)
        .MinHeight(0);
    if (!place.IsEmpty())
        clone.EditLayout().designSize = original.Size();
    return clone;
}

Button& CloneOnto(Element& overlay, const Button& original)
{
    // The cast to Element picks the other overload; without it this would call itself for ever.
    return static_cast<Button&>(CloneOnto(overlay, static_cast<const Element&>(original)));
}

} // namespace luminars::ui
