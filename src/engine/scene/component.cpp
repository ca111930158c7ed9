/*
 * Works out whether a component runs, and removes it from its node.
 */
#include "engine/scene/component.h"

#include "engine/scene/scenes.h"

#include <algorithm>

namespace luminars {

void Component::SetEnabled(bool enabled)
{
    isEnabled = enabled;
    RefreshRunning();
}

void Component::RefreshRunning()
{
    // `node` is null until Attach sets it.
    SetRunning(isEnabled && !hasEnded && node && node->IsActiveInHierarchy());
}

void Component::Destroy()
{
    // Comes before End, so OnDisable runs ahead of OnDestroy.
    SetEnabled(false);
    End();
    auto& siblings = node->components;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    // Nothing is found if a callback has already destroyed it.
    if (self != siblings.end()) {
        Scenes::FreeLater(std::move(*self));
        siblings.erase(self);
    }
}

} // namespace luminars
