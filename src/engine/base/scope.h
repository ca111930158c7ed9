#pragma once

#include "engine/base/steps.h"

#include <functional>
#include <memory>
#include <vector>

namespace luminars {

// Tells whether a scope is still going on. A default one has ended.
class Lifetime {
public:
    Lifetime() = default;
    bool IsAlive() const { return !token.expired(); }

private:
    friend class Scope;
    explicit Lifetime(std::weak_ptr<void> token) : token(std::move(token)) {}

    std::weak_ptr<void> token;
};

// Something that a scope has scheduled. Dropping the handle does not stop it.
class Job {
public:
    Job() = default;
    bool IsRunning() const;
    void Cancel();

private:
    friend class Scheduler;
    struct Task;
    explicit Job(std::weak_ptr<Task> task) : task(std::move(task)) {}

    std::weak_ptr<Task> task;
};

// The owner of subscriptions, delayed calls, step sequences, tweens and pending answers. When it is destroyed or
// cleared none of them runs again, so they may all capture `this` of the object that holds the scope.
class Scope {
public:
    Scope() = default;
    Scope(Scope&&) = default;
    Scope& operator=(Scope&&) = default;

    // For static services. It ends only with ResetGlobals.
    static Scope& Process();

    // Drops everything owned so far. The scope can be used again.
    void Clear() { token.reset(); }

    // Runs the sequence up to its first wait at once, and the rest on later steps.
    Job Run(Steps steps);
    // The same for a lambda that is a sequence; the lambda and its captures are kept until it ends.
    Job Run(std::function<Steps()> sequence);

    // Calls the action after that much real time, and never before the next step.
    Job After(float seconds, std::function<void()> action);
    Job OnNextStep(std::function<void()> action) { return After(0, std::move(action)); }
    // Calls the action once a step, from the next one, for as long as it returns true.
    Job EveryStep(std::function<bool()> action);

    // Wraps a callback so that it does nothing once this scope has ended.
    template <class Callback>
    auto Guard(Callback callback)
    {
        return [lifetime = GetLifetime(), callback = std::move(callback)](auto&&... args) mutable -> void {
            if (lifetime.IsAlive())
                callback(std::forward<decltype(args)>(args)...);
        };
    }

    Lifetime GetLifetime();

private:
    std::shared_ptr<void> token;
};

// Runs what scopes have scheduled. The engine steps it; tests without an engine do so themselves.
class Scheduler {
public:
    // Moves the clock on by one step, runs everything that is due, in the order it was scheduled, and writes changed
    // preferences.
    static void Step();
    static void StepFor(float seconds);
    // Returns false if the condition still does not hold after that many seconds.
    static bool StepUntil(const std::function<bool()>& condition, float timeout = 60);

    static int JobCount();
    static void Clear();

private:
    friend class Scope;
    static Job Add(Lifetime owner, std::function<bool()> action);
    static Job Start(Lifetime owner, std::shared_ptr<Steps> steps);
    static std::vector<std::shared_ptr<Job::Task>>& Tasks();
};

} // namespace luminars
