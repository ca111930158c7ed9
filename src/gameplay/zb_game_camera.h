#pragma once

#include "engine/scene/node.h"

#include <optional>

namespace luminars {

namespace gfx {
class Camera;
}

// A place to watch the match from, and how the camera gets there. The speeds are rates of easing.
struct CameraAngle {
    // Angles are chosen by a key that the name contains.
    std::string name;
    // It is followed if it moves, and its Animation is played when the angle is chosen.
    Handle<Node> angleTransform;
    Handle<Node> lookAtTransform;
    // Keeps to `relativePosition` from the target instead.
    bool maintainRelativePosition = false;
    Vec3 relativePosition{};
    float fieldOfViewMultiplier = 0;
    float fieldOfViewMultiplierSpeed = 0;
    float lookSpeed = 1;
    std::optional<float> fieldOfViewStartOverride;
    // It counts twice: the rate is its square.
    float movementSpeed = 1;
    // The camera rests within this squared distance of its goal.
    float minDistance = 0;
};

// Makes a child of the angles' parent an angle.
class CameraAngleData : public Component {
public:
    explicit CameraAngleData(CameraAngle data) : data(std::move(data)) {}

    CameraAngle data;
};

// Jolts its node, and does so by itself when a shot is well struck.
class CameraShake : public Component {
public:
    // The decay is per step.
    void Shake(float intensity, float decay);

private:
    void OnEnable() override;
    void Update() override;

    Vec3 originPosition{};
    float shake_decay = 0;
    float shake_intensity = 0;
};

// Moves the match camera between the scene's angles.
class ZBGameCamera {
public:
    static constexpr std::string_view A_RunningIn = "RunningIn";
    static constexpr std::string_view A_BowlerCloseUp = "BowlerCloseUp";
    static constexpr std::string_view A_BatterCloseUp = "BatterCloseUp";
    static constexpr std::string_view A_Bowled = "Bowled";
    static constexpr std::string_view A_Waiting = "Waiting";
    static constexpr std::string_view A_AfterBall = "AfterBall";
    static constexpr std::string_view A_AfterBall_FollowBall = "AfterBallFollow";
    static constexpr std::string_view A_EndOfOver = "EndOfOver";
    static constexpr std::string_view A_SetupMatchRequirement = "SetupMatchRequirement";
    static constexpr std::string_view A_BatterOut = "BatterOutClose";
    static constexpr std::string_view A_BatterOutFar = "BatterOutFar";
    static constexpr std::string_view A_EndOfMatch = "EndOfMatch";

    ZBGameCamera(gfx::Camera& camera, const Node& cameraAnglesParent);

    // With `inRealTime` the camera keeps moving while game time is slowed or stopped.
    void SetAngle(std::string_view angle, bool inRealTime);
    void Follow(Node& newTarget) { target = newTarget; }
    void Shake(float intensity, float decay) const;
    void UpdateLogic();
    std::string_view CurrentAngle() const { return currentAngle; }

private:
    Handle<gfx::Camera> thisCamera;
    Handle<CameraShake> cameraShake;
    Handle<Node> target;
    std::vector<CameraAngle> angles;
    const CameraAngle* ca = nullptr;
    std::string currentAngle;
    Vec3 cameraPos{};
    Vec3 cameraLookat{};
    float speed = 1;
    float lookatSpeed = 1;
    bool whilePaused = false;
    float standardFOV;
    float targetFieldOfView;
    float targetFieldOfViewLerp = 1;
};

} // namespace luminars
