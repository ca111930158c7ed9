#pragma once

// What a screen is built from. docs/interface.md shows how.

#include "engine/ui/bar.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/lists.h"
#include "engine/ui/piece.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/tweens.h"

namespace luminars::ui {

Piece<Element> Container(Flow flow);

// Children on top of one another. It also serves as a group, to fade, hide or disable them together.
template <class... Children>
Piece<Element> Stack(Children&&... children)
{
    return Container(Flow::Stack).Add(children...);
}

template <class... Children>
Piece<Element> Row(Children&&... children)
{
    return Container(Flow::Row).Add(children...);
}

template <class... Children>
Piece<Element> Column(Children&&... children)
{
    return Container(Flow::Column).Add(children...);
}

// As many to a line as fit, or `.Columns(n)` equal cells. Cells that Grow share the grid's height.
template <class... Children>
Piece<Element> Grid(Children&&... children)
{
    return Container(Flow::Grid).Add(children...);
}

// A button with no look of its own round any content. The theme has the usual ones.
template <class... Children>
Piece<Button> Tappable(Children&&... children)
{
    return Make<Button>().Add(children...);
}

// Covers its parent, unseen, and takes a tap anywhere on it.
Piece<Button> TapSurface();

// Takes the spare room of a row or column.
Piece<Element> Spacer();
Piece<Element> Box(const BoxStyle& style);
Piece<Label> Text(std::string text, const TextStyle& style);
Piece<IconView> Icon(std::string_view name = {}, float size = 48, Color color = Color::White());
Piece<Image> Picture(std::string name = {});
Piece<Image> Picture(gfx::TexturePtr texture);
// The function needs "engine/ui/painter.h".
Piece<DrawingView> Drawing(DrawingView::Draw draw);

// The content is usually a row, a column or a grid.
Piece<ScrollView> ScrollDown(Child content);
Piece<ScrollView> ScrollAcross(Child content);

// Lets the player carry an element about. On release `onDrop` gets the topmost element under the pointer that blocks
// it, or null, and the element glides back to its place. Element::Drags is the way to anything finer.
void MakeDraggable(Element& element, std::function<void(Element* target)> onDrop, DragAxis axis = DragAxis::Any);

// Adds a clone to `overlay` that lies exactly over the original. A cloned button runs the original's handlers.
Element& CloneOnto(Element& overlay, const Element& original);
Button& CloneOnto(Element& overlay, const Button& original);

} // namespace luminars::ui
