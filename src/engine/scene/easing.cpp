#include "engine/scene/easing.h"

#include "engine/base/maths.h"

namespace luminars {

namespace {

float Bounce(float t)
{
    // Four arcs, each a quarter of the height of the one before.
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float middle, float halfWidth) { return halfWidth * halfWidth - (x - middle) * (x - middle); };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.5f) : x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

// The "in" form of each family, in the order of the enumeration. The other two forms are made from it.
constexpr float (*families[])(float) = {
    [](float t) { return 1 - std::cos(t * pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / 0.3f); },
    Bounce,
};

} // namespace

float Eased(Ease ease, float progress)
{
    const float t = Clamp01(progress);
    if (ease == Ease::Linear || t == 0 || t == 1)
        return t;
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = families[index / 3];
    switch (index % 3) {
    case 0:
        return in(t);
    case 1:
        return 1 - in(1 - t);
    default:
        return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace luminars
