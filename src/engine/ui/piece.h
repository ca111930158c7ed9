#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text_layout.h"

// Keeps a piece in a Handle and names it after that field, which is how journeys find it: `.BIND(btnStore)`.
#define BIND(field) Bind(field, #field)

namespace luminars::ui {

// A piece of any kind on its way into a container. An empty one adds nothing: `isOnSale ? Child(Tag()) : Child()`.
class Child {
public:
    Child() = default;
    template <class T>
    Child(Piece<T>&& piece) : element(piece.Take())
    {
    }

    void AddTo(Element& parent);

private:
    std::unique_ptr<Element> element;
};

// "rows[i].txtName" is named "txtName".
std::string NameOfField(std::string_view expression);

// An element that is being described. Each call sets one thing and hands the piece on; a call that does not suit the
// kind of element does not compile.
template <class T>
class [[nodiscard]] Piece {
public:
    explicit Piece(std::unique_ptr<T> made) : element(made.get()), owned(std::move(made)) {}
    explicit Piece(T& existing) : element(&existing) {}

    T* operator->() const { return element; }
    T& operator*() const { return *element; }
    std::unique_ptr<T> Take()
    {
        assert(owned && "A piece can be added only once");
        return std::move(owned);
    }

    // The same piece as one of its base classes.
    template <class Base>
    Piece<Base> As()
    {
        return Piece<Base>(std::unique_ptr<Base>(Take()));
    }

    // clang-format off
    template <class Field>
    Piece&& Bind(Handle<Field>& field, std::string_view name) { field = Handle<Field>(element); return Name(NameOfField(name)); }
    // Appends to a list of handles.
    template <class Field>
    Piece&& Bind(std::vector<Handle<Field>>& list, std::string_view name) { return Bind(list.emplace_back(), name); }
    Piece&& Name(std::string name) { element->name = std::move(name); return Self(); }
    Piece&& Hidden(bool isHidden = true) { element->SetActive(!isHidden); return Self(); }
    // For anything that has no call of its own: `.With([](ui::Image& image) { ... })`.
    template <class Change>
    Piece&& With(Change change) { change(*element); return Self(); }
    template <class... Children>
    Piece&& Add(Children&&... children) { (Child(std::move(children)).AddTo(*element), ...); return Self(); }

    // Its size.
    Piece&& Size(float width, float height) { Edit().width = width; return Height(height); }
    Piece&& Size(float side) { return Size(side, side); }
    Piece&& Width(float width) { Edit().width = width; return Self(); }
    Piece&& Height(float height) { Edit().height = height; return Self(); }
    Piece&& MinWidth(float width) { Edit().minSize.x = width; return Self(); }
    Piece&& MinHeight(float height) { Edit().minSize.y = height; return Self(); }
    Piece&& MaxWidth(float width) { Edit().maxSize.x = width; return Self(); }
    Piece&& MaxHeight(float height) { Edit().maxSize.y = height; return Self(); }
    // Drops a size that the theme gave it.
    Piece&& AutoSize() { Edit().width = Edit().height = std::nullopt; return Self(); }
    // Takes a share of the room left in its row or column.
    Piece&& Grow(float share = 1) { Edit().grow = share; return Self(); }
    Piece&& Aspect(float widthOverHeight) { Edit().aspect = widthOverHeight; return Self(); }
    // Laid out at this size and scaled as a whole, as a card is.
    Piece&& DesignSize(float width, float height) { Edit().designSize = Vec2(width, height); return Self(); }

    // Its place.
    Piece&& Margin(Insets margin) { Edit().margin = margin; return Self(); }
    Piece&& AlignSelf(Align align) { Edit().alignSelf = align; return Self(); }
    // Out of the flow, inside a corner, an edge or the middle of the parent: `.At(ui::anchor::topRight).Margin(48)`.
    Piece&& At(Vec2 anchor, Vec2 offset = {}) { Edit().pin = Pin{anchor, anchor, anchor, offset}; return Self(); }
    // Out of the flow, with its middle on that point of the parent.
    Piece&& CenterOn(Vec2 anchor, Vec2 offset = {}) { Edit().pin = Pin{anchor, anchor, Vec2(0.5f), offset}; return Self(); }
    // Out of the flow, stretched between two points of the parent: `.Span(ui::anchor::topLeft, ui::anchor::topRight)`.
    Piece&& Span(Vec2 from, Vec2 to) { Edit().pin = Pin{from, to, glm::mix(from, Vec2(0.5f), glm::notEqual(from, to))}; return Self(); }
    Piece&& Cover() { return Span({0, 0}, {1, 1}); }
    // Out of the flow, at a rectangle in the parent's units. For the inside of something with a design size.
    Piece&& Place(float x, float y, float width, float height) { At({0, 0}, {x, y}); return Size(width, height); }

