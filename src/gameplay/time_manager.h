#pragma once

#include "engine/base/clock.h"

namespace luminars {

// The match's clock: the engine's step, slowed or stopped by three multipliers.
class TimeManager {
public:
    // The game time that passes in this step. It fits a gfx::TimeSource.
    static float DeltaTime() { return targetDelta * TimeMultiplier(); }
    static float TimeMultiplier() { return timeMultiplier * timeMultiplierUserMultiplier * pauseMultiplier; }
    static float UserMultiplier() { return timeMultiplierUserMultiplier; }
    // In real seconds.
    static float TimeSinceResume();

    static void Pause();
    static void Unpause();
    static void SetTimeMultiplier(float newDelta) { timeMultiplier = timeMultiplierWhenPause = newDelta; }
    static void SetTargetDelta(float newTargetDelta) { targetDelta = newTargetDelta; }
    static void SetTimeMultiplierUserMultiplier(float multiplier) { timeMultiplierUserMultiplier = multiplier; }
    // Back to full speed, whatever the last match left behind.
    static void Reset();

    static inline float targetDelta = Clock::step;
    static inline bool isPaused = false;
    // Slow motion for wickets, boundaries and tutorial panels.
    static inline float timeMultiplier = 1;
    // The batting assist and the tutorial's freezes.
    static inline float timeMultiplierUserMultiplier = 1;

private:
    static inline DateTime timeLastResume;
    static inline float pauseMultiplier = 1;
    static inline float timeMultiplierWhenPause = 1;
};

} // namespace luminars
