#pragma once

#include "engine/base/color.h"

#include <array>
#include <string>
#include <vector>

namespace luminars::art {

std::vector<std::string_view> KitPatternIds();
// The shirt, sleeves and trousers in three colours, laid out as the kit's texture is. An unknown pattern is plain.
std::string ClothSvg(std::string_view patternId, const std::array<Color, 3>& colors);

// From 0 to 1, as the eye has it.
float Brightness(Color color);
// "#rrggbb".
std::string SvgColor(Color color);

} // namespace luminars::art
