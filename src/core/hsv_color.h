#pragma once

#include "engine/base/color.h"

#include <string>

namespace luminars {

// A colour as hue (0 to 360 degrees), saturation and value (0 to 1).
struct HsvColor {
    double H = 0;
    double S = 0;
    double V = 0;

    double NormalizedH() const { return H / 360; }
    void SetNormalizedH(double value) { H = value * 360; }
    std::string ToString() const;
};

// Converts between the two colour models.
class HSVUtil {
public:
    static HsvColor ConvertRgbToHsv(Color color);
    static Color ConvertHsvToRgb(double h, double s, double v, float alpha = 1);
};

} // namespace luminars
