/*
 * Gathers reset functions from static objects and runs them after scheduled work has been ended.
 */
#include "engine/base/reset.h"

#include "engine/base/preferences.h"
#include "engine/base/scope.h"

namespace luminars {

namespace {

std::vector<void (*)()>& Hooks()
{
    // Built on first use, so hooks can register during static initialization in any order.
    static std::vector<void (*)()> hooks;
    return hooks;
}

} // namespace

ResetHook::ResetHook(void (*reset)())
{
    Hooks().push_back(reset);
}

void ResetGlobals()
{
    Scope::Process().Clear();
    Scheduler::Clear();
    for (const auto reset : Hooks())
        reset();
    Preferences::Reload();
}

} // namespace luminars
