#pragma once

#include "app/application.h"
#include "core/zb_main_data.h"
#include "drive/inspect/robot.h"
#include "engine/base/clock.h"
#include "engine/base/data_folder.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "menus/menu_system_controller.h"
#include "scenes/test_scenes.h"

#include <gtest/gtest.h>

namespace luminars {

// The whole game without a window, on a temporary data folder and the virtual clock.
class MenusFixture : public testing::Test {
protected:
    MenusFixture()
    {
        Files::isSyncing = false;
        Clock::UseVirtual(DateTime::FromDate(2027, 1, 31, 12));
        Random::Seed(1);
    }

    // Starts in one of the club scenes of test_scenes.h, and waits for a screen. Called again, it is a restart that
    // leaves no chance to save.
    void Start(const std::string& scene = "new-club", ScreenType screen = ScreenType::Menu_MainHubScreen)
    {
        application.reset();
        RegisterTestScenes();
        application = std::make_unique<Application>();
        ASSERT_TRUE(application->Start({.dataFolder = folder.Path(), .scene = scene}, Application::Display::None));
        ASSERT_TRUE(robot.Until([&] { return IsOn(screen); })) << NameOf(screen) << " never opened";
        robot.Wait(0.6f);
    }

    static bool IsOn(ScreenType screen)
    {
        return MenuSystemController::Instance() && Menus().menuSystem->IsCurrent(screen);
    }

    static ZBUserData& User() { return ZBMainData::file->userData; }
    static ZBProgressData& Progress() { return ZBMainData::file->progressData; }
    static ZBSquad& Squad() { return ZBMainData::file->mySquad; }

    TemporaryFolder folder;
    std::unique_ptr<Application> application;
    drive::Robot robot{[this] { application->GetEngine().Step(); }};
};

} // namespace luminars
