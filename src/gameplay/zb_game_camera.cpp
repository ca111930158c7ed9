/*
 * Eases the match camera towards one chosen angle at a time and jolts it after good shots.
 * SetAngle finds the angle and copies its goals into members; UpdateLogic then moves position,
 * field of view and look-at point a share of the way on each step. CameraShake works on the same
 * node by itself, scattering it around the place where the shake began.
 */
#include "gameplay/zb_game_camera.h"

#include "engine/base/random.h"
#include "engine/gfx/camera.h"
#include "engine/host/screen.h"
#include "engine/scene/animation.h"
#include "gameplay/time_manager.h"
#include "gameplay/zb_game_batter.h"

namespace luminars {
namespace {

constexpr float hitShakeIntensity = 0.5f;
constexpr float hitShakeDecay = 0.03f;

// Draws from the enclosing cube until a point falls inside the sphere, which keeps the spread
// even; about half the draws succeed.
Vec3 InsideUnitSphere()
{
    RandomGenerator& random = Random::Cosmetic();
    while (true) {
        const Vec3 point{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        if (SquaredLength(point) <= 1)
            return point;
    }
}

} // namespace

void CameraShake::Shake(float intensity, float decay)
{
    originPosition = GetNode().Position();
    shake_intensity = intensity;
    shake_decay = decay;
}

void CameraShake::OnEnable()
{
    ZBGameBatter::OnHitBall.Subscribe(whileEnabled, [this](const StructHitBall& hit) {
        if (hit.hitTiming == HitTiming::Perfect || (hit.isLofted && hit.hitTiming == HitTiming::Good))
            Shake(hitShakeIntensity, hitShakeDecay);
    });
}

void CameraShake::Update()
{
    if (shake_intensity <= 0)
        return;
    GetNode().SetPosition(originPosition + InsideUnitSphere() * shake_intensity);
    // With 0.5 and 0.03 a hit gives 17 ever smaller jolts before the intensity drops below zero.
    shake_intensity -= shake_decay;
}

// A screen no wider than it is high doubles the field of view, so 30 becomes 60.
ZBGameCamera::ZBGameCamera(gfx::Camera& camera, const Node& cameraAnglesParent)
    : thisCamera(camera), cameraShake(camera.GetNode().Get<CameraShake>()), cameraPos(camera.GetNode().Position()),
      standardFOV(camera.fieldOfView * (Screen::Width() <= Screen::Height() ? 2 : 1)), targetFieldOfView(standardFOV)
{
    for (Node* child : cameraAnglesParent.Children()) {
        if (const auto* angle = child->Get<CameraAngleData>())
            angles.push_back(angle->data);
    }
}

void ZBGameCamera::SetAngle(std::string_view angle, bool inRealTime)
{
    // Lets callers ask for the same angle on every step without restarting its animation.
    if (angle == currentAngle)
        return;
    // The first match in child order wins. "AfterBall" is also part of "AfterBallFollow", so the
    // order of the children matters.
    const auto found =
        std::ranges::find_if(angles, [&](const CameraAngle& each) { return each.name.find(angle) != each.name.npos; });
    // Points into `angles`, which only the constructor fills, so it stays valid.
    ca = found != angles.end() ? &*found : nullptr;
    if (!ca)
        return;

    whilePaused = inRealTime;
    if (ca->angleTransform) {
        if (auto* animation = ca->angleTransform->Get<Animation>())
            animation->Play();
        cameraPos = ca->angleTransform->Position();
    }
    thisCamera->fieldOfView = ca->fieldOfViewStartOverride.value_or(thisCamera->fieldOfView);
    targetFieldOfView = standardFOV * ca->fieldOfViewMultiplier;
    targetFieldOfViewLerp = ca->fieldOfViewMultiplierSpeed;
    target = ca->lookAtTransform;
    if (target)
        thisCamera->GetNode().LookAt(target->Position());
    currentAngle = angle;
    speed = ca->movementSpeed;
    lookatSpeed = ca->lookSpeed;
}

void ZBGameCamera::Shake(float intensity, float decay) const
{
    if (cameraShake)
        cameraShake->Shake(intensity, decay);
}

void ZBGameCamera::UpdateLogic()
{
    const float seconds = whilePaused ? Clock::step : TimeManager::DeltaTime();
    Node& node = thisCamera->GetNode();

    const float movementSpeed = ca && ca->movementSpeed > 0 ? ca->movementSpeed : 1;
    if (SquaredLength(cameraPos - node.Position()) > (ca ? ca->minDistance : 0))
        node.SetPosition(Lerp(node.Position(), cameraPos, seconds * movementSpeed * speed));
    // The goal is refreshed after the move, so the camera trails a moving target by a step.
    if (ca && ca->maintainRelativePosition && target)
        cameraPos = target->Position() + ca->relativePosition;
    else if (ca && ca->angleTransform)
        cameraPos = ca->angleTransform->Position();

    thisCamera->fieldOfView = Lerp(thisCamera->fieldOfView, targetFieldOfView, seconds * targetFieldOfViewLerp);
    if (target) {
        cameraLookat = Lerp(cameraLookat, target->Position(), seconds * lookatSpeed);
        node.LookAt(cameraLookat);
    }
}

} // namespace luminars
