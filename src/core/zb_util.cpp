/*
 * Gives the game its developer switches, clock conversions, score and colour texts, repeatable
 * random numbers and support mails. The switches live in the preferences and are read afresh on
 * each call, while the seeded generators and the static overrides live in memory and are cleared
 * by the reset hook. Adjusted times pass through one helper, so the device clock and server times
 * are shifted alike.
 */
#include "core/zb_util.h"

#include "data/sheet_match.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/preferences.h"
#include "engine/base/reset.h"
#include "engine/base/text.h"
#include "match/zb_ball_data.h"
#include "platform/platform.h"
#include "services/mp_center.h"
#include "services/zb_version.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <sys/utsname.h>

namespace luminars {

namespace {

// A shift of 3 moves the time 15 days ahead, and a negative one moves it back.
constexpr double daysPerTimeShift = 5;

constexpr float defaultRunsPerBall = 1.2f;
constexpr float minTargetFactor = 0.8f;
constexpr float maxTargetFactor = 1.4f;

// One generator for each seed, kept between calls so that its sequence goes on where it stopped.
std::map<int, RandomGenerator> seededGenerators;

const ResetHook resetHook{[] {
    seededGenerators.clear();
    ZBUtil::isEditingGameplay = false;
    ZBUtil::autoPlayWithAI = false;
    ZBUtil::overrideDifficulty = ZBUtil::noDifficultyOverride;
}};

DateTime Shifted(DateTime time)
{
    // Outside debug mode a stored shift stays in the preferences but has no effect.
    return ZBUtil::IsDebugMode() ? time.AddDays(daysPerTimeShift * ZBUtil::TimeShift()) : time;
}

bool IsPlainCharacter(char c)
{
    // Explicit ranges keep the result independent of the locale, and bytes of non-ASCII characters
    // fail all of them.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
}

std::string EscapeForLink(std::string_view text)
{
    std::string escaped;
    // Works byte by byte: a space becomes "%20", and a two-byte UTF-8 character becomes two
    // escapes. Without the unsigned cast such bytes could be negative and print with a minus sign.
    for (const char c : text)
        escaped += IsPlainCharacter(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    return escaped;
}

void OpenSupportMail(std::string_view subject, std::string_view body)
{
    const platform::Platform& services = platform::Get();
    services.device.OpenLink(fmt::format("mailto:{}?subject={}&body={}", services.settings.supportAddress,
                                         EscapeForLink(subject), EscapeForLink(body)));
}

} // namespace

bool ZBUtil::IsDebugMode()
{
    return Preferences::GetInt(DEBUG_MODE_STRING) != 0;
}

void ZBUtil::SetDebugMode(bool isOn)
{
    Preferences::SetInt(DEBUG_MODE_STRING, isOn);
}

bool ZBUtil::IsAutomatch()
{
    return Preferences::GetInt(AUTOMATCH_MODE) != 0;
}

void ZBUtil::SetAutomatch(bool isOn)
{
    Preferences::SetInt(AUTOMATCH_MODE, isOn);
}

bool ZBUtil::IsPlayAnyQuickMatch()
{
    return Preferences::GetInt(QUICKMATCH_PLAYALL) != 0;
}

void ZBUtil::SetPlayAnyQuickMatch(bool isOn)
{
    Preferences::SetInt(QUICKMATCH_PLAYALL, isOn);
}

int ZBUtil::TimeShift()
{
    return Preferences::GetInt(BP_TIMESHIFT);
}

void ZBUtil::SetTimeShift(int steps)
{
    Preferences::SetInt(BP_TIMESHIFT, steps);
}

int64_t ZBUtil::ToUnixTime(DateTime date)
{
    // Whole seconds only; the rest of the ticks is cut off.
    return (date - epoch).ticks / TICKS_PER_SECOND;
}

DateTime ZBUtil::FromUnixTime(int64_t seconds)
{
    return DateTime::FromUnixSeconds(seconds);
}

DateTime ZBUtil::ServerTimeToOurTime(int64_t milliseconds)
{
    return DateTime::FromUnixMilliseconds(milliseconds);
}

DateTime ZBUtil::GetUtcTimeAdjusted()
{
    return Shifted(Clock::UtcNow());
}

DateTime ZBUtil::GetUtcTimeAdjusted(int64_t serverMilliseconds)
{
    return Shifted(ServerTimeToOurTime(serverMilliseconds));
}

std::string ZBUtil::CreateDateTimeString(DateTime time)
{
    return time.ToString(DATE_TIME_FORMAT);
}

std::optional<DateTime> ZBUtil::ParseMyDateTimeString(std::string_view text)
{
    return DateTime::Parse(text);
}

std::string ZBUtil::ConvertOvers(int balls)
{
    // The remainder of a negative count is negative too, so it is held at 0: -3 balls give "0.0".
    return fmt::format("{}.{}", balls / ballsPerOver, std::max(balls % ballsPerOver, 0));
}

std::string ZBUtil::CreateScoreFromData(int runs, int wickets)
{
    return fmt::format("{}-{}", runs, wickets);
}

int ZBUtil::GetTargetFromBalls(int balls)
{
    const auto match = std::ranges::find(ZBData::match.All(), balls, &ZBMatchData::balls);
    // Without a table row of that length the base is 1.2 runs a ball, rounded up: 62 balls give
    // 74.4, so 75.
    const int base = match != ZBData::match.end() ? match->target : CeilToInt(balls * defaultRunsPerBall);
    // A base of 75 leads to a target between 60 and 105, drawn anew on each call.
    return CeilToInt(Random::Range(minTargetFactor, maxTargetFactor) * base);
}

std::optional<Color> ZBUtil::TryParseColor(std::string_view input)
{
    const std::string text = Trim(input);
    // The sample texts supply the two lengths allowed, 9 and 7 characters with the '#'.
    const bool hasAlpha = text.size() == std::string_view("#AARRGGBB").size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#RRGGBB").size()))
        return std::nullopt;

    uint32_t value = 0;
    const char* end = text.data() + text.size();
    // `from_chars` stops at the first character that is not a hex digit, so "#12G456" ends early
    // and is refused.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        return std::nullopt;
    // The top byte is the alpha: "#80FF0000" gives 128 / 255, about half. Six digits are opaque.
    return Color::Rgb(value, hasAlpha ? (value >> 24) / 255.0f : 1);
}

Color ZBUtil::GetColorFromHex(std::string_view input)
{
    return TryParseColor(input).value_or(Color::White());
}

float ZBUtil::GetRandomValueFromASeed(int seed, float min, float max, bool reset)
{
    // Dropping the generator starts the sequence over, so this call returns the seed's first value
    // again.
    if (reset)
        seededGenerators.erase(seed);
    // `try_emplace` seeds a generator only if there is none yet; otherwise the existing one moves
    // on.
    return seededGenerators.try_emplace(seed, seed).first->second.Range(min, max);
}

int ZBUtil::GetRandomValueFromASeed(int seed, int min, int max, bool reset)
{
    // Draws from the same generator as the float overload, so calls to either one advance the
    // sequence for both.
    return ToInt(GetRandomValueFromASeed(seed, static_cast<float>(min), static_cast<float>(max), reset));
}

void ZBUtil::ProblemButtonClicked(std::string_view screen, std::string_view issue)
{
    OpenSupportMail(fmt::format("Problem (v{}|{}|{}|{})", ZBVersion::version, screen, issue, MPCenter::PlayerID), ": ");
}

void ZBUtil::ShowFeedbackEmail()
{
    OpenFeedbackMail("Luminars Feedback");
}

void ZBUtil::OpenFeedbackMail(std::string_view title)
{
    // Zeroed first, so the texts are empty if `uname` fails.
    utsname system{};
    uname(&system);
    OpenSupportMail(fmt::format("{} (v{}|{} {}|{}|{})", title, ZBVersion::version, system.sysname, system.release,
                                system.machine, MPCenter::PlayerID),
                    "Hi! My feedback is: ");
}

std::string RemoveSpecialCharacters(std::string_view text)
{
    std::string plain;
    // Unwanted characters are removed, not replaced: "Team A-1" becomes "TeamA1".
    std::ranges::copy_if(text, std::back_inserter(plain), IsPlainCharacter);
    return plain;
}

} // namespace luminars
