/*
 * Plays a cricket match ball by ball through the pointer, batting with a given skill. Play waits
 * for a match, and for each ball lets AwaitDelivery tap through the panels and bowl, hands the
 * coming ball to PlayDelivery, and waits for the count of balls to change. PlayDelivery picks a
 * direction, a height and a timing error, and Swing turns them into a press and a release near the
 * striker. The match is looked up anew in each method, as it can end between steps.
 */
#include "drive/cricket/match_robot.h"

#include "engine/gfx/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "gameplay/time_manager.h"
#include "gameplay/tutorial/zb_game_tutorial.h"
#include "gameplay/ui/zb_ui_popup_panel.h"
#include "gameplay/zb_game_batter.h"
#include "gameplay/zb_game_bowler.h"
#include "gameplay/zb_game_control.h"
#include "match/zb_match.h"

namespace luminars::drive {
namespace {

using State = ZBGameControl::ThisBallState;

// Limits both the wait for a delivery and the wait for the ball to end.
constexpr double longestBall = 90;
// How far from the striker it presses, and for how long.
constexpr float aimDistance = 3.5f;
// The length of the press is all that sets a ground shot apart from a lofted one.
constexpr float groundHoldSeconds = 0.08f;
constexpr float loftHoldSeconds = 0.33f;

// Looked up by Skill, though not for idle, which the callers handle first. The timing error is a
// standard deviation in seconds.
struct Style {
    float timingError;
    float loftChance;
};
constexpr Style styles[] = {{0, 0.6f}, {0.035f, 0.4f}, {0.08f, 0.35f}};

int BallsPlayed()
{
    return Count(FindMatch()->match->GetInning().ballsPlayed);
}

bool IsGoingOn()
{
    return FindMatch() && !FindMatch()->HasEnded();
}

// These go by themselves, and are left to play out.
bool IsCelebration(const ZBUIPopupPanel& panel)
{
    const std::string name = ClassNameOf(panel);
    return name == "ZBUIFourPanel" || name == "ZBUISixerPanel" || name == "ZBUIRunsSmallPanel";
}

} // namespace

// A match that is still being set up counts as none, so callers may use its parts once this gives
// a pointer.
ZBGameControl* FindMatch()
{
    ZBGameControl* control = Scenes::Root().Get<ZBGameControl>();
    return control && control->IsSetup() ? control : nullptr;
}

Status MatchRobot::Play(std::optional<int> balls)
{
    if (!robot.Until(FindMatch))
        return Status::Failure("no match is being played");
    // No balls at all still takes the player through the panels to the crease.
    if (balls == 0)
        return AwaitDelivery();

    // Without a number of balls the comparison with played is always unequal, so it goes on until
    // the match ends.
    for (int played = 0; IsGoingOn() && played != balls; ++played) {
        const int ballsBefore = BallsPlayed();
        if (Status status = AwaitDelivery(); !status)
            return status;
        if (IsGoingOn())
            PlayDelivery();
        // The end of the match is tested first, since BallsPlayed needs a match to look at.
        if (!robot.Until([&] { return !IsGoingOn() || BallsPlayed() != ballsBefore; }, longestBall))
            return Status::Failure("the ball did not end");
    }
    return Status::Ok();
}

Status MatchRobot::AwaitDelivery()
{
    const double deadline = Clock::Time() + longestBall;
    while (IsGoingOn() && !IsBallComing()) {
        if (Clock::Time() > deadline)
            return Status::Failure("the next ball did not come");
        StepBetweenBalls();
    }
    return Status::Ok();
}

void MatchRobot::StepBetweenBalls()
{
    const ZBGameControl& control = *FindMatch();
    const ZBUIPopupPanel* panel = control.uiControl->Panel();
    const bool mustBowl =
        control.CurrentState() == State::BallPlacing && !control.gameBowler->isAI && !control.gameBowler->CanBowlNow();

    // Panels come before bowling, and a celebration is not tapped.
    if (panel && panel->IsActive() && panel->button && panel->AcceptsTap() && !IsCelebration(*panel)) {
        robot.Tap(panel->button->CanvasPosition());
    } else if (mustBowl) {
        robot.Wait(random.Value());
        // If the button is not there yet, the deadline decides.
        static_cast<void>(robot.Tap("#btnBowl"));
    }
    // One step in every case, so that the game moves on and the loop in AwaitDelivery can reach
    // its deadline.
    robot.Step();
}

bool MatchRobot::IsBallComing() const
{
    const ZBGameControl* control = FindMatch();
    return control && control->CurrentState() == State::BallDelivery &&
           control->gameBall->ballStatus == ZBGameBall::BallStatus::Bowled;
}

void MatchRobot::PlayDelivery()
{
    // In degrees from +z, well inside the Top, Middle and Bottom zones.
    constexpr std::pair<float, float> arcs[] = {{45, 76}, {84, 116}, {124, 172}};

    const ZBGameControl& control = *FindMatch();
    // A guided ball waits for its shot for ever.
    if (control.gameBatter->isAI || (skill == Skill::idle && !control.tutorial->IsGuided()))
        return;

    const ShotPlaces zone = ChooseZone();
    // The remainder picks the arc and the side gives the sign, so LeftMiddle takes 84 to 116
    // degrees and turns it negative. This relies on ShotPlaces listing the right zones first, and
    // each side from top to bottom.
    const auto [from, to] = arcs[static_cast<int>(zone) % Count(arcs)];
    const float degrees = random.Range(from, to) * (zone < ShotPlaces::LeftTop ? 1 : -1);
    // A chance given by the caller replaces the skill's own.
    const bool isLofted =
        skill != Skill::idle && random.Value() < loftChance.value_or(styles[static_cast<int>(skill)].loftChance);
    Swing(degrees, isLofted, TimingError());
}

ShotPlaces MatchRobot::ChooseZone()
{
    using enum ShotPlaces;
    const ZBGameControl& control = *FindMatch();
    const bool isRightHanded = control.gameBatter->RightHanded();

    std::vector<ShotPlaces> zones{RightTop, RightMiddle, RightBottom, LeftTop, LeftMiddle, LeftBottom};
    std::erase_if(zones, [&](ShotPlaces zone) {
        return !control.tutorial->CanPlayShot(ZBGameBatter::GetShotAdjustedForHand(zone, isRightHanded));
    });
    // The shuffle gives a novice a random zone. For the others it breaks ties, since max keeps the
    // first of equals. At least one zone must be left by now.
    random.Shuffle(zones);
    if (skill == Skill::novice)
        return zones.front();
    return std::ranges::max(zones, {}, [&](ShotPlaces zone) {
        return ZBGameBatter::GetShotSuitabilityAdjustHand(*control.gameBall, zone, isRightHanded);
    });
}

float MatchRobot::TimingError()
{
    if (skill == Skill::idle)
        return 0;
    // The Box-Muller transform makes a normal value from two uniform ones. Taking the first from 1
    // keeps a draw of 0 away from the logarithm. A positive result means a late swing.
    const float normal = std::sqrt(-2 * std::log(1 - random.Value())) * std::cos(2 * pi * random.Value());
    return normal * styles[static_cast<int>(skill)].timingError;
}

// Positive while the ball is on its way and negative once it is past. A gap of 9 at a speed of 30
// gives 0.3 seconds, or 0.6 when time runs at half speed.
float MatchRobot::SecondsToIdealMoment() const
{
    const ZBGameControl& control = *FindMatch();
    const float gap =
        control.batter1->Position().z + ZBGameBatter::TIMING_DISTANCE_OFFSET - control.gameBall->Position().z;
    return gap / (control.gameBall->velocity.z * TimeManager::TimeMultiplier());
}

void MatchRobot::Swing(float degrees, bool isLofted, float secondsLate)
{
    const ZBGameControl& control = *FindMatch();
    // Worked out again at each use, so the point follows the batter and the camera.
    const auto aim = [&] {
        const Vec3 point = control.batter1->Position() + Euler(0, degrees, 0) * worldForward * aimDistance;
        return ui::Canvas::FromPixels(control.mainCamera->WorldToScreen(point).value_or(Vec2(0)));
    };
    const float holdSeconds = isLofted ? loftHoldSeconds : groundHoldSeconds;

    if (control.tutorial->IsGuided()) {
        constexpr float secondsToRead = 0.6f;
        // The guided tutorial stops time for the shot, so there is no moment to hit and the timing
        // error is not used.
        robot.Until([&] { return !IsBallComing() || TimeManager::UserMultiplier() == 0; });
        robot.Wait(secondsToRead);
        robot.Hold(aim(), holdSeconds);
        return;
    }

    // What is posted now is judged in the next step, so it aims for the step nearest the moment.
    const auto isDue = [&](float secondsEarly) {
        // With a step of 0.02 it is due at 0.03 seconds or less. The first step to pass that has
        // between 0.01 and 0.03 left, so the next one falls within 0.01 of the moment. The test
        // also passes when the ball is gone, so no wait hangs on it.
        return !IsBallComing() || SecondsToIdealMoment() + secondsLate - secondsEarly <= 1.5f * Clock::step;
    };
    // The press comes early by the length of the hold, so that the release falls on the chosen
    // moment.
    robot.Until([&] { return isDue(holdSeconds); });
    if (!IsBallComing())
        return;
    robot.Press(aim());
    // At least one step passes between press and release, even if the release is already due.
    do {
        robot.Step();
        robot.MoveTo(aim());
    } while (!isDue(0));
    robot.Release(aim());
    robot.Step();
}

} // namespace luminars::drive
