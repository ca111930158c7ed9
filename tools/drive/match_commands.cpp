/*
 * Commands that start a match without the menus, play it and film it. Starting fills in a
 * TestMatch, prepares it and changes the scene; batting and swinging then work through a
 * MatchRobot made afresh for each command. FindMatch is asked again after play has moved on, since
 * it may by then give nothing. Filming only registers a callback and returns at once, so its
 * pictures are taken while later commands run.
 */
#include "core/zb_main_data.h"
#include "drive/command.h"
#include "drive/cricket/match_robot.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/host/engine.h"
#include "gameplay/scene_start.h"
#include "gameplay/zb_game_control.h"
#include "match/zb_match.h"
#include "widgets/scene_loader.h"

#include <fmt/format.h>

namespace luminars::drive {
namespace {

// Plays a single ball per round, so that the batting side can be examined after each. A match that
// is gone or has ended stops the search as a failure, which also keeps the loop from running on
// for ever.
Status PlayUntilOut(MatchRobot& player, ZBBatter::HowOut howOut)
{
    while (true) {
        if (Status status = player.Play(1); !status)
            return status;
        if (!FindMatch() || FindMatch()->HasEnded())
            return Status::Failure("the match ended without such a wicket");
        const ZBBattingTeam& side = FindMatch()->match->BattingTeam();
        if (side.EitherBatterOut() && side.LastBatterOut().outStatus == howOut)
            return Status::Ok();
    }
}

Status Bat(Session& session, const Arguments& arguments)
{
    const std::optional<Skill> skill = ParseEnum<Skill>(arguments[0]);
    if (!skill)
        return Status::Failure("the skills are perfect, good, novice and idle");
    // The second word is tried as a number first and as a wicket only if that fails. "good 6"
    // gives six balls, "good Caught" gives a wicket, and "good" alone leaves both empty, so that
    // Play gets no limit.
    const std::optional<int> balls = arguments.size() > 1 ? ParseInt(arguments[1]) : std::nullopt;
    const auto wicket = arguments.size() > 1 && !balls ? ParseEnum<ZBBatter::HowOut>(arguments[1]) : std::nullopt;
    // The -1 stands in for a word that is neither, so that "six" is refused by the same test as
    // "-3". Zero balls pass.
    if (arguments.size() > 1 && !wicket && balls.value_or(-1) < 0)
        return Status::Failure(arguments[1] + " is not a number of balls, Bowled or Caught");

    // The step count gives a later bat command another number than an earlier one; with the seed
    // alone, both would start alike.
    MatchRobot player(session.robot, *skill, session.seed + Clock::StepCount());
    if (Status status = wicket ? PlayUntilOut(player, *wicket) : player.Play(balls); !status)
        return status;
    if (const ZBGameControl* control = FindMatch()) {
        const ZBMatch& match = *control->match;
        fmt::print("{} after {} balls: {}\n", match.BattingTeam().GetScoreWicketsText(),
                   match.GetInning().ballsPlayed.size(), EnumName(match.matchResult));
    }
    return Status::Ok();
}

Status Swing(Session& session, const Arguments& arguments)
{
    const std::optional<int> degrees = ParseInt(arguments[0]);
    // A missing third word means no delay, whereas an unreadable one leaves this empty and is
    // refused below.
    const std::optional<int> milliseconds = arguments.size() > 2 ? ParseInt(arguments[2]) : 0;
    if (!degrees || !milliseconds || (arguments[1] != "ground" && arguments[1] != "lofted"))
        return Status::Failure("write it as: swing -120 lofted 40");
    if (!session.robot.Until(FindMatch))
        return Status::Failure("no match is being played");

    MatchRobot player(session.robot, Skill::perfect, session.seed);
    if (Status status = player.AwaitDelivery(); !status)
        return status;
    // The wait for a delivery can succeed and still leave no match in play, so this is checked
    // before swinging.
    if (!FindMatch() || FindMatch()->HasEnded())
        return Status::Failure("the match is over");
    // The float divisor keeps the fraction: 40 becomes 0.04, where whole numbers would give 0.
    player.Swing(*degrees, arguments[1] == "lofted", *milliseconds / 1000.0f);
    return Status::Ok();
}

Status StartMatch(Session& session, const Arguments& arguments)
{
    using Type = ZBMatchData::eMatchType;
    const std::map<std::string, TestMatch> kinds{
        {"chase", {.target = 20, .balls = 12}},
        {"bowl", {.target = 20, .balls = 12, .bowlInsteadOfBat = true}},
        {"first", {.testTutorial = true}},
        {"pvp", {.matchType = Type::pvpHighestScore, .balls = 12}},
        {"slog", {.matchType = Type::slogFest, .balls = 12}},
    };
    if (!kinds.contains(arguments[0]))
        return Status::Failure("the kinds are chase, bowl, first, pvp and slog");
    // Must come before the user data is referred to below. Data that is already loaded is kept.
    if (!ZBMainData::isLoaded)
        ZBMainData::Setup();

    TestMatch match = kinds.at(arguments[0]);
    // A reference, so the keys "played" and "newness" change the player's own data in memory, not
    // just this match.
    ZBUserData& user = ZBMainData::file->userData;
    int confidence = 0;
    int isAutoplayed = 0;
    // Newness is held as a fraction but given as a whole percentage: newness=35 is stored as 0.35
    // further down.
    int newnessPercent = RoundToInt(user.newness * 100);
    // Points each key at the number it sets. Confidence and auto go through local integers,
    // because they end up as a yes or no: any number but 0 means yes.
    const std::map<std::string, int*> values{
        {"target", &match.target},          {"balls", &match.balls},     {"mine", &match.myOverall},
        {"theirs", &match.opponentOverall}, {"confidence", &confidence}, {"played", &user.matchesPlayed},
        {"newness", &newnessPercent},       {"auto", &isAutoplayed},
    };
    for (const std::string& argument : arguments | std::views::drop(1)) {
        const size_t equals = argument.find('=');
        const auto value = values.find(argument.substr(0, equals));
        // Without an equals sign, npos + 1 wraps round to 0 and the whole word is read as the
        // number. So "balls" is a known key but fails here, and "12" parses but fails as a key.
        const std::optional<int> number = ParseInt(argument.substr(equals + 1));
        if (value == values.end() || !number)
            return Status::Failure(argument + " is not a known KEY=NUMBER");
        *value->second = *number;
    }
    match.useConfidence = confidence != 0;
    user.newness = newnessPercent / 100.0f;

    match.Prepare();
    SceneLoader::GoToScene(isAutoplayed ? SceneLoader::autoplayScene : SceneLoader::matchScene);
    session.robot.Step(2);
    return Status::Ok();
}

Status Film(Session& session, const Arguments& arguments)
{
    // Unreadable words become 0 and are refused together with numbers below 1. An interval of 0
    // must not get through, as the callback divides by it.
    const int interval = ParseInt(arguments[1]).value_or(0);
    const int count = ParseInt(arguments[2]).value_or(0);
    if (interval < 1 || count < 1)
        return Status::Failure("write it as: film six 10 24");

    // The callback outlives this function, so it holds the name and numbers by value and keeps its
    // own step count. "film six 10 24" takes pictures at steps 0, 10 and so on up to 230, named
    // six000.png to six023.png, and the callback gives false on its 240th call. A picture that
    // cannot be written is logged, and the filming goes on.
    Scope::Process().EveryStep([&engine = session.engine, name = arguments[0], interval, count, step = 0]() mutable {
        if (step % interval == 0) {
            const std::string file = fmt::format("{}{:03}.png", name, step / interval);
            if (!engine.Screenshot().WritePng(file))
                Log::Error("{} could not be written", file);
        }
        return ++step < interval * count;
    });
    return Status::Ok();
}

const Command bat{"bat SKILL [BALLS]",
                  "plays as perfect, good, novice or idle, to the end, for BALLS, or until Bowled or Caught", Bat};
const Command swing{"swing DEGREES HOW [LATE_MS]", "plays the next ball, ground or lofted; 90 is to the right", Swing};
const Command match{"match KIND [KEY=VALUE]...",
                    "starts chase, bowl, first, pvp or slog without the menus; the keys are target, balls, mine, "
                    "theirs, confidence, played, newness (0-100) and auto",
                    StartMatch};
const Command film{"film NAME STEPS COUNT", "COUNT screenshots, STEPS apart, while the journey goes on", Film};

} // namespace
} // namespace luminars::drive
