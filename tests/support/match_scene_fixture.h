/*
 * Starts the application on a temporary folder with a fixed time and seed, then opens a match
 * through the scene loader and steps the engine by robot. Open prepares a match first, while
 * OpenTrackedMatch takes the one already in the tracker.
 */
#pragma once

#include "app/application.h"
#include "core/zb_main_data.h"
#include "drive/cricket/match_robot.h"
#include "engine/base/clock.h"
#include "engine/base/data_folder.h"
#include "engine/base/files.h"
#include "gameplay/scene_start.h"
#include "gameplay/zb_game_control.h"
#include "match/zb_match.h"
#include "scenes/test_scenes.h"
#include "widgets/scene_loader.h"

#include <gtest/gtest.h>

namespace luminars {

// The whole game without a window, with a new player's save, ready to open the match scene.
class MatchSceneFixture : public testing::Test {
protected:
    using State = ZBGameControl::ThisBallState;

    void SetUp() override
    {
        // These globals are set before the application starts, so that its start already runs on
        // the virtual clock and the fixed seed.
        Files::isSyncing = false;
        Clock::UseVirtual(DateTime::FromDate(2027, 1, 31, 12));
        Random::Seed(1);
        RegisterTestScenes();
        ASSERT_TRUE(application.Start({.dataFolder = folder.Path(), .scene = "empty"}, Application::Display::None));
        ZBMainData::Setup();
    }

    // Leaves the match at its first panel.
    void Open(const TestMatch& match = {})
    {
        match.Prepare();
        OpenTrackedMatch();
    }

    void OpenTrackedMatch()
    {
        SceneLoader::LoadLevelMatch();
        robot.Step(8);
        ASSERT_TRUE(drive::FindMatch());
    }

    Status Bat(drive::Skill skill, std::optional<int> balls = {})
    {
        return drive::MatchRobot(robot, skill, Clock::StepCount()).Play(balls);
    }

    // Dereferences what FindMatch returns, so call it only once a match scene is open.
    static ZBGameControl& Control() { return *drive::FindMatch(); }
    static ZBMatch& Match() { return *ZBMatchTracker::CurrentStaticMatch(); }
    static ZBUserData& User() { return ZBMainData::file->userData; }

    // Members are destroyed in reverse order, so the application goes before the folder that holds
    // its data.
    TemporaryFolder folder;
    Application application;
    drive::Robot robot{[this] { application.GetEngine().Step(); }};
    drive::MatchRobot player{robot, drive::Skill::perfect, 1};
};

} // namespace luminars
