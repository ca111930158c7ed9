/*
 * Ties scheduled work to the scopes that own it. A scope hands out weak references to its token,
 * and each task keeps one; once the token is gone, the task counts as over. Delayed calls,
 * repeated calls and step sequences all become tasks in one list, which Scheduler::Step runs after
 * moving the clock on. Jobs refer to tasks weakly, so the list decides how long a task is kept.
 */
#include "engine/base/scope.h"

#include "engine/base/clock.h"
#include "engine/base/preferences.h"

#include <algorithm>

namespace luminars {

struct Job::Task {
    Lifetime owner;
    std::function<bool()> action;
    bool isOver = false;
};

bool Job::IsRunning() const
{
    const auto running = task.lock();
    return running && !running->isOver && running->owner.IsAlive();
}

void Job::Cancel()
{
    // Only marks the task; the action and its captures stay until a later step removes it.
    if (const auto running = task.lock())
        running->isOver = true;
}

Scope& Scope::Process()
{
    static Scope scope;
    return scope;
}

Lifetime Scope::GetLifetime()
{
    if (!token)
        token = std::make_shared<char>();
    return Lifetime(token);
}

Job Scope::Run(Steps steps)
{
    return Scheduler::Start(GetLifetime(), std::make_shared<Steps>(std::move(steps)));
}

Job Scope::Run(std::function<Steps()> sequence)
{
    // The sequence reads its captures from the lambda, so the two are kept together.
    struct Kept {
        explicit Kept(std::function<Steps()> lambda) : lambda(std::move(lambda)), steps(this->lambda()) {}

        // Must stay declared before `steps`: members are built in this order, and the sequence is
        // made by calling the stored lambda.
        std::function<Steps()> lambda;
        Steps steps;
    };
    const auto kept = std::make_shared<Kept>(std::move(sequence));
    // This pointer leads to `steps` but owns all of `Kept`, so the lambda lives as long as the
    // sequence.
    return Scheduler::Start(GetLifetime(), std::shared_ptr<Steps>(kept, &kept->steps));
}

Job Scope::After(float seconds, std::function<void()> action)
{
    return EveryStep([due = Clock::StepCount() + Clock::StepsIn(seconds), action = std::move(action)] {
        if (Clock::StepCount() < due)
            return true;
        if (action)
            action();
        return false;
    });
}

Job Scope::EveryStep(std::function<bool()> action)
{
    return Scheduler::Add(GetLifetime(), std::move(action));
}

std::vector<std::shared_ptr<Job::Task>>& Scheduler::Tasks()
{
    static std::vector<std::shared_ptr<Job::Task>> tasks;
    return tasks;
}

Job Scheduler::Add(Lifetime owner, std::function<bool()> action)
{
    Tasks().push_back(std::make_shared<Job::Task>(Job::Task{std::move(owner), std::move(action)}));
    return Job(Tasks().back());
}

Job Scheduler::Start(Lifetime owner, std::shared_ptr<Steps> steps)
{
    Job job = Add(std::move(owner), [steps] { return steps->Advance(); });
    // The task owns the steps, which now hold this job; as the job is weak, that makes no cycle.
    steps->GoOnWhile([job] { return job.IsRunning(); });
    if (!steps->Advance())
        job.Cancel();
    return job;
}

void Scheduler::Step()
{
    Clock::Tick();
    // The copy also keeps finished tasks until the list is in order again, since freeing one may schedule another.
    const auto due = Tasks();
    for (const auto& task : due) {
        // Checked right before each call, since an earlier action in this step may have cancelled
        // the task or ended its scope.
        if (!task->isOver && task->owner.IsAlive() && !task->action())
            task->isOver = true;
    }
    // A task in the copy has a count of at least 2, so erasing it frees nothing yet. One added
    // during this step and already over may have a count of 1, and then waits for the next step.
    std::erase_if(Tasks(), [](const auto& task) { return task.use_count() > 1 && !Job(task).IsRunning(); });
    Preferences::Save();
}

void Scheduler::StepFor(float seconds)
{
    for (int left = Clock::StepsIn(seconds); left > 0; --left)
        Step();
}

bool Scheduler::StepUntil(const std::function<bool()>& condition, float timeout)
{
    // The condition is also tested after the last step: with 3 steps allowed, it is asked up to 4
    // times.
    for (int left = Clock::StepsIn(timeout); !condition(); --left) {
        if (left == 0)
            return false;
        Step();
    }
    return true;
}

int Scheduler::JobCount()
{
    return static_cast<int>(std::ranges::count_if(Tasks(), [](const auto& task) { return Job(task).IsRunning(); }));
}

void Scheduler::Clear()
{
    // Marking matters when this is called from within Step, whose copy still holds these tasks and
    // would go on running them.
    for (const auto& task : std::exchange(Tasks(), {}))
        task->isOver = true;
}

} // namespace luminars
