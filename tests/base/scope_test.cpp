/*
 * Checks the rules for delayed and repeated work: what a scope starts ends with the scope, delays
 * take whole steps, and coroutines stop when their owner goes. Event handlers may clear other
 * subscribers or even destroy the event that is calling them. Time moves only when a test steps
 * the scheduler or skips the clock, so no test really waits.
 */
#include "engine/base/clock.h"
#include "engine/base/event.h"

#include <gmock/gmock.h>

namespace luminars {
namespace {

using testing::ElementsAre;

// The coroutine keeps only a reference to seen, which must therefore outlive it.
Steps CountSlowly(std::vector<int>& seen, int first)
{
    seen.push_back(first);
    co_await Seconds(0.1f);
    seen.push_back(first + 1);
}

TEST(Scope, NothingRunsAfterItsOwnerHasGone)
{
    std::vector<int> seen;
    Event<int> event;
    std::function<void(int)> answer;
    {
        Scope scope;
        // No step is taken inside the block, so this job and the next get no turn. Their negative
        // values would appear in seen if they outlived the scope.
        scope.After(0.1f, [&] { seen.push_back(-1); });
        scope.EveryStep([&] { return seen.push_back(-2), true; });
        // The sequence runs to its first wait right away, which is why 1 comes before 10.
        scope.Run(CountSlowly(seen, 1));
        event.Subscribe(scope, [&](int value) { seen.push_back(value); });
        answer = scope.Guard([&](int value) { seen.push_back(value); });
        event.Raise(10);
        answer(20);
    }
    event.Raise(11);
    answer(21);
    Scheduler::StepFor(1);
    EXPECT_THAT(seen, ElementsAre(1, 10, 20));
    EXPECT_EQ(Scheduler::JobCount(), 0);
}

TEST(Scope, DelaysTakeWholeStepsAndNeverRunAtOnce)
{
    // Delays round up to steps of 1/60 s, with a minimum of one: 0.51 s is 30.6 steps and takes
    // 31. The float 0.1f lies slightly above 0.1 but must still take 6 steps, not 7.
    const std::pair<float, int> cases[] = {{0, 1}, {-1, 1}, {0.1f, 6}, {0.5f, 30}, {0.51f, 31}, {1.2f, 72}, {3, 180}};
    for (const auto& [seconds, steps] : cases) {
        Scope scope;
        const int64_t start = Clock::StepCount();
        bool hasRun = false;
        scope.After(seconds, [&] { hasRun = true; });
        ASSERT_TRUE(Scheduler::StepUntil([&] { return hasRun; }));
        EXPECT_EQ(Clock::StepCount() - start, steps) << seconds;
    }
}

TEST(Steps, NestAndKeepTheirLambda)
{
    Scope scope;
    std::vector<int> seen;
    bool isReady = false;
    // The pointer lives in the lambda's capture, so 9 can be read after the waits only if the
    // lambda itself is kept alive.
    const Job job = scope.Run([&, last = std::make_shared<int>(9)]() -> Steps {
        co_await CountSlowly(seen, 1);
        co_await Until([&] { return isReady; });
        seen.push_back(*last);
    });
    Scheduler::StepFor(1);
    EXPECT_THAT(seen, ElementsAre(1, 2));
    isReady = true;
    Scheduler::Step();
    EXPECT_THAT(seen, ElementsAre(1, 2, 9));
    EXPECT_FALSE(job.IsRunning());
}

TEST(Steps, StopWhenAnInnerSequenceEndsTheOwner)
{
    for (const bool waitsFirst : {false, true}) {
        auto scope = std::make_unique<Scope>();
        bool wentOn = false;
        const auto inner = [&]() -> Steps {
            if (waitsFirst)
                co_await NextStep();
            // Destroys the scope that is running this very sequence, either during Run or in a
            // later step. The outer sequence must not resume after it.
            scope.reset();
        };
        scope->Run([&]() -> Steps {
            co_await inner();
            wentOn = true;
        });
        Scheduler::StepFor(0.1f);
        EXPECT_FALSE(wentOn);
    }
}

TEST(Event, HandlersMayDoAnything)
{
    auto event = std::make_unique<Event<>>();
    Scope first, second, third;
    std::vector<int> seen;
    event->Subscribe(first, [&] {
        second.Clear();
        event->Subscribe(first, [&] { seen.push_back(-1); });
        // The event goes in the middle of its own Raise. The second handler was cleared before its
        // turn and the new one must not join this round, but the third is still called.
        event.reset();
        seen.push_back(1);
    });
    event->Subscribe(second, [&] { seen.push_back(2); });
    event->Subscribe(third, [&] { seen.push_back(3); });
    event->Raise();
    EXPECT_THAT(seen, ElementsAre(1, 3));
}

TEST(Clock, VirtualTimeMovesOnlyWithStepsAndSkips)
{
    const DateTime start = DateTime::FromDate(2027, 1, 31, 12);
    // UseVirtual sets the time afresh, so this skip must leave no trace: noon plus 90 s of steps
    // plus 12 hours is 00:01:30 on the next day.
    Clock::Skip(TimeSpan::FromDays(3));
    Clock::UseVirtual(start);
    Scheduler::StepFor(90);
    Clock::Skip(TimeSpan::FromHours(12));
    EXPECT_EQ(Clock::UtcNow().ToIso(), "2027-02-01T00:01:30Z");
}

} // namespace
} // namespace luminars
