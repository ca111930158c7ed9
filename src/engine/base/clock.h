#pragma once

#include "engine/base/date_time.h"

#include <cstdint>

namespace luminars {

// The only source of time. Logic runs in fixed steps, which Scheduler::Step counts here.
class Clock {
public:
    static constexpr int stepsPerSecond = 60;
    static constexpr float step = 1.0f / stepsPerSecond;

    static int64_t StepCount();
    // The steps that a wait of that many seconds takes: at least one.
    static int StepsIn(float seconds);
    // Seconds of stepped time since the start.
    static double Time();
    // Seconds since the start, including time in which no steps ran.
    static double RealTime();

    static DateTime UtcNow();
    // How far the device's time zone is ahead of UTC. Zero on the virtual clock.
    static TimeSpan LocalOffset();
    static DateTime LocalNow() { return UtcNow() + LocalOffset(); }

    // From now on the date is `now` and moves only with steps and Skip.
    static void UseVirtual(DateTime now);
    // Moves the date and the real time without running any step.
    static void Skip(TimeSpan span);

    static void Tick();
};

} // namespace luminars
