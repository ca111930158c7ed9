#pragma once

#include "engine/base/event.h"
#include "engine/scene/node.h"

namespace luminars {

class ZBGameControl;

namespace gfx {
class Camera;
}

// Takes the picture over with a camera of its own, which is under its node, for a while after a wicket.
class ZBCutscene : public Component {
public:
    ZBCutscene(ZBGameControl& control, gfx::Camera& camera);

    // The duration is in game time.
    virtual void PlayCutscene(float duration, Action whenComplete);
    // The picture is a cutscene's from now on, so what was shown of the shot goes.
    static inline Event<> OnPlay;
    // Ends it without completing it.
    void Clear();
    bool IsPlaying() const { return GetNode().IsActive(); }

protected:
    // Keeps the node, and so the camera, with its subject.
    virtual void Follow() = 0;
    void UseOwnCamera(bool isUsed);

    Handle<ZBGameControl> control;
    Handle<gfx::Camera> camera;

private:
    void OnAttach() override;
    void Update() override;

    Action onComplete;
    float currentTime = 0;
};

// Follows the batter as he walks off.
class ZBGameBatterOutCutscene : public ZBCutscene {
public:
    using ZBCutscene::ZBCutscene;

private:
    void Follow() override;
};

// Stays with the bowler as he celebrates.
class ZBGameBowlerCutscene : public ZBCutscene {
public:
    using ZBCutscene::ZBCutscene;

private:
    void Follow() override;
};

// Dwells on a catch. It leaves the picture to the main camera, which has followed the ball there.
class ZBGameFielderCutscene : public ZBCutscene {
public:
    using ZBCutscene::ZBCutscene;

    void PlayCutscene(float duration, Action whenComplete) override;

private:
    void Follow() override;

    Vec3 startingPosition{};
    Vec3 targetLookAt{};
};

} // namespace luminars
