#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace luminars {

// A sequence that is spread over many steps of the game. Start it with Scope::Run; it stops with that scope.
//
//     Steps Panel::Reveal(std::string name)
//     {
//         co_await Seconds(0.5f);
//         co_await Until([&] { return isReady; });
//         co_await OtherSequence();
//     }
//
// Take parameters by value: a reference would dangle after the first wait. A lambda written inside a co_await
// expression should capture by reference only, because GCC 12 destroys other captures twice there.
class [[nodiscard]] Steps {
public:
    // Names in lower case are the ones the language asks for.
    struct promise_type {
        std::function<bool()> isWaitOver;
        std::function<bool()> isWanted = [] { return true; };

        Steps get_return_object() { return Steps(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Steps(Steps&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    ~Steps();

    // Goes on if the current wait is over. Returns whether there is more to do.
    bool Advance();

    // Neither this sequence nor one that it waits for goes on once the test fails.
    void GoOnWhile(std::function<bool()> isWanted);

    bool await_ready() const { return false; }
    bool await_suspend(std::coroutine_handle<promise_type> outer);
    void await_resume() {}

private:
    explicit Steps(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

// Waits, from the next step on, until a condition holds.
class [[nodiscard]] Wait {
public:
    Wait(std::function<bool()> isOver, bool isOverAlready) : isOver(std::move(isOver)), isOverAlready(isOverAlready) {}

    bool await_ready() const { return isOverAlready; }
    void await_suspend(std::coroutine_handle<Steps::promise_type> steps);
    void await_resume() {}

private:
    std::function<bool()> isOver;
    bool isOverAlready;
};

Wait NextStep();
// Real time, whatever the match clock does. Always at least one step.
Wait Seconds(float seconds);
// Does not wait at all if the condition holds already.
Wait Until(std::function<bool()> condition);

} // namespace luminars
