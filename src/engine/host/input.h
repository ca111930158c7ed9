#pragma once

#include "engine/base/enums.h"

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace luminars {

// The keys that the game listens to. Escape is the back key; the rest are for text fields.
enum class Key { Escape, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, Paste };
NAMED_ENUM(Key, Escape, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, Paste)

// The pointer and the keyboard as they stand in this step. Positions are window pixels from the top left.
//
// Events wait in a queue, and a step takes them up to and including the first press, release or key. So a tap that is
// over within one step is still seen as a press, and as a release on the next step.
class Input {
public:
    static glm::vec2 PointerPosition();
    // True from the step of the press up to, but not including, the step of the release.
    static bool IsPointerHeld();
    static bool WasPointerPressed();
    static bool WasPointerReleased();
    // Notches turned in this step, positive away from the player.
    static float Wheel();
    // Typed in this step, as UTF-8. It came before this step's key, if there is one.
    static const std::string& TypedText();
    static std::optional<Key> PressedKey();
    static bool WasKeyPressed(Key key);
    // Hides this step's key from whoever asks later, as a text field does with the Escape that leaves it.
    static void ConsumeKey();

    // The one way in, for the window and for tests alike.
    static void PostPointerMove(glm::vec2 position);
    static void PostPointerPress(glm::vec2 position);
    static void PostPointerRelease(glm::vec2 position);
    static void PostWheel(float notches);
    static void PostKey(Key key);
    static void PostText(std::string text);

    // The engine calls this at the start of each step.
    static void BeginStep();
};

// "escape", "Backspace" and so on, in any case.
std::optional<Key> ParseKey(std::string_view name);

} // namespace luminars
