#pragma once

#include "engine/ui/element.h"

#include <string>
#include <vector>

namespace luminars::drive {

// An element that is active and not faded out. Rectangles are in canvas units.
struct Sighting {
    ui::Element* element = nullptr;
    ui::Rect rect;
    // What the screen and the clipping elements above it leave of the canvas.
    ui::Rect clip;
    int depth = 0;

    ui::Rect VisiblePart() const { return rect.Intersection(clip); }
    // False for what is scrolled away or off the screen.
    bool IsVisible() const { return !VisiblePart().IsEmpty(); }
};

// Everything on the active canvases, from back to front. It holds until the next step.
std::vector<Sighting> Survey();

// "Menu_PackOpening" for a screen or widget of the game; empty for the interface's and the theme's own classes.
std::string ClassNameOf(const Node& node);
// The nearest control at or above an element.
ui::Element* OwningControl(ui::Element* element);
// Such as: #txtName "Okafor" in #Menu_Squad
std::string Describe(const ui::Element& element);

// The scene, and a line for each visible element that has a name or a text or can be tapped.
std::string Dump();

} // namespace luminars::drive
