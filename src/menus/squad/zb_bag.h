#pragma once

#include "engine/scene/component.h"

namespace luminars {

// Marks a bag on a scene. It holds nothing and does nothing in its steps: the pack slots are UIBagControl's.
class ZBBag : public Component {};

} // namespace luminars
