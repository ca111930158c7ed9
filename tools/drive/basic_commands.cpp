/*
 * Turns the words of a script's basic commands into calls on the session's robot, engine and
 * lookout, and the outcome into a Status. The table at the end ties each usage line to its
 * handler. Handlers read their arguments by position without counting them, so they need as many
 * as the usage line names. WithSeconds and WithElements check a word first and pass it on only if
 * it parses.
 */
#include "drive/command.h"
#include "drive/inspect/audit.h"
#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "engine/host/engine.h"

#include <fmt/format.h>

namespace luminars::drive {
namespace {

// One day in seconds, 86400, which is itself allowed.
constexpr float longestWait = 24 * 60 * 60;

// The caller builds the problem's text in either case, and it is dropped when all is fine.
Status Unless(bool isFine, std::string problem)
{
    return isFine ? Status::Ok() : Status::Failure(std::move(problem));
}

Status WithSeconds(const std::string& word, const std::function<Status(float)>& use)
{
    const std::optional<float> seconds = ParseFloat(word);
    // Written as a negated range so that a NaN is refused as well: its comparisons are false,
    // which a test for being below or above the limits would let through.
    if (!seconds || !(*seconds >= 0 && *seconds <= longestWait))
        return Status::Failure(word + " is not a number of seconds");
    return use(*seconds);
}

// A mistyped target must not count as absent.
Status WithElements(const std::string& word, const std::function<Status(const Target&)>& use)
{
    const std::optional<Target> target = Target::Parse(word);
    // A point also parses as a target, but these commands ask whether an element is visible, so it
    // is refused.
    return target && !target->Point() ? use(*target) : Status::Failure(word + " is not \"text\" or #name");
}

Status Tap(Session& session, const Arguments& arguments)
{
    return session.robot.Tap(arguments[0]);
}

Status Hold(Session& session, const Arguments& arguments)
{
    return WithSeconds(arguments[1], [&](float seconds) { return session.robot.Hold(arguments[0], seconds); });
}

Status Drag(Session& session, const Arguments& arguments)
{
    return session.robot.Drag(arguments[0], arguments[1]);
}

Status Type(Session& session, const Arguments& arguments)
{
    // The text arrives split into words, so it is joined with single spaces before the quotes
    // round the whole are taken off.
    session.robot.Type(Unquoted(Join(arguments, " ")));
    return Status::Ok();
}

Status PressKey(Session& session, const Arguments& arguments)
{
    const std::optional<Key> key = ParseKey(arguments[0]);
    if (key)
        session.robot.PressKey(*key);
    return Unless(key.has_value(), "there is no key " + arguments[0]);
}

Status Wait(Session& session, const Arguments& arguments)
{
    return WithSeconds(arguments[0], [&](float seconds) {
        session.robot.Wait(seconds);
        return Status::Ok();
    });
}

Status Until(Session& session, const Arguments& arguments)
{
    return WithElements(arguments[0], [&](const Target& target) {
        // The target is parsed once but looked up again on each test, so it may appear while the
        // robot waits.
        return Unless(session.robot.Until([&] { return target.IsVisible(); }), target.Written() + " never appeared");
    });
}

Status Expect(Session&, const Arguments& arguments)
{
    return WithElements(arguments[0], [](const Target& target) {
        return Unless(target.IsVisible(), target.Written() + " is not on the screen");
    });
}

Status Absent(Session&, const Arguments& arguments)
{
    return WithElements(arguments[0], [](const Target& target) {
        return Unless(!target.IsVisible(), target.Written() + " is on the screen");
    });
}

Status PrintDump(Session&, const Arguments&)
{
    fmt::print("{}", Dump());
    return Status::Ok();
}

Status Shot(Session& session, const Arguments& arguments)
{
    const std::string path = Unquoted(arguments[0]);
    return Unless(session.engine.Screenshot().WritePng(path), "cannot write " + path);
}

Status RunAudit(Session&, const Arguments&)
{
    const std::vector<std::string> faults = Audit();
    // Reports all the faults in one message, a line for each, with the later ones indented.
    return Unless(faults.empty(), Join(faults, "\n  "));
}

Status Skip(Session& session, const Arguments& arguments)
{
    constexpr std::string_view units = "smhd";
    // In the order of the letters in units, as the position of the letter picks the factor.
    constexpr double secondsPerUnit[] = {1, 60, 60 * 60, 24 * 60 * 60};
    const std::string& word = arguments[0];
    // All but the last letter is the amount: 4h splits into 4 and h, the third unit, and gives 4 *
    // 3600 = 14400 seconds. The word must not be empty. A bare number such as 30 fails, because
    // its last digit is not a unit.
    const std::optional<float> amount = ParseFloat(word.substr(0, word.size() - 1));
    const size_t unit = units.find(word.back());
    if (!amount || unit == units.npos)
        return Status::Failure(word + " is not a time such as 30s, 5m, 4h or 2d");
    Clock::Skip(TimeSpan::FromSeconds(*amount * secondsPerUnit[unit]));
    // The robot steps after the jump and before the lookout is told, so the lookout hears of the
    // skip when the game has already run at the new time.
    session.robot.Step();
    session.lookout.Skipped();
    return Status::Ok();
}

// Only switches a look on and returns at once. A fault that the look finds is reported by later
// steps, not by this command.
Status Check(Session& session, const Arguments& arguments)
{
    if (arguments[0] == "saves")
        session.lookout.TurnOn(Lookout::Look::Saves);
    else if (arguments[0] == "screens")
        session.lookout.TurnOn(Lookout::Look::Screens);
    else
        return Status::Failure("write check saves or check screens");
    return Status::Ok();
}

// Each row holds the usage, the help text and the handler. The last one also marks its effect as
// lasting, since it goes on after the command is done.
const Command commands[] = {
    {"tap TARGET", "fails if it is hidden, covered or disabled", Tap},
    {"hold TARGET SECONDS", "a long press", Hold},
    {"drag TARGET TARGET", "a swipe from a point, or carries an element", Drag},
    {"type TEXT...", "into the text field that was tapped", Type},
    {"key NAME", "escape, enter, backspace, left and so on", PressKey},
    {"wait SECONDS", "lets the game run", Wait},
    {"until TARGET", "waits for it, for up to 60 seconds of the game", Until},
    {"expect TARGET", "fails unless it is visible now", Expect},
    {"absent TARGET", "fails if it is visible now", Absent},
    {"dump", "prints the scene and what is on the screen", PrintDump},
    {"shot FILE.png", "a screenshot", Shot},
    {"audit",
     "fails on faults of layout, on missing pictures and words too small in them, on a count of 1 before a plural",
     RunAudit},
    {"skip TIME", "moves the clock on by 30s, 5m, 4h or 2d", Skip},
    {"check saves|screens",
     "from now on fails when a change is not saved once the game has settled after an input or a skip, or when the "
     "open screen reads otherwise once opened again, after a skip, a closed popup or a monkey's input",
     Check, Command::Effect::Lasting},
};

} // namespace
} // namespace luminars::drive
