#pragma once

#include "engine/gfx/clip.h"

#include <optional>

// The clips of a CricketerCreator. Each name is also a trigger. Points are in the figure's own space, in metres: +z is
// the way it faces, which for a batter is towards the bowler, and +x is a right-handed batter's off side.
//
// Every figure
//   Standing, Idle2, SuperIdle, MatchSetupIdle, MatchSetupIdle2    loops for the menus
//   RunningLoop, CelebrateWin, MournLoss                           loops
//   Fistpump                                                       then stands
//
// With a bat
//   Idle, BatterStance    side-on, tapping the bat
//   BattingReady          the backlift, held. Play it as the ball is released: every stroke starts from it.
//   Leave                 from the backlift, the bat held high while the ball goes by, then the stance again
//   LeftTop (late cut), LeftMiddle (square cut), LeftBottom (cover drive), RightBottom (on drive), RightMiddle (pull),
//   RightTop (leg glance), and each with "_Lofted"; zones are a right-hander's. They end standing, watching the ball.
//   Cut, OffSide, Cover, Straight, CowCorner, Flick, Hook, BatterShotDrive, BatterShotSlog    other names for strokes
//   RunnerIdle, RunnerStance    the non-striker, upright and facing +z
//   NewBatter                   a practice swing and a look round, then stands with the bat
//   Out                         a dejected walk, for a node that moves along its +z at `walkOffSpeed`
//
// Without a bat
//   Idle, ReadyFielder, ReadyKeeper, CrabWalk (side-steps, then crouches again)
//   BowlerRunning, BowlerRunningSpin    run-up loops
//   BowlerBowlFast (or BowlingFast), BowlerBowlSpin    the actions; they end standing
//   FieldBall, FielderThrowBall, CatchFielderStanding, CatchFielderRunning    a catch ends in a celebration
//   FielderCelebrate, BowlerCelebrate    loops. The first ends when the bool "Celebrate" is put back to false.
//   The float "RunSpeed", a tenth of the speed squared, makes a figure that is idle, ready or celebrating run, with a
//   stride to suit, until it is 0 again.

namespace luminars::art {

// The instant of a clip at which the ball is struck or let go.
struct ClipMoment {
    // Seconds from the start of the clip.
    float time = 0;
    Vec3 point{};
};

// Where the middle of the bat is at contact. Strokes start on the downswing, so the time is only `strokeContactTime`.
// Nothing for a name that is no stroke.
std::optional<ClipMoment> StrokeContact(std::string_view stroke);
inline constexpr float strokeContactTime = 0.1f;

// In metres for each second of the clip.
inline constexpr float walkOffSpeed = 0.6f;

// Where the ball leaves a right-armer's hand, about 2.1 m up. The action gathers and leaps until then, and looks best
// if the node covers two or three metres meanwhile, slowing down. Animator::SetTime keeps it in step with a run-up.
ClipMoment BowlingRelease(bool isSpin);

const gfx::ClipSetPtr& BatterClips();
const gfx::ClipSetPtr& FielderBowlerClips(bool isLeftArmed);

} // namespace luminars::art
