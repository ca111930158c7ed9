/*
 * Plays input into the game by posting pointer, wheel, text and key events and running steps that
 * deliver them. Points come in canvas units and are turned into pixels just before posting. The
 * calls that take a written target go through Locate, which surveys the screen again and again
 * until the target can be reached and has settled, and then hand its point to the calls that work
 * on points. Finished taps, holds, drags, texts and keys end in InputTaken, which runs the
 * caller's hook.
 */
#include "drive/inspect/robot.h"

#include "engine/base/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/scroll_view.h"

namespace luminars::drive {
namespace {

// Long enough for a screen to slide in.
constexpr int patienceSteps = 2 * Clock::stepsPerSecond;
// A wheel turn counts as one round of Locate's patience although it lasts half a second, so this
// is what bounds a long scroll: at most 15 seconds of turning.
constexpr int mostWheelTurns = 30;
constexpr float wheelSeconds = 0.5f;
// A little more than a notch really moves, so that it never overshoots.
constexpr float unitsPerNotch = 170;
constexpr float stillDistance = 1.5f;
constexpr int tapSteps = 2;
// A deliberate drag first holds still, which is how a card is picked out of a list.
constexpr float pickUpSeconds = 0.35f;

Vec2 ToPixels(Vec2 point)
{
    return ui::Canvas::ToPixels().Apply(point);
}

} // namespace

void Robot::Step(int count)
{
    for (; count > 0; --count)
        step();
}

void Robot::Wait(float seconds)
{
    Step(RoundToInt(seconds * Clock::stepsPerSecond));
}

bool Robot::Until(const std::function<bool()>& condition, float timeout)
{
    // The condition is tested before the first step and again after the last, so one that already
    // holds costs no step, and a timeout of 0 still tests once.
    for (int left = RoundToInt(timeout * Clock::stepsPerSecond); !condition(); --left) {
        if (left <= 0)
            return false;
        Step();
    }
    return true;
}

void Robot::MoveTo(Vec2 point)
{
    Input::PostPointerMove(ToPixels(point));
}

void Robot::Press(Vec2 point)
{
    Input::PostPointerPress(ToPixels(point));
}

void Robot::Release(Vec2 point)
{
    Input::PostPointerRelease(ToPixels(point));
}

void Robot::Wheel(Vec2 point, float notches)
{
    MoveTo(point);
    Input::PostWheel(notches);
}

// Like a finger, it leaves nothing hovered.
void Robot::Lift(Vec2 point)
{
    // The release gets a step of its own, so that it lands on the point before the pointer leaves.
    // The resting place is in pixels already and skips the conversion.
    Release(point);
    Step();
    Input::PostPointerMove({-1, -1});
    Step();
}

void Robot::Hold(Vec2 point, float seconds)
{
    Press(point);
    Step(std::max(tapSteps, RoundToInt(seconds * Clock::stepsPerSecond)));
    Lift(point);
    InputTaken();
}

void Robot::Drag(Vec2 from, Vec2 to, float seconds)
{
    // A pointer that is already down carries on its press, which is how the drag between targets
    // adds its pick-up pause.
    if (!Input::IsPointerHeld()) {
        Press(from);
        Step();
    }
    const int steps = std::max(1, RoundToInt(seconds * Clock::stepsPerSecond));
    for (int i = 1; i <= steps; ++i) {
        MoveTo(Lerp(from, to, static_cast<float>(i) / steps));
        Step();
    }
    Lift(to);
    InputTaken();
}

void Robot::Type(std::string text)
{
    Input::PostText(std::move(text));
    Step();
    InputTaken();
}

void Robot::PressKey(Key key)
{
    Input::PostKey(key);
    Step(tapSteps);
    InputTaken();
}

void Robot::InputTaken()
{
    if (afterInput)
        afterInput();
}

bool Robot::ScrollTowards(const Sighting& sighting)
{
    for (ui::Element* above = sighting.element->ParentElement(); above; above = above->ParentElement()) {
        const auto* view = dynamic_cast<ui::ScrollView*>(above);
        if (!view)
            continue;
        const int axis = view->GetDirection() == ui::ScrollView::Direction::Across ? 0 : 1;
        const ui::Rect window = view->CanvasRect();
        const float distance = (sighting.rect.Center() - window.Center())[axis];
        const ui::Element* hit = ui::Interface::ElementAt(window.Center());
        // Scrolls the nearest view whose window the target's centre lies outside, provided the
        // wheel would land in that view and not on something over it. A centre 340 units past the
        // middle of a window 600 long is beyond its half of 300, and gives -340 / 170 = -2
        // notches.
        if (std::abs(distance) >= window.size[axis] / 2 && hit && hit->IsUnder(*view)) {
            Wheel(window.Center(), -distance / unitsPerNotch);
            Wait(wheelSeconds);
            return true;
        }
    }
    return false;
}

Reached Robot::Locate(const Target& target, Purpose purpose)
{
    if (target.Point()) {
        const bool isOnScreen = ui::Rect{{0, 0}, ui::Canvas::CurrentSize()}.Contains(*target.Point());
        return isOnScreen ? Reached{target.Point()} : Reached{.whyNot = target.Written() + " is off the screen"};
    }

    Reached last;
    for (int waited = 0, wheelTurns = 0;; ++waited) {
        const std::vector<Sighting> sightings = Survey();
        const std::vector<const Sighting*> matches = target.FindIn(sightings);
        Reached now{.whyNot = "is not on the screen"};
        for (const Sighting* match : matches) {
            // The first match that can be reached wins. Failing that, the reason kept is that of
            // the last visible match, or of the first match if none is visible.
            const Reached reached = Reach(sightings, *match, purpose);
            if (!now && (reached || match->IsVisible() || match == matches.front()))
                now = reached;
        }

        // Settled means reached in two looks running, less than 1.5 units apart. Once patience
        // runs out, a target that still moves is accepted where it is.
        if (now && (waited >= patienceSteps || (last && glm::distance(*last.point, *now.point) < stillDistance)))
            return now;
        if (waited >= patienceSteps)
            return {.whyNot = target.Written() + " " + now.whyNot};
        last = now;
        if (!now && !matches.empty() && wheelTurns < mostWheelTurns && ScrollTowards(*matches.front()))
            ++wheelTurns;
        else
            Step();
    }
}

Reached Robot::Locate(std::string_view target, Purpose purpose)
{
    const std::optional<Target> parsed = Target::Parse(target);
    return parsed ? Locate(*parsed, purpose)
                  : Reached{.whyNot = std::string(target) + " is not \"text\", #name or x,y"};
}

Status Robot::Hold(std::string_view target, float seconds)
{
    const Reached reached = Locate(target, Purpose::Tap);
    if (!reached)
        return Status::Failure(reached.whyNot);
    Hold(*reached.point, seconds);
    return Status::Ok();
}

Status Robot::Drag(std::string_view from, std::string_view to)
{
    // The end comes first, since finding it may scroll.
    const Reached end = Locate(to, Purpose::Drag);
    // A failed end is passed on as the start, so the one check below reports either failure.
    const Reached start = end ? Locate(from, Purpose::Drag) : end;
    if (!start)
        return Status::Failure(start.whyNot);
    // Parsing cannot fail here, since Locate has accepted the same text. A start given as a point
    // skips both the disabled check and the pause.
    if (!Target::Parse(from)->Point()) {
        const ui::Element* hit = ui::Interface::ElementAt(*start.point);
        if (hit && !hit->IsInteractableInHierarchy())
            return Status::Failure(std::string(from) + " is disabled");
        Press(*start.point);
        Wait(pickUpSeconds);
    }
    Drag(*start.point, *end.point);
    return Status::Ok();
}

bool Robot::Sees(std::string_view target)
{
    const std::optional<Target> parsed = Target::Parse(target);
    return parsed && parsed->IsVisible();
}

} // namespace luminars::drive
