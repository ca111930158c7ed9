#pragma once

namespace luminars {

// Turns the real time that frames take into whole steps, so that the game runs at one speed on any display.
class StepPacer {
public:
    // After a longer stall than this the game carries on from where it was instead of racing to catch up.
    static constexpr int maxStepsPerFrame = 15;

    // How many steps are due, now that this many more seconds have passed.
    int Advance(double seconds);
    double SecondsToNextStep() const;

private:
    // In steps. It goes below zero when a step has been taken a little early.
    double owed = 0;
};

} // namespace luminars
