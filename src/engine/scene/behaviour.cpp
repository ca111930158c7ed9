/*
 * Switches a behaviour on and off and ends it once, guarding the callbacks against repeats.
 */
#include "engine/scene/behaviour.h"

#include "engine/scene/scenes.h"

namespace luminars {

Behaviour::~Behaviour() = default;

void Behaviour::SetRunning(bool running)
{
    // The new state is stored before the callbacks, so a nested call sees it.
    if (std::exchange(isRunning, running) == running)
        return;
    if (running) {
        Scenes::List(*this);
        OnEnable();
    } else {
        whileEnabled.Clear();
        OnDisable();
    }
}

void Behaviour::End()
{
    if (std::exchange(hasEnded, true))
        return;
    OnDestroy();
    isDestroyed = true;
    scope.Clear();
    whileEnabled.Clear();
}

} // namespace luminars
