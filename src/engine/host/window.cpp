/*
 * Opens the process's one SDL window with its OpenGL ES context, and passes on what happens to it.
 * Open makes a visible window and OpenWithoutDisplay a hidden one; both end in
 * CreateWindowAndContext, which fills the shared `window`. After that PollEvents drains SDL's
 * queue into Input and Screen, and Present swaps the buffers. Presenting needs one of the two to
 * have succeeded first.
 */
#include "engine/host/window.h"

#include "engine/host/input.h"

#include <SDL.h>
#include <string_view>

namespace luminars {
namespace {

// The window outlives every restart of the game inside one process, as the GL objects in its context do.
SDL_Window* window = nullptr;
// Set by Open alone, so a hidden window counts as open but not as on display.
bool onDisplay = false;

Status CreateWindowAndContext(const WindowOptions& options, Uint32 flags)
{
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    SDL_Window* created = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           options.size.x, options.size.y, flags | SDL_WINDOW_OPENGL);
    if (!created || !SDL_GL_CreateContext(created)) {
        // Copied before the window is destroyed, because a later SDL call may replace the message.
        const std::string reason = SDL_GetError();
        if (created)
            SDL_DestroyWindow(created);
        return Status::Failure("The game needs OpenGL ES 3, which this computer's graphics driver does not offer (" +
                               reason + ").");
    }
    // Stored only once both window and context exist, so a failure leaves IsOpen as it was.
    window = created;
    return Status::Ok();
}

// Without a desktop SDL falls back on drivers that show nothing.
bool IsInvisibleDriver(std::string_view name)
{
    return name == "offscreen" || name == "dummy" || name == "evdev";
}

void UpdateScreenSize()
{
    glm::ivec2 size;
    // The drawable size is in real pixels, unlike the window size, which is in desktop units.
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    Screen::SetSize(size);
}

// On a dense display the desktop's units are larger than pixels.
glm::vec2 ToPixels(int x, int y)
{
    glm::ivec2 units;
    SDL_GetWindowSize(window, &units.x, &units.y);
    // A window of 800 by 600 units drawn at 1600 by 1200 pixels turns a pointer at (100, 50) into
    // (200, 100).
    return glm::vec2(x, y) * glm::vec2(Screen::Size()) / glm::vec2(units);
}

std::optional<Key> ToKey(const SDL_Keysym& key)
{
    switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    case SDLK_v:
        // Without Ctrl a V is no key here; its letter arrives through SDL_TEXTINPUT instead.
        return key.mod & KMOD_CTRL ? std::optional(Key::Paste) : std::nullopt;
    default:
        return std::nullopt;
    }
}

void PostInput(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEMOTION:
        Input::PostPointerMove(ToPixels(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::PostPointerPress(ToPixels(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::PostPointerRelease(ToPixels(event.button.x, event.button.y));
        break;
    case SDL_MOUSEWHEEL:
        // The precise value keeps the fractions of a notch that touchpads and fine wheels send.
        Input::PostWheel(event.wheel.preciseY);
        break;
    case SDL_KEYDOWN:
        // Holding the back key must not run back through every screen.
        if (const auto key = ToKey(event.key.keysym); key && !(event.key.repeat && key == Key::Escape))
            Input::PostKey(*key);
        break;
    case SDL_TEXTINPUT:
        Input::PostText(event.text.text);
        break;
    }
}

} // namespace

Status Window::Open(const WindowOptions& options)
{
    // The click that brings the window to the front is also a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL also takes this hint from the environment. A driver chosen that way is kept, even one
    // that shows nothing; an empty value counts as no choice.
    const char* wantedDriver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool driverWasChosen = wantedDriver && *wantedDriver;
    // Looking for Wayland where there is none prints a complaint of its own.
    if (!driverWasChosen && !SDL_getenv("WAYLAND_DISPLAY") && std::string_view(SDL_GetPlatform()) == "Linux")
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_OVERRIDE);
    // The driver's name is asked for only after SDL has started, since before that it is null and
    // could not become a string_view.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || (!driverWasChosen && IsInvisibleDriver(SDL_GetCurrentVideoDriver())))
        return Status::Failure("There is no display to open the game's window on. Start it from a desktop session.");

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (Status status = CreateWindowAndContext(options, flags); !status)
        return status;

    // Reached only with a window and a current context, which the swap interval below needs.
    onDisplay = true;
    SDL_SetWindowMinimumSize(window, Screen::smallestSize.x, Screen::smallestSize.y);
    // Makes Present wait for the display's refresh. Where the driver refuses, the game goes on
    // without it.
    SDL_GL_SetSwapInterval(1);
    // The size asked for may not be the size given, on a dense display or in fullscreen, so the
    // real one is fetched before the first frame.
    UpdateScreenSize();
    return Status::Ok();
}

Status Window::OpenWithoutDisplay()
{
    // The override priority makes this win over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody polls for the quit event that SDL would turn an interrupt into.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return Status::Failure(std::string("Cannot draw without a display (") + SDL_GetError() + ").");
    // Screen is not told of this small size, so screenshots keep whatever size Screen already has.
    return CreateWindowAndContext({.size = Screen::smallestSize}, SDL_WINDOW_HIDDEN);
}

void Window::Hide()
{
    if (onDisplay)
        SDL_HideWindow(window);
}

bool Window::IsOpen()
{
    return window != nullptr;
}

bool Window::IsOnDisplay()
{
    return onDisplay;
}

bool Window::IsMinimised()
{
    // Testing `onDisplay` first keeps a null window away from SDL.
    return onDisplay && (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED);
}

Window::Events Window::PollEvents()
{
    // An empty `focus` means no change. Events left behind when the loop stops early wait in SDL's
    // queue for the next call.
    Events events;
    // Stopping at a change of focus lets the game see a loss even when the return follows at once.
    for (SDL_Event event; !events.focus && SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            events.closeRequested = true;
        else if (event.type != SDL_WINDOWEVENT)
            PostInput(event);
        else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            UpdateScreenSize();
        else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            events.focus = true;
        else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            events.focus = false;
    }
    return events;
}

void Window::Present()
{
    SDL_GL_SwapWindow(window);
}

} // namespace luminars
