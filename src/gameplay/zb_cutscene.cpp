/*
 * Runs a scene against a countdown and then hands on to an action. PlayCutscene stores the action
 * and the time and switches the node on; Update calls Follow while time is left, then clears the
 * scene and invokes the action. The node's active state is the only record that a scene is
 * playing, so Clear does nothing to an idle one. The subclasses differ in what Follow keeps up
 * with.
 */
#include "gameplay/zb_cutscene.h"

#include "engine/base/random.h"
#include "engine/gfx/camera.h"
#include "gameplay/time_manager.h"
#include "gameplay/zb_game_batter.h"
#include "gameplay/zb_game_control.h"

namespace luminars {

ZBCutscene::ZBCutscene(ZBGameControl& control, gfx::Camera& camera) : control(control), camera(camera) {}

void ZBCutscene::OnAttach()
{
    GetNode().SetActive(false);
}

void ZBCutscene::PlayCutscene(float duration, Action whenComplete)
{
    onComplete = std::move(whenComplete);
    currentTime = duration;
    GetNode().SetActive(true);
    GetNode().SetPosition(control->gameBall->Position());
    control->gameBatter->SetScale(true);
    UseOwnCamera(true);
    Follow();
    OnPlay.Raise();
}

void ZBCutscene::UseOwnCamera(bool isUsed)
{
    camera->SetEnabled(isUsed);
    control->mainCamera->SetEnabled(!isUsed);
}

void ZBCutscene::Clear()
{
    if (!IsPlaying())
        return;
    UseOwnCamera(false);
    GetNode().SetActive(false);
    onComplete = {};
}

void ZBCutscene::Update()
{
    currentTime -= TimeManager::DeltaTime();
    if (currentTime > 0) {
        Follow();
        return;
    }
    // It is cleared first, since what comes next may be another cutscene, or this one again.
    const Action next = std::move(onComplete);
    Clear();
    Invoke(next);
}

void ZBGameBatterOutCutscene::Follow()
{
    const Vec3 walkPerStep{0, 0, -0.01f};

    Node& batter = *control->batter1;
    batter.SetPosition(batter.Position() + walkPerStep * TimeManager::TimeMultiplier());
    GetNode().SetPosition(batter.Position());
}

void ZBGameBowlerCutscene::Follow()
{
    GetNode().SetPosition(control->bowler->Position());
}

void ZBGameFielderCutscene::PlayCutscene(float duration, Action whenComplete)
{
    // Both are set before the base call, because that call runs Follow, which reads them.
    startingPosition = targetLookAt = control->gameBall->Position();
    ZBCutscene::PlayCutscene(duration, std::move(whenComplete));
    // Undoes the switch of cameras that the base call has just made.
    UseOwnCamera(false);
    GetNode().SetRotation(Euler(0, Random::Cosmetic().Range(0.0f, 360.0f), 0));
}

void ZBGameFielderCutscene::Follow()
{
    constexpr float lookRate = 2;

    const Vec3 ball = control->gameBall->Position();
    // Only x and z follow the ball; the height stays where the scene began.
    GetNode().SetPosition({ball.x, startingPosition.y, ball.z});
    targetLookAt = Lerp(targetLookAt, ball + worldUp, lookRate * Clock::step);
    camera->GetNode().LookAt(targetLookAt);
}

} // namespace luminars
