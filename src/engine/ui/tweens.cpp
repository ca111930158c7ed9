/*
 * Builds short element animations on Tween, mostly by giving it a way to read the present value
 * and a way to write the next. The entrances first put the element in its starting state and then
 * call the plain tween, which goes on from there. Pulse and Spin loop forever.
 */
#include "engine/ui/tweens.h"

#include "engine/base/text.h"

namespace luminars::ui {

Tween MoveTo(Element& element, Vec2 offset, float seconds)
{
    return Tween::Move(element, {offset, 0}, seconds);
}

Tween ScaleTo(Element& element, float scale, float seconds)
{
    return Tween::Scale(element, scale, seconds);
}

Tween FadeTo(Element& element, float alpha, float seconds)
{
    // The lambdas hold the element by reference, so it has to outlive the tween. The same goes for
    // the other tweens here that use lambdas.
    return Tween::To(
        element, "alpha", [&element] { return element.alpha; }, [&element](float value) { element.alpha = value; },
        alpha, seconds);
}

Tween ColorTo(Element& element, Color color, float seconds)
{
    return Tween::To(
        element, "color", [&element] { return element.GetColor(); },
        [&element](Color value) { element.SetColor(value); }, color, seconds);
}

Tween FillTo(Bar& bar, float amount, float seconds)
{
    return Tween::To(
        bar, "fill", [&bar] { return bar.FillAmount(); }, [&bar](float value) { bar.SetFillAmount(value); }, amount,
        seconds);
}

Tween FillTo(Image& image, float amount, float seconds)
{
    return Tween::To(
        image, "fill", [&image] { return image.fill.amount; }, [&image](float value) { image.SetFillAmount(value); },
        amount, seconds);
}

Tween CountTo(Label& label, int64_t from, int64_t to, float seconds, std::function<std::string(int64_t)> format)
{
    const auto show = [&label, from, to, format = std::move(format)](float progress) {
        // Worked out from the start each time, so rounding does not add up: from 100 to 200, a
        // progress of 0.25 gives 125. A float could not hold every whole number above 16,777,216,
        // hence the double.
        const int64_t value = from + std::llround(static_cast<double>(to - from) * progress);
        label.SetText(format ? format(value) : FormatNumber(static_cast<double>(value), "N0"));
    };
    show(0);
    return Tween::Run(label, seconds, show, "count");
}

Tween Punch(Element& element, float amount, float seconds)
{
    return Tween::PunchScale(element, amount, seconds);
}

Tween Shake(Element& element, float strength, float seconds)
{
    return Tween::Shake(element, {strength, strength, 0}, seconds);
}

Tween FadeIn(Element& element, float seconds)
{
    element.SetActive(true);
    // Starts from nothing even if the element was already showing.
    element.alpha = 0;
    return FadeTo(element, 1, seconds);
}

Tween PopIn(Element& element, float seconds)
{
    element.SetActive(true);
    element.SetLocalScale(0);
    // OutBack goes a little over the full scale before it settles, which makes the pop.
    return ScaleTo(element, 1, seconds).SetEase(Ease::OutBack);
}

Tween SlideIn(Element& element, Vec2 fromOffset, float seconds)
{
    element.SetActive(true);
    element.SetOffset(fromOffset);
    return MoveTo(element, {0, 0}, seconds).SetEase(Ease::OutExpo);
}

Tween Pulse(Element& element, float amount, float period)
{
    // Without this, a pulse that replaces another halfway would take the leftover scale as its low
    // point.
    element.SetLocalScale(1);
    // One loop goes one way only, so a period of 1.2 is 0.6 up and 0.6 back.
    return ScaleTo(element, 1 + amount, period / 2)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::forever, Tween::Loop::Yoyo);
}

Tween Spin(Element& element, float period)
{
    const auto turn = [&element](float progress) { element.SetAngle(360 * progress); };
    // A full turn looks the same as none, and the even pace hides the point where the loop starts
    // over.
    return Tween::Run(element, period, turn, "spin").SetEase(Ease::Linear).SetLoops(Tween::forever);
}

} // namespace luminars::ui
