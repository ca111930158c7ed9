#pragma once

#include "art/theme.h"
#include "engine/scene/animation.h"
#include "match/zb_batter.h"

// What the match's panels and widgets have in common: the look of television graphics, and some wording.

namespace luminars::broadcast {

// What the score bar takes at the foot of the screen, and its own height.
inline constexpr float footHeight = 190;
inline constexpr float barHeight = 116;
inline constexpr float barMargin = 32;
// As a radius, it gives a capsule or a disc.
inline constexpr float round = 1000;

// A panel's look, which lets the pointer through to the ground.
ui::Piece<ui::Element> Plate(theme::Hue hue = theme::Hue::Navy);
// Darkens the scene behind a panel, without taking the pointer.
ui::Piece<ui::Element> Shade(float top, float bottom);
// A number at any size.
ui::Piece<ui::Label> Numeral(std::string text, float size);
// A large value over what it counts. The name can be kept, so that it can follow the value ("1 run", "2 runs").
ui::Piece<ui::Element> Figure(ui::Child value, std::string name, Handle<ui::Label>* keptName = nullptr);
// A word on a bright tab, as over a lower third.
ui::Piece<ui::Label> Tag(std::string text, Color fill);

// How one element of a panel comes on.
struct Arrival {
    Handle<ui::Element> element;
    Vec2 from{};
    float delay = 0;
    float fromScale = 1;
};

// It lasts until the last has arrived.
Animation::Clip Entrance(std::vector<Arrival> arrivals, std::string name = "Enter");

// Both are empty for a cricketer whom the roster lacks.
std::string PrefName(const Cricketer* cricketer);
std::string FullName(const Cricketer* cricketer);
// "c Rao b Singh"
std::string HowOutText(ZBBatter::HowOut howOut, const std::string& bowler, const std::string& fielder);

} // namespace luminars::broadcast
