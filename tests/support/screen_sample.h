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

    ScreenSample(ScreenType screen, const char* name, Open open) : screen(screen), name(name), open(open)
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
};

} // namespace luminars
