#include "engine/host/step_pacer.h"

#include "engine/base/clock.h"
#include "engine/base/maths.h"

#include <algorithm>

namespace luminars {
namespace {

// A 60 Hz display's frames come a little early or late. Running this much ahead or behind, in steps, gives each of
// them exactly one step, where strict counting would give some none and others two.
constexpr double slack = 0.25;

} // namespace

int StepPacer::Advance(double seconds)
{
    const double passed = Clamp(seconds * Clock::stepsPerSecond, 0, maxStepsPerFrame);
    owed += passed;
    int steps = RoundToInt(passed);
    if (owed - steps < -2 * slack || owed - steps >= 1)
        steps = std::max(0, FloorToInt(owed + slack));
    owed -= steps;
    return steps;
}

double StepPacer::SecondsToNextStep() const
{
    return (1 - owed) / Clock::stepsPerSecond;
}

} // namespace luminars
