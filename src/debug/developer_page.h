#pragma once

#include "art/theme.h"
#include "engine/ui/canvas.h"

namespace luminars {

// What the test scenes share: a title, tabs to the other scenes, and the way back to the menus.
class DeveloperPage : public ui::Canvas {
protected:
    enum class Background { Backdrop, ThreeDee };

    DeveloperPage(std::string name, std::string title, Background background);

    // The game's log from now on, newest on top, in a panel that can be folded away.
    static ui::Piece<ui::Element> LogPanel();

    // The row under the title, for the scene to fill.
    Handle<ui::Element> body;

private:
    void LateUpdate() override;
};

} // namespace luminars
