/*
 * Moves the ball step by step in game time and shows it with a model, a trail and a shadow.
 * Bowling, hitting and throwing set a velocity; UpdateLogic then advances the ball, looks for the
 * rope and the stumps, bounces it, and moves the model and the shadow last. ballStatus decides
 * which of these apply, and it turns Dead before the rope, the stumps or a catch is reported, so
 * that each ball is reported once. Play reads the position of transform, while the picture reads
 * that of model, which may differ for a moment after a hit.
 */
#include "gameplay/zb_game_ball.h"

#include "art/ground/effects.h"
#include "art/ground/ground_layout.h"
#include "art/ground/props.h"
#include "engine/base/random.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/particles.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/trail.h"
#include "gameplay/time_manager.h"
#include "gameplay/zb_game_audio.h"
#include "gameplay/zb_game_batter.h"
#include "services/zb_server_settings.h"

namespace luminars {
namespace {

constexpr float gravity = 12;
// Gravity takes hold of a struck ball gradually, at this rate.
constexpr float gravityOnset = 8;
constexpr float bounce = 0.4f;
constexpr float thrownBounce = 0.7f * bounce;
// The height of its middle when it rests, and the gap that keeps things clear of the turf.
constexpr float yPosOnGround = 0.123f;
constexpr float clearance = 0.01f;
constexpr int maxPredictionSteps = 400;

// A rolling ball skips now and then.
constexpr float rollingVerticalSpeed = 0.5f;
constexpr float skipChance = 0.64f;
constexpr float minSkipSpeed = 3;
constexpr float maxSkipSpeed = 6.5f;

// Corners of the wicket's box, relative to the point on the ground under the stumps.
const Vec3 wicketLow{-0.5f, 0, -0.15f};
const Vec3 wicketHigh{0.5f, 1, 0.15f};

constexpr float hitTurn = 0.2f;
constexpr float thrownTurn = 0.01f;
constexpr float spinDegreesPerTurn = 100;
constexpr float hitScale = 0.7f;
constexpr float catchUpSeconds = 0.4f;

// Moves the acceleration a fraction of the way to full gravity, then adds it to the speed. From
// zero, a step of 0.02 s takes 0.16 of the way: the acceleration becomes -1.92 and the speed
// changes by -0.0384.
void Fall(float& acceleration, float& speed, float seconds)
{
    acceleration = Lerp(acceleration, -gravity, gravityOnset * seconds);
    speed += acceleration * seconds;
}

// Measured from the world's origin with y included, so callers pass a point at ground height.
bool IsBeyondRope(Vec3 point)
{
    return SquaredLength(point) > art::ground::ropeRadius * art::ground::ropeRadius;
}

// The box does not include its faces.
bool PassesThrough(Vec3 from, Vec3 to, Vec3 low, Vec3 high)
{
    // The part of the step, from 0 to 1, that lies inside the box on all axes so far. Going from z
    // = 1 to z = -1 through -0.15 to 0.15, the ball enters at 0.425 and leaves at 0.575.
    float enters = 0;
    float leaves = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float travel = to[axis] - from[axis];
        // Without travel there is nothing to divide by: the ball is between these two faces for
        // the whole step or not at all.
        if (travel == 0) {
            if (from[axis] <= low[axis] || from[axis] >= high[axis])
                return false;
            continue;
        }
        const float atLow = (low[axis] - from[axis]) / travel;
        const float atHigh = (high[axis] - from[axis]) / travel;
        enters = std::max(enters, std::min(atLow, atHigh));
        leaves = std::min(leaves, std::max(atLow, atHigh));
    }
    return enters < leaves;
}

// Keeps a distant ball and its trail from shrinking to a speck, and sets it off from the crowd with a dark halo.
class KeepVisible : public Component {
public:
    explicit KeepVisible(gfx::Trail& trail) : trail(trail), trailWidth(trail.style.headWidth) {}

private:
    // Of the height of the picture.
    static constexpr float smallestDiameter = 0.021f;
    static constexpr float haloSize = 5 * art::ground::ballRadius;
    static constexpr float haloOpacity = 0.85f;

    void OnAttach() override
    {
        halo =
            GetNode().AddComponent<gfx::Sprite>(gfx::Texture::SoftDot(), Vec2(haloSize), gfx::Sprite::Facing::Camera);
    }

