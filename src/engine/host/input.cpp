/*
 * Turns posted events into the input of one step. The Post methods only append to a queue;
 * BeginStep clears what belonged to the step before, applies events in order, and the getters read
 * the result. Pointer position and the held state carry over between steps, while StepInput starts
 * afresh. The shared state has no lock, so posting, stepping and reading belong on one thread.
 */
#include "engine/host/input.h"

#include "engine/base/reset.h"

#include <algorithm>
#include <cctype>
#include <deque>

namespace luminars {
namespace {

struct InputEvent {
    enum class Kind { Move, Press, Release, Wheel, Key, Text };

    Kind kind;
    glm::vec2 position{0, 0};
    float notches = 0;
    Key key = Key::Escape;
    std::string text;
};

// What happened in this step alone.
struct StepInput {
    bool pressed = false;
    bool released = false;
    float wheel = 0;
    std::optional<Key> key;
    std::string text;
};

struct State {
    std::deque<InputEvent> queue;
    // Outside the window until the first pointer event arrives.
    glm::vec2 position{-1, -1};
    bool held = false;
    StepInput step;
} state;

const ResetHook resetHook{[] { state = {}; }};

void Apply(const InputEvent& event)
{
    switch (event.kind) {
    case InputEvent::Kind::Move:
        state.position = event.position;
        break;
    case InputEvent::Kind::Press:
        state.position = event.position;
        // A second press while held is not reported, and BeginStep reads on past it.
        state.step.pressed = !state.held;
        state.held = true;
        break;
    case InputEvent::Kind::Release:
        state.position = event.position;
        // A release counts only if the pointer was held, so each one reported follows a press.
        state.step.released = state.held;
        state.held = false;
        break;
    case InputEvent::Kind::Wheel:
        state.step.wheel += event.notches;
        break;
    case InputEvent::Kind::Key:
        state.step.key = event.key;
        break;
    case InputEvent::Kind::Text:
        state.step.text += event.text;
        break;
    }
}

} // namespace

glm::vec2 Input::PointerPosition()
{
    return state.position;
}

bool Input::IsPointerHeld()
{
    return state.held;
}

bool Input::WasPointerPressed()
{
    return state.step.pressed;
}

bool Input::WasPointerReleased()
{
    return state.step.released;
}

float Input::Wheel()
{
    return state.step.wheel;
}

const std::string& Input::TypedText()
{
    return state.step.text;
}

std::optional<Key> Input::PressedKey()
{
    return state.step.key;
}

bool Input::WasKeyPressed(Key key)
{
    // With no key in this step the optional is empty and equals no key, so this is false.
    return state.step.key == key;
}

void Input::ConsumeKey()
{
    state.step.key.reset();
}

void Input::PostPointerMove(glm::vec2 position)
{
    state.queue.push_back({.kind = InputEvent::Kind::Move, .position = position});
}

void Input::PostPointerPress(glm::vec2 position)
{
    state.queue.push_back({.kind = InputEvent::Kind::Press, .position = position});
}

void Input::PostPointerRelease(glm::vec2 position)
{
    state.queue.push_back({.kind = InputEvent::Kind::Release, .position = position});
}

void Input::PostWheel(float notches)
{
    state.queue.push_back({.kind = InputEvent::Kind::Wheel, .notches = notches});
}

void Input::PostKey(Key key)
{
    state.queue.push_back({.kind = InputEvent::Kind::Key, .key = key});
}

void Input::PostText(std::string text)
{
    state.queue.push_back({.kind = InputEvent::Kind::Text, .text = std::move(text)});
}

void Input::BeginStep()
{
    state.step = {};
    // With Move, Press, Release and Key queued at once, the first step takes Move and Press, the
    // second Release and the third Key. Moves, wheel turns and text do not end the loop.
    while (!state.queue.empty() && !state.step.pressed && !state.step.released && !state.step.key) {
        Apply(state.queue.front());
        state.queue.pop_front();
    }
}

std::optional<Key> ParseKey(std::string_view name)
{
    // The letters are taken as unsigned because std::tolower is undefined for negative values.
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (const Key key : EnumValues<Key>()) {
        if (std::ranges::equal(name, EnumName(key), sameLetter))
            return key;
    }
    return std::nullopt;
}

} // namespace luminars
