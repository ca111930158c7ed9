/*
 * Runs a test throw: Start notes where the node stands, Reset makes a ball there, and Update moves
 * it, reads the keys and places the two markers.
 */
#include "debug/debug_throwing.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/host/input.h"
#include "engine/ui/interface.h"

namespace luminars {
namespace {

// Any throw up to this long leaves at the least speed.
constexpr float shortThrow = 10;
constexpr float leastSpeed = 10;
constexpr float speedPerFurtherMetre = 0.38f;

} // namespace

void Debug_Throwing::Start()
{
    startPosition = GetNode().Position();
    Reset();
}

void Debug_Throwing::Reset()
{
    // Replacing the whole ball drops whatever state its last flight left.
    gameBall.emplace(ZBGameBall::Parts{.ball = ball, .pitchLevel = groundPlane->Position().y});
    gameBall->SetPosition(startPosition);
}

void Debug_Throwing::Throw()
{
    const Vec3 offset = target->Position() - startPosition;
    const float distance = glm::length(offset);
    Log::Info("MAG: {}", FormatNumber(distance));
    // Raising the aim by the full distance gives 45 degrees for a level target. One 30 metres away
    // is thrown at 10 + 20 * 0.38 = 17.6.
    gameBall->ThrowBall(Normalized(offset + worldUp * distance),
                        leastSpeed + std::max(0.0f, distance - shortThrow) * speedPerFurtherMetre);
}

void Debug_Throwing::Update()
{
    gameBall->UpdateLogic();
    if (ContainsText(Input::TypedText(), " "))
        Throw();
    // A developer page asks for this key in LateUpdate, so taking it here puts the ball back
    // instead of leaving the scene.
    if (ui::Interface::TakeBackKey())
        Reset();
    shadowQuad->SetPosition(gameBall->GetTrajectory());
    predictQuad->SetPosition(gameBall->GetPredictedLandingSpot());
}

} // namespace luminars
