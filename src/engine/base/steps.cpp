/*
 * Drives coroutines by polling: each Advance asks whether the current wait is over and, if so,
 * resumes up to the next one. A sequence waiting for another advances it through its own wait
 * test.
 */
#include "engine/base/steps.h"

#include "engine/base/clock.h"

namespace luminars {

Steps::~Steps()
{
    if (coroutine)
        coroutine.destroy();
}

bool Steps::Advance()
{
    if (!coroutine || coroutine.done())
        return false;
    auto& isWaitOver = coroutine.promise().isWaitOver;
    if (isWaitOver && !isWaitOver())
        return true;
    // An inner sequence may have ended the owner on its way out.
    if (!coroutine.promise().isWanted())
        return false;
    // Cleared before resuming, because the resumed code may set the next wait.
    isWaitOver = nullptr;
    coroutine.resume();
    return !coroutine.done();
}

void Steps::GoOnWhile(std::function<bool()> isWanted)
{
    coroutine.promise().isWanted = std::move(isWanted);
}

bool Steps::await_suspend(std::coroutine_handle<promise_type> outer)
{
    GoOnWhile(outer.promise().isWanted);
    // An inner sequence that ends without waiting lets the outer one continue at once, within the
    // same step.
    if (!Advance() && outer.promise().isWanted())
        return false;
    outer.promise().isWaitOver = [this] { return !Advance(); };
    return true;
}

void Wait::await_suspend(std::coroutine_handle<Steps::promise_type> steps)
{
    steps.promise().isWaitOver = std::move(isOver);
}

Wait NextStep()
{
    return Seconds(0);
}

Wait Seconds(float seconds)
{
    return Wait([due = Clock::StepCount() + Clock::StepsIn(seconds)] { return Clock::StepCount() >= due; }, false);
}

Wait Until(std::function<bool()> condition)
{
    // Asked before the move, as argument order is not fixed.
    const bool holds = condition();
    return Wait(std::move(condition), holds);
}

} // namespace luminars
