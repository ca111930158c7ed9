/*
 * Plays at random by turns of looking and acting. Each look surveys the screen and renews the
 * points that can be tapped, along with two measures of being stuck: the time without controls and
 * the number of inputs without a change. Each act then draws one input from those points or from
 * anywhere on the canvas. Overspending is noticed by a callback while the game runs, and reported
 * after the act.
 */
#include "core/zb_user_data.h"
#include "drive/command.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/ui/canvas.h"

#include <fmt/format.h>

namespace luminars::drive {
namespace {

constexpr float longestPause = 0.6f;
// Measured on Clock::Time, whereas the next limit counts inputs: the one is for a screen with
// nothing to tap, the other for one whose controls lead nowhere.
constexpr double longestWithoutControls = 120;
constexpr int mostInputsWithoutChange = 200;

// Gives the game random input, and notices when none of it leads anywhere, or when it spends what is not there.
class Monkey {
public:
    // It has chances of its own, so that it does not disturb the game's.
    explicit Monkey(Session& session)
        : robot(session.robot), lookout(session.lookout), random(session.seed + Clock::StepCount())
    {
        // A callback cannot end the run, so it leaves a message for Run to find. Both signs are
        // tested: a gain that lifts a balance from -50 to -20 is no debt, but spending that leaves
        // -10 is.
        ZBUserData::OnValueChanged.Subscribe(scope, [this](CurrencyType currency, int balance, int change) {
            if (change < 0 && balance < 0)
                debt = fmt::format("spending {} {} left a balance of {}", -change, EnumName(currency), balance);
        });
    }

    Status Run(int inputs)
    {
        lookout.isScreenLookedAtAfterEachInput = true;
        // Run returns from several places, and the destructor clears the flag at each of them, so
        // that later commands are not looked at after every input.
        const struct Ending {
            Lookout& lookout;
            ~Ending() { lookout.isScreenLookedAtAfterEachInput = false; }
        } ending{lookout};
        for (int done = 0; done < inputs; ++done) {
            Look();
            // With nothing to tap it goes on past its count, to learn whether that lasts.
            while (controls.empty()) {
                // Look moves this time on whenever the text changes, so a screen without controls
                // that still shows progress is not given up.
                if (Clock::Time() - lastChangeTime > longestWithoutControls)
                    return Status::Failure(fmt::format("after {} inputs there is nothing to tap", done));
                Act();
                Look();
            }
            // Look sets the count to 0 on a change, so 200 counted inputs may follow one before
            // the next is refused. Inputs made while there was nothing to tap are not counted.
            if (++inputsWithoutChange > mostInputsWithoutChange)
                return Status::Failure(fmt::format("after {} inputs nothing changes the screen any more", done));
            Act();
            if (!debt.empty())
                return Status::Failure(fmt::format("after {} inputs {}", done, debt));
        }
        return Status::Ok();
    }

private:
    void Look()
    {
        controls.clear();
        std::string seen;
        const std::vector<Sighting> sightings = Survey();
        for (const Sighting& sighting : sightings) {
            if (!sighting.IsVisible())
                continue;
            // Digits are left out, or a ticking clock would pass for a way on.
            seen += '|' + sighting.element->name + sighting.element->ShownText();
            if (const Reached reached = sighting.element->IsControl() ? Reach(sightings, sighting) : Reached())
                controls.push_back(*reached.point);
        }
        std::erase_if(seen, [](char character) { return character >= '0' && character <= '9'; });
        // Having controls also renews the time, so the wait is counted from the last look that
        // found something to tap. This must come before the exchange below, which overwrites the
        // text it compares with.
        if (seen != lastSeen || !controls.empty())
            lastChangeTime = Clock::Time();
        if (std::exchange(lastSeen, seen) != seen)
            inputsWithoutChange = 0;
    }

    Vec2 AnyPoint() { return Vec2{random.Value(), random.Value()} * ui::Canvas::CurrentSize(); }
    // Falls back on any point, because Act also runs when no control was found.
    Vec2 AnyControl() { return controls.empty() ? AnyPoint() : random.Pick(controls); }

    // The squared draw favours short pauses: 0.5 adds only 0.15 to the one step that is always
    // waited.
    void Act()
    {
        static const std::vector<std::string> texts{"Storm", "<b>", "Ünïcödé 名", " ", std::string(80, 'W')};
        const int roll = random.Range(0, 100);
        const Vec2 control = AnyControl();
        const Vec2 point = AnyPoint();
        const float amount = random.Value();
        // Of the rolls from 0 to 99, 62 tap, 10 hold, 14 drag, 4 turn the wheel by -6 to 6, 3 type
        // and 7 press a key. Even rolls start a drag on a control, odd ones anywhere.
        if (roll < 62)
            robot.Tap(control);
        else if (roll < 72)
            robot.Hold(point, amount / 2);
        else if (roll < 86)
            robot.Drag(roll % 2 == 0 ? control : AnyPoint(), point, amount / 2);
        else if (roll < 90)
            robot.Wheel(point, amount * 12 - 6);
        else if (roll < 93)
            robot.Type(random.Pick(texts));
        else
            robot.PressKey(roll < 95 ? Key::Enter : Key::Escape);
        // Mostly short, to catch screens half way in.
        robot.Wait(Clock::step + longestPause * std::pow(random.Value(), 2.0f));
    }

    Scope scope;
    Robot& robot;
    Lookout& lookout;
    RandomGenerator random;
    std::vector<Vec2> controls;
    std::string lastSeen;
    // Empty as long as no spending has led below zero.
    std::string debt;
    double lastChangeTime = Clock::Time();
    int inputsWithoutChange = 0;
};

Status RunMonkey(Session& session, const Arguments& arguments)
{
    const std::optional<int> inputs = ParseInt(arguments[0]);
    // The temporary Monkey lives until the whole expression is done, so its subscription lasts
    // through the run. A count of 0 or less succeeds without any input.
    return inputs ? Monkey(session).Run(*inputs) : Status::Failure(arguments[0] + " is not a number");
}

const Command monkey{"monkey N", "N random inputs; fails if the player is left with no way on, or in debt", RunMonkey};

} // namespace
} // namespace luminars::drive
