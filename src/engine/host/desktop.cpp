/*
 * Passes clipboard text and addresses to SDL while the window is on a display; otherwise it keeps
 * the text in a string of its own and opens nothing.
 */
#include "engine/host/desktop.h"

#include "engine/base/log.h"
#include "engine/base/reset.h"
#include "engine/host/window.h"

#include <SDL.h>

namespace luminars {
namespace {

std::string privateClipboard;

const ResetHook resetHook{[] { privateClipboard.clear(); }};

} // namespace

std::string Desktop::ClipboardText()
{
    if (!Window::IsOnDisplay())
        return privateClipboard;
    char* text = SDL_GetClipboardText();
    // The caller owns the text SDL returns, so it is copied and then freed. Null becomes an empty
    // string.
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

void Desktop::SetClipboardText(const std::string& text)
{
    if (Window::IsOnDisplay())
        SDL_SetClipboardText(text.c_str());
    else
        privateClipboard = text;
}

bool Desktop::OpenLink(const std::string& address)
{
    // Addresses can come from the backend, and the desktop would as gladly run a local file.
    if (!address.starts_with("https://") && !address.starts_with("http://") && !address.starts_with("mailto:")) {
        Log::Warning("Not opening {}: it is neither a web nor a mail address", address);
        return false;
    }
    Log::Info("Opening {}", address);
    // Without a display an accepted address counts as opened. SDL_OpenURL returns 0 on success.
    return !Window::IsOnDisplay() || SDL_OpenURL(address.c_str()) == 0;
}

} // namespace luminars