    void LateUpdate() override
    {
        const gfx::Camera* camera = gfx::Camera::Main();
        if (!camera)
            return;
        const float distance = glm::distance(camera->GetNode().Position(), GetNode().Position());
        // A radius: the picture is twice distance times tangent high, and the factor of two is
        // left out. At a distance of 50 with a field of view of 60 degrees, it is about 0.61.
        const float wanted = smallestDiameter * distance * std::tan(Radians(camera->fieldOfView / 2));
        const float parentScale = glm::length(Vec3(GetNode().Parent()->WorldMatrix()[0]));
        // The parent's scale is divided out because the result is a local scale. The ball is
        // enlarged when it would look too small, but never made smaller than its model.
        const float scale = std::max(wanted / (art::ground::ballRadius * parentScale), 1.0f);
        GetNode().SetLocalScale(scale);
        trail->style.headWidth = trailWidth * scale * parentScale;
        // The halo darkens as the ball is enlarged: the opacity is about 0.21 at scale 1 and 0.85
        // at scale 2.5.
        halo->material.color = Color::Black().WithAlpha(haloOpacity * InverseLerp(0.5f, 2.5f, scale));
    }

    Handle<gfx::Trail> trail;
    Handle<gfx::Sprite> halo;
    // The width at the start. LateUpdate overwrites the trail's own, so scaling that one would
    // compound from frame to frame.
    float trailWidth;
};

} // namespace

ZBGameBall::Parts ZBGameBall::AddTo(Node& parent)
{
    Node& ball = parent.CreateChild("ball");
    Node& model = ball.CreateChild("model");
    Node& leather = model.CreateChild("leather");
    art::AddBall(leather);
    auto& streak = model.AddComponent<gfx::Trail>(art::effect::BallTrail());
    streak.timeSource = TimeManager::DeltaTime;
    // It goes on the leather, not the model, so the scale it sets does not come back in the parent
    // scale it reads.
    leather.AddComponent<KeepVisible>(streak);

    // A soft spread with a firm middle: the middle says where the ball is over the ground, and the spread, which
    // grows with the height, how high.
    Node& shadow = parent.CreateChild("ballShadow");
    auto& spread = shadow.AddComponent<gfx::Sprite>(gfx::Texture::SoftDot(), Vec2(0.6f), gfx::Sprite::Facing::Ground);
    spread.material.color = Color::Black().WithAlpha(0.45f);
    auto& middle = shadow.CreateChild("middle").AddComponent<gfx::Sprite>(gfx::Texture::SoftDot(), Vec2(0.26f),
                                                                          gfx::Sprite::Facing::Ground);
    middle.material.color = Color::Black().WithAlpha(0.75f);
    shadow.AddComponent<gfx::Particles>(art::effect::Dust(), false).timeSource = TimeManager::DeltaTime;
    // No stumps are set here. Unless the caller adds them, UpdateLogic has no wicket to test.
    return {.ball = ball, .model = model, .shadow = shadow};
}

ZBGameBall::ZBGameBall(const Parts& parts, Callbacks callbacks)
    : transform(parts.ball), model(parts.model ? parts.model : parts.ball), landMarker(parts.landMarker),
      callbacks(std::move(callbacks)), shadow(parts.shadow), trail(transform->GetInChildren<gfx::Trail>()),
      startingScale(transform->LocalScale()), groundHeight(parts.pitchLevel + clearance),
      frictionMultiplier(ZBServerSettings::GetFloat(ZBServerSettings::BALL_FRICTION)), lastFramePosition(Position())
{
    if (shadow) {
        startingShadowSize = shadow->LocalScale();
        particleSystem = shadow->GetInChildren<gfx::Particles>();
    }
    // Read once, so stumps that move later are not followed.
    if (parts.stumps)
        stump1Position = parts.stumps->Position();

    // The best shots have effects of their own.
    ZBGameBatter::OnHitBall.Subscribe(scope, [this](const StructHitBall& hit) {
        if (hit.IsNiceHit() || hit.IsPerfectShot())
            ToggleTrail(false);
    });
}

// Starts a delivery. Show brings back a hidden ball with a fresh trail, and the scale is restored
// because HitBall shrinks it. The acceleration is left as it is.
void ZBGameBall::BowlBall(Vec3 target, float initialSpeed, const BallPitchData& delivery, float pitchAccuracy,
                          float ballPower, float turn)
{
    Show();
    ballStatus = BallStatus::Bowled;
    bowlerAccuracy = pitchAccuracy;
    bowlerTiming = ballPower;
    ballTurn = turn;
    pitchPoint = delivery;
    transform->SetLocalScale(startingScale);
    SetDeltaTarget(target, initialSpeed);
}

void ZBGameBall::HitBall(Vec3 direction, float power)
{
    // Gravity starts again from nothing, so the shot leaves in the direction it was given before
    // it begins to drop.
    acceleration = {};
    ballStatus = BallStatus::Hit;
    ballTurn = hitTurn;
    SetDeltaPower(direction, power);
    transform->SetLocalScale(startingScale * hitScale);
}

