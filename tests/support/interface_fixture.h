#pragma once

#include "drive/inspect/robot.h"
#include "engine/base/reset.h"
#include "engine/host/engine.h"
#include "engine/host/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/ui.h"

#include <gtest/gtest.h>

namespace luminars {

// An empty canvas at one pixel to the unit, in a running engine, and a robot to work it.
class InterfaceFixture : public testing::Test {
protected:
    InterfaceFixture()
    {
        ResetGlobals();
        Screen::SetSize(ui::Canvas::referenceSize);
        canvas = Scenes::Root().CreateChild<ui::Canvas>();
    }

    ~InterfaceFixture() override
    {
        ResetGlobals();
        Screen::SetSize(Screen::defaultSize);
    }

    ui::Interface interface;
    Engine engine{&interface};
    drive::Robot robot{[this] { engine.Step(); }};
    Handle<ui::Canvas> canvas;
};

} // namespace luminars
