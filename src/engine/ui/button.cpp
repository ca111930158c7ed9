/*
 * Passes taps on to handlers, recolours its content when selected, and derives its hover, press
 * and disabled looks while painting. The pointer callbacks set flags that Paint reads, and Paint
 * works on a copy of the style, so the stored one needs no restoring. The transform and alpha that
 * Paint leaves in the painter carry over to the children, which is how a label moves and fades
 * with the face.
 */
#include "engine/ui/button.h"

#include "engine/base/reset.h"
#include "engine/ui/label.h"
#include "engine/ui/painter.h"

namespace luminars::ui {
namespace {

constexpr float hoverLight = 0.1f;
constexpr float pressShade = 0.1f;
constexpr float hoverLift = 5;
constexpr float pressScale = 0.96f;
constexpr float lipLeftWhenPressed = 0.25f;
constexpr float disabledContentAlpha = 0.68f;

const ResetHook resetHook{[] { Button::OnAnyClick.Clear(); }};

Color Greyed(Color color)
{
    // A weighted brightness, tinted towards blue: white becomes 0.6, 0.66, 0.8 and black 0.04,
    // 0.06, 0.12. Alpha is kept.
    const float light = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return {light * 0.56f + 0.04f, light * 0.6f + 0.06f, light * 0.68f + 0.12f, color.a};
}

template <class Change>
void Recolor(BoxStyle& box, Change change)
{
    for (Color* color : {&box.color, &box.outline, &box.lip})
        *color = change(*color);
    if (box.gradient)
        box.gradient = change(*box.gradient);
}

} // namespace

Button::Button(std::string name) : Element(std::move(name))
{
    blocksPointer = true;
}

// The hover and hold flags are left at false, since they describe a pointer on the original.
Button::Button(const Button& other)
    : Element(other), selectedLook(other.selectedLook), showsFeedback(other.showsFeedback),
      isSelected(other.isSelected), unselectedColors(other.unselectedColors)
{
    // Copies of the handlers could outlive what they capture.
    onClick.Add([original = Handle<Button>(const_cast<Button&>(other))] {
        // Raises the original's onClick rather than calling its Click, so OnAnyClick is heard once
        // per tap, for the clone.
        if (original)
            original->onClick.Raise();
    });
}

std::unique_ptr<Node> Button::CloneSelf() const
{
    return std::unique_ptr<Node>(new Button(*this));
}

void Button::SetOnClick(Action action)
{
    onClick.Clear();
    onClick.Add(std::move(action));
}

void Button::Click()
{
    OnAnyClick.Raise(*this);
    onClick.Raise();
}

Label* Button::GetLabel()
{
    return GetInChildren<Label>();
}

IconView* Button::GetIcon()
{
    return GetInChildren<IconView>();
}

void Button::SetText(std::string_view text)
{
    if (Label* label = GetLabel())
        label->SetText(text);
}

void Button::SetSelected(bool selected)
{
    // The flag is stored even when there is no look to change to. Selecting twice must stop here,
    // or the second call would save the selected colours as the unselected ones.
    if (std::exchange(isSelected, selected) == selected || !selectedLook || !selectedLook->content)
        return;
    // The order fixes the slots of unselectedColors: the label is 0, the icon 1.
    const std::array<Element*, 2> content{GetLabel(), GetIcon()};
    for (int i = 0; i < Count(content); ++i) {
        if (!content[i])
            continue;
        if (selected)
            unselectedColors[i] = content[i]->GetColor();
        content[i]->SetColor(selected ? *selectedLook->content : unselectedColors[i]);
    }
}

void Button::OnPress(Vec2)
{
    isHeld = true;
    onHold.Raise(true);
}

void Button::OnRelease()
{
    isHeld = false;
    onHold.Raise(false);
}

void Button::Paint(Painter& painter)
{
    BoxStyle look = isSelected && selectedLook ? selectedLook->box : box;
    Rect face = Bounds();
    const bool hasBox = look.color.a > 0;
    // Sliding off while still holding ends the pressed look, and coming back restores it.
    const bool isDown = showsFeedback && isHeld && isHovered;
    const bool isLit = showsFeedback && isHovered && !isDown;
    const bool isDisabled = showsFeedback && hasBox && !IsInteractable();

    Affine content;
    if (isDisabled) {
        Recolor(look, Greyed);
    } else if (hasBox && isDown) {
        Recolor(look, [](Color color) { return color.Darker(pressShade); });
        // With a lip of 8 and a shadow drop of 4, sink is 6 and drop is 3. That leaves a lip of 2
        // and a shadow drop of 1, and the content goes down by 9.
        const float sink = look.lipHeight * (1 - lipLeftWhenPressed), drop = look.shadowDrop * (1 - lipLeftWhenPressed);
        look.lipHeight -= sink;
        look.shadowDrop -= drop;
        face = face.Inset({0, sink, 0, 0}).Moved({0, drop});
        content.origin.y = sink + drop;
    } else if (hasBox && isLit) {
        Recolor(look, [](Color color) { return color.Lighter(hoverLight); });
    } else if (isDown) {
        // The origin makes up for the scaling, so that the centre of the face stays where it is.
        content = Affine::Scaled(pressScale, face.Center() * (1 - pressScale));
    } else if (isLit) {
        content.origin.y = -hoverLift;
    }

    painter.Box(face, look);
    // Multiplied on the right, so the shift is in the button's own units. PaintTree puts the state
    // back once the children are drawn.
    painter.state.transform = painter.state.transform * content;
    if (isDisabled)
        painter.state.alpha *= disabledContentAlpha;
}

} // namespace luminars::ui