// Leaves ballStatus to the caller; TouchGround uses the lower bounce of a throw only when it is
// Fielded.
void ZBGameBall::ThrowBall(Vec3 throwDir, float power)
{
    acceleration = {};
    ballTurn = thrownTurn;
    SetDeltaPower(throwDir, power);
    ToggleTrail(false);
}

void ZBGameBall::SetDeltaTarget(Vec3 target, float speed)
{
    SetDeltaPower(Normalized(target - Position()), speed);
}

void ZBGameBall::SetPosition(Vec3 position)
{
    transform->SetPosition(position);
    // The jump must not count as a path flown, or a ball moved across the wicket would hit it.
    lastFramePosition = position;
    contact.reset();
    model->SetPosition(position);
}

// Stops the ball for the moment only. Unless it is Bowled or Missed, the next UpdateLogic with
// time passing builds gravity up again.
void ZBGameBall::Freeze()
{
    velocity = {};
    acceleration = {};
}

void ZBGameBall::Show()
{
    transform->SetActive(true);
    isShown = true;
    ToggleTrail(true);
    MoveShadow();
}

void ZBGameBall::Hide()
{
    transform->SetActive(false);
    isShown = false;
    ToggleTrail(false);
    MoveShadow();
}

void ZBGameBall::ToggleTrail(bool isOn)
{
    if (!trail)
        return;
    trail->SetEnabled(isOn);
    // Cleared both ways, so that no streak joins the old place to the new.
    trail->Clear();
}

void ZBGameBall::ShowContact(Vec3 point, float seconds)
{
    // Without a model of its own the ball would itself be moved, and play with it.
    if (model != transform)
        contact = Contact{.from = Position(), .point = point, .seconds = seconds, .ballThen = Position()};
}

void ZBGameBall::UpdateLogic()
{
    const float seconds = TimeManager::DeltaTime();
    // A delivery flies in straight lines.
    if (ballStatus == BallStatus::Bowled || ballStatus == BallStatus::Missed)
        velocity.y += acceleration.y * seconds;
    else
        Fall(acceleration.y, velocity.y, seconds);
    transform->SetPosition(Position() + velocity * seconds);

    if (ballStatus != BallStatus::Dead) {
        if (IsOutOfBounds()) {
            // Hit means that it has not touched the ground yet, as TouchGround changes that to
            // HitBounced. Any other status over the rope is reported as a four.
            const bool isSix = std::exchange(ballStatus, BallStatus::Dead) == BallStatus::Hit;
            Invoke(callbacks.OutOfBounds, isSix ? hitSix : hitFour);
        } else if (IsInPlay() && stump1Position && IsHittingStump(*stump1Position)) {
            ballStatus = BallStatus::Dead;
            Invoke(callbacks.Bowled);
        } else if (seconds > 0) {
            // Turns by a fixed angle each step, whatever its length: 20 degrees for a hit ball, 1
            // for a thrown one.
            model->SetLocalRotation(
                glm::normalize(model->LocalRotation() * AngleAxis(-ballTurn * spinDegreesPerTurn, worldRight)));
        }
    }

    if (HeightOnGround() <= groundHeight)
        TouchGround();
    // Comes after the wicket test, which needs the place where this step began.
    lastFramePosition = Position();
    MoveModel(seconds);
    MoveShadow();
}

void ZBGameBall::TouchGround()
{
    // Taken before the bounce changes it, since the sound needs the speed of the landing.
    const float landingSpeed = std::abs(velocity.y);
    if (ballStatus == BallStatus::Fielded) {
        velocity.y *= -thrownBounce;
    } else {
        const bool isRolling = SquaredLength(velocity) > 1 && std::abs(velocity.y) < rollingVerticalSpeed;
        // The new speed points down and is turned round below, so the ball skips up at 1.2 to 2.6.
        // Beyond the rope a rolling ball skips at each touch.
        if (isRolling && (Random::Value() < skipChance || IsOutOfBounds()))
            velocity.y = -Random::Range(minSkipSpeed, maxSkipSpeed);
        velocity.y *= -bounce;
    }
    // Leaves the ball one clearance above the height that counts as touching: at pitch level 0 it
    // is put at 0.143 and touches at 0.133.
    transform->SetPosition(GetTrajectory() + worldUp * (yPosOnGround + clearance));

    // From the second touch on, a struck ball loses pace along the ground, with no more dust or
    // sound.
    if (ballStatus == BallStatus::HitBounced) {
        velocity.x *= frictionMultiplier;
        velocity.z *= frictionMultiplier;
        return;
    }
    if (!IsInPlay())
        return;

    if (ballStatus == BallStatus::Hit) {
        ballStatus = BallStatus::HitBounced;
        ToggleTrail(false);
    } else {
        // A delivery breaks sideways at each touch: a turn of 0.5 adds 1 to the speed along x.
        velocity.x += ballTurn * BALL_SPIN_MULTIPLIER;
    }
    if (particleSystem)
        particleSystem->Play();
    ZBGameAudio::Bounce(landingSpeed);
}

