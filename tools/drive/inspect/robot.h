#pragma once

#include "drive/inspect/target.h"
#include "engine/base/status.h"
#include "engine/host/input.h"

namespace luminars::drive {

// Plays the game as a person would, through the events that the window sends. Points are in canvas units.
class Robot {
public:
    // `step` runs one step of the game.
    explicit Robot(Action step) : step(std::move(step)) {}

    void Step(int count = 1);
    void Wait(float seconds);
    // False if the condition still does not hold after that many seconds of the game.
    bool Until(const std::function<bool()>& condition, float timeout = 60);

    // These four only post the event; a step delivers it.
    void MoveTo(Vec2 point);
    void Press(Vec2 point);
    void Release(Vec2 point);
    void Wheel(Vec2 point, float notches);

    void Hold(Vec2 point, float seconds);
    void Tap(Vec2 point) { Hold(point, 0); }
    void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);
    void Type(std::string text);
    void PressKey(Key key);

    // Waits a moment for the target to arrive and stand still, and turns the wheel if it is scrolled away.
    Reached Locate(const Target& target, Purpose purpose = Purpose::Tap);

    // These take a target as a journey writes it.
    Status Tap(std::string_view target) { return Hold(target, 0); }
    Status Hold(std::string_view target, float seconds);
    Status Drag(std::string_view from, std::string_view to);
    static bool Sees(std::string_view target);

    // Runs once the game has taken a tap, hold, drag, text or key.
    Action afterInput;

private:
    void InputTaken();

    Reached Locate(std::string_view target, Purpose purpose);
    void Lift(Vec2 point);
    bool ScrollTowards(const Sighting& sighting);

    Action step;
};

} // namespace luminars::drive
