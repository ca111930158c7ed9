/*
 * Counts logic steps and derives stepped time, real time and the date from them or from the
 * system's clocks. Skipped time is kept apart and added to the real time and the date, but not to
 * the stepped time that Time returns.
 */
#include "engine/base/clock.h"

#include "engine/base/maths.h"

#include <chrono>
#include <ctime>

namespace luminars {

namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::ticksPerSecond>>;

const auto processStart = std::chrono::steady_clock::now();

int64_t stepCount = 0;
TimeSpan skipped;
// On the virtual clock, the date at `virtualStartStep`.
std::optional<DateTime> virtualStart;
int64_t virtualStartStep = 0;

} // namespace

int64_t Clock::StepCount()
{
    return stepCount;
}

int Clock::StepsIn(float seconds)
{
    // A float such as 0.1 lies a hair above its six steps.
    constexpr double tolerance = 1e-3;
    // As a float, 0.1 times 60 comes out slightly above 6 and would round up to 7; the tolerance
    // brings it back to 6.
    return std::max(1, CeilToInt(static_cast<double>(seconds) * stepsPerSecond - tolerance));
}

double Clock::Time()
{
    return static_cast<double>(stepCount) / stepsPerSecond;
}

double Clock::RealTime()
{
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - processStart;
    return (virtualStart ? Time() : elapsed.count()) + skipped.TotalSeconds();
}

DateTime Clock::UtcNow()
{
    if (virtualStart) {
        // Multiplied before dividing, so that rounding does not build up with each step.
        const TimeSpan stepped{(stepCount - virtualStartStep) * TimeSpan::ticksPerSecond / stepsPerSecond};
        return *virtualStart + (stepped + skipped);
    }
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + (TimeSpan{sinceEpoch.count()} + skipped);
}

TimeSpan Clock::LocalOffset()
{
    // Taken at the game's date, skips included, so that daylight saving matches that date.
    const std::time_t now = UtcNow().ToUnixSeconds();
    std::tm local{};
    if (virtualStart || !localtime_r(&now, &local))
        return {};
    return {local.tm_gmtoff * TimeSpan::ticksPerSecond};
}

void Clock::UseVirtual(DateTime now)
{
    // UtcNow adds `skipped` back, so the date reads exactly `now` even after earlier skips.
    virtualStart = now - skipped;
    virtualStartStep = stepCount;
}

void Clock::Skip(TimeSpan span)
{
    skipped = skipped + span;
}

void Clock::Tick()
{
    ++stepCount;
}

} // namespace luminars