void ZBGameBall::MoveModel(float seconds)
{
    if (!contact)
        return;
    // First stage: the model goes to the bat while the ball flies on. With zero seconds this is
    // skipped, and so is the division by them.
    if (contact->elapsed < contact->seconds) {
        contact->elapsed += seconds;
        contact->ballThen = Position();
        model->SetPosition(Lerp(contact->from, contact->point, contact->elapsed / contact->seconds));
        return;
    }
    contact->elapsed += seconds;
    // Second stage: the gap between bat and ball fades out smoothly. After 0.2 of the 0.4 seconds,
    // half of it is left.
    const float caughtUp = glm::smoothstep(0.0f, catchUpSeconds, contact->elapsed - contact->seconds);
    Vec3 shown = Position() + (contact->point - contact->ballThen) * (1 - caughtUp);
    // The fading gap must not push the model into the turf, unless the ball itself is that low.
    shown.y = std::max(shown.y, std::min(Position().y, yPosOnGround));
    model->SetPosition(shown);
    if (caughtUp == 1)
        contact.reset();
}

void ZBGameBall::MoveShadow()
{
    constexpr float growthPerHeight = 0.25f;
    constexpr float maxGrowth = 7;

    if (!shadow)
        return;
    shadow->SetActive(isShown);
    const Vec3 shown = ShownPosition();
    shadow->SetPosition({shown.x, 1.1f * groundHeight, shown.z});
    // The shadow keeps its size up to a height of 4, then grows in proportion to 7 times that at
    // 28.
    shadow->SetLocalScale(startingShadowSize * Clamp(shown.y * growthPerHeight, 1, maxGrowth));
}

void ZBGameBall::KeeperReturn(float timeSinceBall) const
{
    Invoke(callbacks.KeeperReturned, timeSinceBall);
}

void ZBGameBall::FielderStopped(float timeSinceBall) const
{
    Invoke(callbacks.Fielded, timeSinceBall);
}

void ZBGameBall::Caught(float timeSinceBall, const Cricketer* catcher, CricketerCreator* figure)
{
    ballStatus = BallStatus::Dead;
    Invoke(callbacks.Caught, timeSinceBall, catcher, figure);
}

bool ZBGameBall::IsOutOfBounds() const
{
    return IsBeyondRope(GetTrajectory());
}

bool ZBGameBall::IsHittingStump(Vec3 stumpPos) const
{
    // A fast ball covers more than the wicket's depth in one step, so its whole path counts.
    const Vec3 base{stumpPos.x, 0, stumpPos.z};
    // The box stands on height 0, whatever the height of the stumps' node.
    return !invincible && PassesThrough(lastFramePosition, Position(), base + wicketLow, base + wicketHigh);
}

// Flies a copy of the ball ahead in steps of the present length until it is under the ground
// height or the steps run out. Bounces are not followed. If no game time is passing, the copy
// stays where it is and the answer is the spot under the ball.
Vec3 ZBGameBall::GetPredictedLandingSpot() const
{
    const float seconds = TimeManager::DeltaTime();
    Vec3 position = Position();
    Vec3 speed = velocity;
    float pull = acceleration.y;
    for (int step = 0; step < maxPredictionSteps; ++step) {
        Fall(pull, speed.y, seconds);
        position += speed * seconds;
        if (position.y < groundHeight)
            break;
    }
    return {position.x, groundHeight, position.z};
}

// Looks at the first landing only, so a ball that would bounce or roll over the rope does not
// count.
bool ZBGameBall::IsGoingToBoundary() const
{
    return IsBeyondRope(GetPredictedLandingSpot());
}

// The point on the ground under the ball, not a path.
Vec3 ZBGameBall::GetTrajectory() const
{
    const Vec3 position = Position();
    return {position.x, groundHeight, position.z};
}

float ZBGameBall::GroundRadius() const
{
    return art::ground::ropeRadius;
}

float ZBGameBall::HeightOnGround() const
{
    return Position().y - yPosOnGround;
}

float ZBGameBall::BallGoodness() const
{
    // Timing counts for more than accuracy: an accuracy of 0.8 with a timing of 0.5 gives 0.59.
    return bowlerAccuracy * 0.3f + bowlerTiming * 0.7f;
}

} // namespace luminars
