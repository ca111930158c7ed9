#pragma once

#include "drive/inspect/robot.h"
#include "menus/menu_system_controller.h"

namespace luminars {

// A state of a screen for the all-screens test to audit and photograph. Define it at file scope in any source of
// tests/menus/. `open` starts on the hub, with a new club and again with a rich one, and must leave the screen open.
//
//     const ScreenSample sample{ScreenType::Menu_Popup_News, "old", [](drive::Robot&) { Menus().PopupNews(true); }};
struct ScreenSample {
    using Open = void (*)(drive::Robot& robot);

    // A screen is looked at once it has settled for so long, unless it moves on by itself sooner.
    static constexpr float settlingSeconds = 2;

    ScreenSample(ScreenType screen, const char* name, Open open, float settling = settlingSeconds)
        : screen(screen), name(name), open(open), settling(settling)
    {
        All().push_back(this);
    }

    static std::vector<const ScreenSample*>& All()
    {
        static std::vector<const ScreenSample*> all;
        return all;
    }

    ScreenType screen;
    const char* name;
    Open open;
    float settling;
};

} // namespace luminars
