#pragma once

#include "engine/ui/element.h"

namespace luminars::ui {

// A track, which is the element's box, filled from the left.
class Bar : public Element {
public:
    // From 0 to 1; anything else is held there.
    float FillAmount() const { return amount; }
    void SetFillAmount(float newAmount) { amount = Clamp01(newAmount); }
    // Nothing to reach counts as reached.
    void SetProgress(float current, float total) { SetFillAmount(total > 0 ? current / total : 1); }

    Color GetColor() const override { return fillStyle.color; }
    void SetColor(Color color) override;

    BoxStyle fillStyle;

protected:
    std::unique_ptr<Node> CloneSelf() const override;
    void Paint(Painter& painter) override;
    void PaintTrack(Painter& painter, const Rect& track) const;

private:
    float amount = 0;
};

// A bar with a knob that the player can move. The whole element takes the pointer; the track is a strip of it.
class Slider : public Bar {
public:
    explicit Slider(float min = 0, float max = 1);

    float Value() const { return min + (max - min) * FillAmount(); }
    // Does not raise onChanged, which is for what the player does.
    void SetValue(float value) { SetFillAmount(InverseLerp(min, max, value)); }
    Event<float> onChanged;

    float min;
    float max;
    // Zero is smooth.
    float stepSize = 0;
    float trackHeight = 16;
    float knobSize = 48;
    BoxStyle knobStyle;

    bool IsControl() const override { return true; }

protected:
    std::unique_ptr<Node> CloneSelf() const override;
    void Paint(Painter& painter) override;
    void OnPress(Vec2 canvasPoint) override { MoveKnobTo(canvasPoint); }
    bool WantsDrag(Vec2, bool) const override { return true; }
    void OnDragBegin(const Drag&) override {}
    void OnDragMove(const Drag& drag) override { MoveKnobTo(drag.position); }
    void OnDragEnd(const Drag&) override {}

private:
    Rect Track() const;
    void MoveKnobTo(Vec2 canvasPoint);
};

} // namespace luminars::ui
