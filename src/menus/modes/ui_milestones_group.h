#pragma once

#include "engine/ui/button.h"

#include <vector>

namespace luminars {

// A milestone. It has no behaviour yet, and no screen shows one.
class UIMilestonesButton : public ui::Button {};

// Holds the milestones of a screen.
class UIMilestonesGroup : public ui::Element {
public:
    std::vector<Handle<UIMilestonesButton>> buttons;
};

} // namespace luminars
