#pragma once

#include "drive/inspect/robot.h"
#include "engine/base/enums.h"
#include "engine/base/random.h"
#include "gameplay/deliveries.h"

#include <optional>

namespace luminars {
class ZBGameControl;
}

namespace luminars::drive {

// perfect: within a step of the ideal moment, into the best zone. good: the same zones, about 35 ms out.
// novice: any zone, about 80 ms out. idle: never swings.
enum class Skill { perfect, good, novice, idle };
NAMED_ENUM(Skill, perfect, good, novice, idle)

// The controller of the open match scene once it is set up, or null.
ZBGameControl* FindMatch();

// Plays a match as a person would: it watches the ball, and acts only through the pointer.
class MatchRobot {
public:
    // A loft chance says how often it lifts the ball, in place of what its skill would: a player who is after
    // fours keeps the ball on the ground.
    MatchRobot(Robot& robot, Skill skill, uint64_t seed, std::optional<float> loftChance = {})
        : robot(robot), skill(skill), random(seed), loftChance(loftChance)
    {
    }

    // Taps through the panels and bats, or bowls, until that many more balls are on the scorecard or the match has
    // ended. It fails if a ball does not end.
    Status Play(std::optional<int> balls = {});
    // Taps through the panels until the bowler has let the next ball go.
    Status AwaitDelivery();
    // Plays the ball that is on its way, that many degrees round from +z towards +x, and that many seconds late.
    void Swing(float degrees, bool isLofted, float secondsLate = 0);

private:
    void StepBetweenBalls();
    void PlayDelivery();
    ShotPlaces ChooseZone();
    float TimingError();
    float SecondsToIdealMoment() const;
    bool IsBallComing() const;

    Robot& robot;
    Skill skill;
    RandomGenerator random;
    std::optional<float> loftChance;
};

} // namespace luminars::drive
