/*
 * Converts colours between red, green, blue and hue, saturation, value, working in sixths of the
 * colour circle both ways.
 */
#include "core/hsv_color.h"

#include "engine/base/maths.h"

#include <algorithm>
#include <fmt/core.h>

namespace luminars {

namespace {

constexpr double fullCircle = 360;
constexpr double sectorDegrees = 60;

} // namespace

std::string HsvColor::ToString() const
{
    return fmt::format("{{{:.2f},{:.2f},{:.2f}}}", H, S, V);
}

HsvColor HSVUtil::ConvertRgbToHsv(Color color)
{
    const double r = ToInt(color.r * 255);
    const double g = ToInt(color.g * 255);
    const double b = ToInt(color.b * 255);
    const double max = std::max({r, g, b});
    const double spread = max - std::min({r, g, b});
    // A grey has no spread to divide by, so its hue and saturation are 0; black ends here too.
    if (spread == 0)
        return {0, 0, max / 255};

    // The largest channel sets the base sector. Blue gives 4, so a hue of 240; magenta gives -1,
    // so -60, which the added circle turns into 300.
    const double sector = r == max ? (g - b) / spread : g == max ? 2 + (b - r) / spread : 4 + (r - g) / spread;
    return {std::fmod(sector * sectorDegrees + fullCircle, fullCircle), spread / max, max / 255};
}

Color HSVUtil::ConvertHsvToRgb(double h, double s, double v, float alpha)
{
    const auto channel = [&](int offset) {
        // Pure green, hue 120, gives sectors 1, 5 and 3, so red 0, green 1 and blue 0.
        const double sector = std::fmod(offset + h / sectorDegrees, 6);
        return static_cast<float>(v - v * s * Clamp(std::min(sector, 4 - sector), 0, 1));
    };
    return {channel(5), channel(3), channel(1), alpha};
}

} // namespace luminars
