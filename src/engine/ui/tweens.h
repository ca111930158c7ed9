#pragma once

#include "engine/scene/tween.h"
#include "engine/ui/bar.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

// The usual tweens of elements. Each belongs to its element and takes over from an earlier one of the same kind.

namespace luminars::ui {

// To an offset from where the layout has it.
Tween MoveTo(Element& element, Vec2 offset, float seconds);
Tween ScaleTo(Element& element, float scale, float seconds);
Tween FadeTo(Element& element, float alpha, float seconds);
Tween ColorTo(Element& element, Color color, float seconds);
Tween FillTo(Bar& bar, float amount, float seconds);
Tween FillTo(Image& image, float amount, float seconds);
// Shows `from` at once and counts on. Without a format, numbers have thousands separators.
Tween CountTo(Label& label, int64_t from, int64_t to, float seconds, std::function<std::string(int64_t)> format = {});
Tween Punch(Element& element, float amount = 0.2f, float seconds = 0.4f);
Tween Shake(Element& element, float strength = 16, float seconds = 0.4f);

// These activate the element, set where it starts from at once, and end with it as the layout has it.
Tween FadeIn(Element& element, float seconds = 0.25f);
Tween PopIn(Element& element, float seconds = 0.35f);
Tween SlideIn(Element& element, Vec2 fromOffset, float seconds = 0.4f);

// These go on until they are killed.
Tween Pulse(Element& element, float amount = 0.06f, float period = 1.2f);
Tween Spin(Element& element, float period = 1);

} // namespace luminars::ui
