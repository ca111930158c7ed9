#pragma once

#include "engine/base/status.h"
#include "engine/host/screen.h"

#include <optional>
#include <string>

namespace luminars {

struct WindowOptions {
    std::string title;
    glm::ivec2 size = Screen::defaultSize;
    bool fullscreen = false;
};

// The process's one window and its GL context.
class Window {
public:
    // What the player or the desktop did to the window, apart from the input that goes to Input.
    struct Events {
        bool closeRequested = false;
        std::optional<bool> focus;
    };

    // The error is one line for the player.
    static Status Open(const WindowOptions& options);
    // A context alone, for screenshots and tests.
    static Status OpenWithoutDisplay();
    // Takes the window off the desktop, at the end of the program.
    static void Hide();

    static bool IsOpen();
    static bool IsOnDisplay();
    static bool IsMinimised();

    // Hands the pointer and keys to Input and the size to Screen.
    static Events PollEvents();
    // Shows what has been drawn.
    static void Present();
};

} // namespace luminars
