#pragma once

#include "engine/base/color.h"
#include "engine/ui/fonts.h"
#include "engine/ui/geometry.h"

#include <optional>

namespace luminars::ui {

// How a rounded rectangle looks. The default one is invisible.
struct BoxStyle {
    Color color = Color::Clear();
    // The colour at the bottom, or at the right with `isGradientAcross`.
    std::optional<Color> gradient;
    bool isGradientAcross = false;
    // Anything over half the shorter side gives a pill or a disc.
    float radius = 0;
    Color outline = Color::Clear();
    float outlineWidth = 0;
    // A band along the bottom, inside the rectangle, that a pressed button sinks into.
    Color lip = Color::Clear();
    float lipHeight = 0;
    // Cast straight down, outside the rectangle.
    Color shadow = Color::Clear();
    float shadowDrop = 0;
    // Fades the edge inwards over this distance, for glows.
    float softness = 0;
};

struct TextStyle {
    Face face = Face::Body;
    float size = 30;
    // Text shrinks to fit, but not below this. Zero stands for 26, or for 70% of text that is small already.
    float minSize = 0;
    Color color = Color::White();
    Align align = Align::Start;
    Align alignDown = Align::Center;
    // Whether lines may break between words. They always break at a newline.
    bool wraps = false;
    // Zero is no limit.
    int maxLines = 0;
    // A hard copy below and to the right, for text over the 3D scene.
    Color shadow = Color::Clear();
    // Only repeats what a text beside it says at a size that reads, as the print on a card that stands as a token
    // before a title naming it. It may be too small to read.
    bool isRepeat = false;
    // It may end in an ellipsis where it does not fit, as a name on a small card that reads whole elsewhere. Codes,
    // prices, titles and names in tables never may.
    bool mayShorten = false;
};

// Which part of a picture or bar shows at less than a full amount. The radial ones start from twelve o'clock.
enum class FillMode { FromLeft, FromRight, FromTop, FromBottom, Clockwise, Anticlockwise };

struct Fill {
    FillMode mode = FillMode::FromLeft;
    float amount = 1;
};

} // namespace luminars::ui
