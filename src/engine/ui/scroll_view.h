#pragma once

#include "engine/scene/tween.h"
#include "engine/ui/element.h"

namespace luminars::ui {

// A window on its first child, which scrolls by drag and by wheel, and glides on when it is flicked.
class ScrollView : public Element {
public:
    enum class Direction { Across, Down };

    explicit ScrollView(Direction direction = Direction::Down);

    Direction GetDirection() const { return axis == 0 ? Direction::Across : Direction::Down; }

    // How far the content has moved, from zero to MaxScroll.
    float Scroll() const { return scroll; }
    float MaxScroll() const;
    // With no seconds it jumps.
    Tween ScrollTo(float position, float seconds = 0);
    // Brings something inside it to the start, the middle or the end of the view, as far as the content allows.
    Tween ScrollTo(const Element& target, float seconds = 0, Align align = Align::Center);

    // The thin bar that shows how much more there is.
    Color barColor = Color::White().WithAlpha(0.25f);

    Rect ClipRect() const override;

protected:
    std::unique_ptr<Node> CloneSelf() const override;
    Vec2 MeasureContent(float width) override;
    void ArrangeContent(const Rect& content) override;
    void PaintOver(Painter& painter) override;
    bool InterceptPress() override;
    bool WantsDrag(Vec2 setOff, bool wasHeld) const override;
    void OnDragBegin(const Drag& drag) override;
    void OnDragMove(const Drag& drag) override;
    void OnDragEnd(const Drag& drag) override;
    bool OnWheel(float notches) override;

private:
    void Update() override;
    void SetScroll(float position);
    void Stop();
    float Overshoot() const { return scroll - Clamp(scroll, 0, maxScroll); }

    int axis;
    float scroll = 0;
    float maxScroll = 0;
    float speed = 0;
    // What the wheel has asked for and not yet had.
    float wheelDebt = 0;
    bool isDragged = false;
    Tween glide;
};

} // namespace luminars::ui
