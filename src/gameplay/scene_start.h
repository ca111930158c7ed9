#pragma once

#include "engine/scene/node.h"
#include "match/zb_match_data.h"

namespace luminars {

class AutoplayScreen;
class ZBGameControl;

namespace ui {
class Label;
}

// In a scene that is opened by itself nobody has signed in, so the built-in records stand in for the backend's.
void FallBackOnBuiltInRoster();

// What the match scenes play when they are opened by themselves.
struct TestMatch {
    ZBMatchData::eMatchType matchType = ZBMatchData::eMatchType::aITargetChase;
    int target = 999;
    int balls = 900;
    bool bowlInsteadOfBat = false;
    // The guided first match, in place of all the rest.
    bool testTutorial = false;
    bool testAutoPlayWithAI = false;
    bool useConfidence = false;
    int myOverall = 80;
    int myUpgradeLevelTarget = 0;
    int opponentOverall = 80;
    int opponentUpgradeLevelMin = 0;
    int opponentUpgradeLevelMax = 0;
    int opponentTrophyCountComparedToYou = 0;

    // Hands the match to the tracker. It loads the save and the built-in roster if nothing has yet.
    void Prepare() const;
};

// Frames a second, as measured twice a second.
class FrameRate {
public:
    // Once a step.
    void Update();

    float FPS() const { return fps; }
    float AverageFrameTime() const { return fps > 0 ? 1 / fps : 0; }
    std::string FpsToFloatString() const;
    std::string FpsToIntString() const;

private:
    float fps = 0;
    double measuredSince = 0;
    int64_t framesThen = 0;
};

// Starts a match scene, with a test match if it was not opened from the menus. In debug mode it shows the frame rate
// and listens to the developer's keys: B ends the ball, and I makes the stumps unhittable.
class SceneStart : public Component {
public:
    TestMatch testMatch;
    // Any may be absent.
    Handle<ZBGameControl> gameControl;
    Handle<AutoplayScreen> autoplay;
    Handle<ui::Label> fpsCounter;

private:
    void Start() override;
    void Update() override;

    void DebugInputs() const;

    FrameRate frameRate;
};

} // namespace luminars
