#pragma once

#include "engine/ui/element.h"

namespace luminars::ui {

class IconView;
class Label;

// Anything that can be tapped. Its hovered, pressed and disabled looks follow from its box; one without a box lifts
// and shrinks instead. A clone of a button also runs the original's handlers, for as long as the original lives.
class Button : public Element {
public:
    // What a selected tab or option changes to.
    struct SelectedLook {
        BoxStyle box;
        // For the first label and the first icon.
        std::optional<Color> content;
    };

    explicit Button(std::string name = {});

    // Use Add for a handler that stays, and Subscribe for one that belongs to something else.
    Event<> onClick;
    // True when the pointer goes down on it, false when that press ends in any way.
    Event<bool> onHold;
    // Before a button's own handlers, for the click sound.
    static inline Event<Button&> OnAnyClick;

    // Makes this the only handler.
    void SetOnClick(Action action);
    // Does what a tap does, even when a tap could not.
    void Click();
    bool IsHeld() const { return isHeld; }

    // The first label and the first icon inside it.
    Label* GetLabel();
    IconView* GetIcon();
    void SetText(std::string_view text);

    bool IsSelected() const { return isSelected; }
    void SetSelected(bool selected);
    std::optional<SelectedLook> selectedLook;

    // Off for a surface, such as "tap to continue", that should not look like a button.
    bool showsFeedback = true;

    bool IsControl() const override { return true; }

protected:
    Button(const Button& other);
    std::unique_ptr<Node> CloneSelf() const override;
    void Paint(Painter& painter) override;
    void OnHover(bool isOver) override { isHovered = isOver; }
    void OnPress(Vec2 canvasPoint) override;
    void OnRelease() override;
    void OnTap() override { Click(); }

private:
    bool isHovered = false;
    bool isHeld = false;
    bool isSelected = false;
    // What the label and the icon go back to.
    std::array<Color, 2> unselectedColors;
};

} // namespace luminars::ui
