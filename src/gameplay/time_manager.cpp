#include "gameplay/time_manager.h"

#include "engine/base/log.h"
#include "engine/base/reset.h"

namespace luminars {
namespace {

const ResetHook resetHook{TimeManager::Reset};

} // namespace

float TimeManager::TimeSinceResume()
{
    return static_cast<float>((Clock::UtcNow() - timeLastResume).TotalSeconds());
}

void TimeManager::Pause()
{
    Log::Info("SET Pause: {}", timeMultiplierWhenPause);
    pauseMultiplier = 0;
    timeMultiplierWhenPause = timeMultiplier;
    isPaused = true;
}

void TimeManager::Unpause()
{
    Log::Info("SET Unpause: {}", timeMultiplierWhenPause);
    isPaused = false;
    pauseMultiplier = 1;
    timeLastResume = Clock::UtcNow();
    timeMultiplier = timeMultiplierWhenPause;
}

void TimeManager::Reset()
{
    targetDelta = Clock::step;
    isPaused = false;
    timeLastResume = {};
    timeMultiplier = timeMultiplierUserMultiplier = pauseMultiplier = timeMultiplierWhenPause = 1;
}

} // namespace luminars