    // Its children.
    Piece&& Flow(ui::Flow flow) { Edit().flow = flow; return Self(); }
    Piece&& Padding(Insets padding) { Edit().padding = padding; return Self(); }
    Piece&& Gap(float gap) { Edit().gap = gap; return Self(); }
    Piece&& AlignItems(Align align) { Edit().alignItems = align; return Self(); }
    Piece&& Justify(Align align) { Edit().justify = align; return Self(); }
    Piece&& CenterItems() { AlignItems(Align::Center); return Justify(Align::Center); }
    // Of a grid.
    Piece&& Columns(int count) { Edit().columns = count; return Self(); }
    Piece&& Clip() { element->clipsChildren = true; return Self(); }

    // Its look.
    Piece&& Box(const BoxStyle& style) { element->box = style; return Self(); }
    Piece&& Tint(Color color) { element->SetColor(color); return Self(); }
    Piece&& Alpha(float alpha) { element->alpha = alpha; return Self(); }
    Piece&& Pivot(Vec2 pivot) { element->pivot = pivot; return Self(); }
    Piece&& Angle(float degrees) { element->SetAngle(degrees); return Self(); }

    // The pointer.
    Piece&& BlockPointer(bool blocks = true) { element->blocksPointer = blocks; return Self(); }
    Piece&& IgnorePointer() { element->ignoresPointer = true; return Self(); }
    Piece&& Disabled(bool isDisabled = true) { element->SetInteractable(!isDisabled); return Self(); }

    // Labels.
    Piece&& AlignText(Align align) { element->EditStyle().align = align; return Self(); }
    Piece&& CenterText() { return AlignText(Align::Center); }
    Piece&& RightText() { return AlignText(Align::End); }
    Piece&& TopText() { element->EditStyle().alignDown = Align::Start; return Self(); }
    Piece&& Wrap(int maxLines = 0) { element->EditStyle().wraps = true; element->EditStyle().maxLines = maxLines; return Self(); }
    Piece&& OneLine() { element->EditStyle().wraps = false; return Self(); }
    Piece&& TextSize(float size, float minSize = 0) { element->EditStyle().size = size; element->EditStyle().minSize = minSize; return Self(); }
    Piece&& TextShadow(Color color = Color::Black().WithAlpha(0.55f)) { element->EditStyle().shadow = color; return Self(); }
    // For what other people wrote.
    Piece&& Plain() { element->SetMarkup(Markup::Plain); return Self(); }
    // Lets it end in an ellipsis: only a name on a small card that the player can read whole elsewhere.
    Piece&& MayShorten() { element->EditStyle().mayShorten = true; return Self(); }

    // Controls, pictures and bars.
    Piece&& OnClick(Action action) { element->onClick.Add(std::move(action)); return Self(); }
    template <class Handler>
    Piece&& OnChanged(Handler handler) { element->onChanged.Add(std::move(handler)); return Self(); }
    Piece&& Selected(bool isSelected = true) { element->SetSelected(isSelected); return Self(); }
    Piece&& FillAmount(float amount) { element->SetFillAmount(amount); return Self(); }
    Piece&& Fit(ui::Fit fit) { element->fit = fit; return Self(); }
    // clang-format on

private:
    Piece&& Self() { return std::move(*this); }
    Layout& Edit() { return element->EditLayout(); }

    T* element;
    std::unique_ptr<T> owned;
};

// A new element of any class, such as a widget: `ui::Make<UIPlayerCard>()`.
template <class T, class... Args>
Piece<T> Make(Args&&... args)
{
    return Piece<T>(std::make_unique<T>(std::forward<Args>(args)...));
}

// The same calls on an element that exists already, as in a widget's constructor: `ui::Edit(*this).Size(200, 88);`.
template <class T>
Piece<T> Edit(T& element)
{
    return Piece<T>(element);
}

} // namespace luminars::ui
