#pragma once

#include <string>

namespace luminars {

// The clipboard and the browser. Without a window on a display, neither leaves the process.
class Desktop {
public:
    static std::string ClipboardText();
    static void SetClipboardText(const std::string& text);
    // Opens a web or mail address outside the game. Any other kind of address is refused.
    static bool OpenLink(const std::string& address);
};

} // namespace luminars
