#pragma once

#include "engine/scene/node.h"
#include "gameplay/deliveries.h"

#include <functional>

namespace luminars {

class Cricketer;
class CricketerCreator;

namespace gfx {
class Particles;
class Trail;
} // namespace gfx

// The ball's flight and bounce, and its meetings with the rope and the stumps, in game time.
class ZBGameBall {
public:
    enum class BallStatus { Dead, Bowled, Missed, Hit, HitBounced, Fielded };

    // All but the ball may be left out.
    struct Parts {
        // Its trail, and the dust under the shadow, are found among the children.
        Handle<Node> ball;
        // A child of the ball that holds what is seen of it. See ShowContact.
        Handle<Node> model;
        Handle<Node> landMarker;
        Handle<Node> shadow;
        float pitchLevel = 0;
        // Those at the batter's end.
        Handle<Node> stumps;
    };

    // Any may be empty. The times are game seconds since the hit.
    struct Callbacks {
        // With hitSix or hitFour.
        std::function<void(float value)> OutOfBounds;
        std::function<void(float time)> Fielded;
        std::function<void(float time, const Cricketer* catcher, CricketerCreator* figure)> Caught;
        std::function<void()> Bowled;
        std::function<void(float time)> KeeperReturned;
    };

    static constexpr float hitSix = 6666;
    static constexpr float hitFour = 4444;
    static constexpr float BALL_SPIN_MULTIPLIER = 2;

    explicit ZBGameBall(const Parts& parts, Callbacks callbacks = {});
    // Makes a ball with its model, trail, shadow and dust under that node.
    static Parts AddTo(Node& parent);

    void BowlBall(Vec3 target, float initialSpeed, const BallPitchData& delivery, float pitchAccuracy, float ballPower,
                  float turn);
    // The direction is not normalised.
    void HitBall(Vec3 direction, float power);
    void ThrowBall(Vec3 throwDir, float power);
    void SetDeltaTarget(Vec3 target, float speed);
    void SetDeltaPower(Vec3 direction, float speed) { velocity = direction * speed; }
    void MissBall() { ballStatus = BallStatus::Missed; }
    void Freeze();
    void Show();
    void Hide();
    void ToggleTrail(bool isOn);
    // A shot counts from the instant of the swing, but the bat takes a moment to come down. So the model goes on to
    // that point, is there after that many seconds, and then catches the ball up. Play is not affected.
    void ShowContact(Vec3 point, float seconds);

    void UpdateLogic();

    void KeeperReturn(float timeSinceBall) const;
    void FielderStopped(float timeSinceBall) const;
    void Caught(float timeSinceBall, const Cricketer* catcher, CricketerCreator* figure);

    Vec3 Position() const { return transform->Position(); }
    // Where it is seen to be.
    Vec3 ShownPosition() const { return model->Position(); }
    void SetPosition(Vec3 position);
    bool IsShown() const { return isShown; }
    // On its way to the batter, past him, or off his bat.
    bool IsInPlay() const { return ballStatus != BallStatus::Dead && ballStatus != BallStatus::Fielded; }
    bool IsStruck() const { return ballStatus == BallStatus::Hit || ballStatus == BallStatus::HitBounced; }
    bool IsOutOfBounds() const;
    // Whether it has touched the wicket there since the last step.
    bool IsHittingStump(Vec3 stumpPos) const;
    Vec3 GetPredictedLandingSpot() const;
    bool IsGoingToBoundary() const;
    Vec3 GetTrajectory() const;
    float GroundRadius() const;
    float HeightOnGround() const;
    float BallGoodness() const;

    Handle<Node> transform;
    Handle<Node> model;
    Handle<Node> landMarker;
    Vec3 acceleration{};
    Vec3 velocity{};
    BallStatus ballStatus = BallStatus::Dead;
    BallPitchData pitchPoint;
    float bowlerAccuracy = 0;
    float bowlerTiming = 0;
    // A developer's switch: the stumps cannot be hit.
    bool invincible = false;

private:
    struct Contact {
        Vec3 from{};
        Vec3 point{};
        float seconds = 0;
        float elapsed = 0;
        // Where the ball itself was when the model reached the bat.
        Vec3 ballThen{};
    };

    void TouchGround();
    void MoveModel(float seconds);
    void MoveShadow();

    Callbacks callbacks;
    Handle<Node> shadow;
    Handle<gfx::Trail> trail;
    Handle<gfx::Particles> particleSystem;
    Vec3 startingShadowSize{1};
    Vec3 startingScale{1};
    std::optional<Vec3> stump1Position;
    float groundHeight = 0;
    float frictionMultiplier = 0;
    float ballTurn = 0;
    bool isShown = true;
    Vec3 lastFramePosition{};
    std::optional<Contact> contact;
    Scope scope;
};

} // namespace luminars
