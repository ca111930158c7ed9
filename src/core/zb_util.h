#pragma once

#include "engine/base/color.h"
#include "engine/base/date_time.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace luminars {

// Small helpers that every part of the game shares, and the developer switches.
class ZBUtil {
public:
    // The preferences that hold the switches.
    static constexpr std::string_view DEBUG_MODE_STRING = "DIBIGMIDE";
    static constexpr std::string_view AUTOMATCH_MODE = "ATMTC";
    static constexpr std::string_view QUICKMATCH_PLAYALL = "QMPA";
    static constexpr std::string_view BP_TIMESHIFT = "BPTF";

    static constexpr std::string_view DATE_TIME_FORMAT = "yyyy/MM/dd/HH/mm";
    static constexpr int SECONDS_PER_HOUR = 3600;
    static constexpr int HOURS_PER_QUESTS = 4;
    static constexpr int64_t TICKS_PER_SECOND = TimeSpan::ticksPerSecond;
    static constexpr int64_t TICKS_PER_DAY = TimeSpan::ticksPerDay;
    static constexpr int64_t TICKS_PER_QUESTS = HOURS_PER_QUESTS * TimeSpan::ticksPerHour;
    static constexpr DateTime epoch = DateTime::UnixEpoch();
    static constexpr float noDifficultyOverride = -1;

    // The match scene was opened by itself, with a test match.
    static inline bool isEditingGameplay = false;
    // The match's popups answer themselves.
    static inline bool autoPlayWithAI = false;
    static inline float overrideDifficulty = noDifficultyOverride;

    static bool IsDebugMode();
    static void SetDebugMode(bool isOn);
    static bool IsAutomatch();
    static void SetAutomatch(bool isOn);
    static bool IsPlayAnyQuickMatch();
    static void SetPlayAnyQuickMatch(bool isOn);
    // In steps of five days. It counts only in debug mode.
    static int TimeShift();
    static void SetTimeShift(int steps);

    static int64_t ToUnixTime(DateTime date);
    static DateTime FromUnixTime(int64_t seconds);
    static DateTime ServerTimeToOurTime(int64_t milliseconds);
    // The device's time, or a server time, with the developer's shift.
    static DateTime GetUtcTimeAdjusted();
    static DateTime GetUtcTimeAdjusted(int64_t serverMilliseconds);
    static std::string CreateDateTimeString(DateTime time);
    static std::optional<DateTime> ParseMyDateTimeString(std::string_view text);

    // 13 balls are "2.1".
    static std::string ConvertOvers(int balls);
    // Such as "120-3".
    static std::string CreateScoreFromData(int runs, int wickets);
    // A random target for an exhibition match of that length.
    static int GetTargetFromBalls(int balls);

    // Reads "#RRGGBB" or "#AARRGGBB".
    static std::optional<Color> TryParseColor(std::string_view input);
    // White for anything else.
    static Color GetColorFromHex(std::string_view input);

    // The next value of that seed's own sequence. It leaves the game's generator alone.
    static float GetRandomValueFromASeed(int seed, float min, float max, bool reset = false);
    static int GetRandomValueFromASeed(int seed, int min, int max, bool reset = false);

    // These open a mail to the support address.
    static void ProblemButtonClicked(std::string_view screen, std::string_view issue);
    static void ShowFeedbackEmail();
    static void OpenFeedbackMail(std::string_view title);
};

// Keeps only ASCII letters and digits, '.' and '_'.
std::string RemoveSpecialCharacters(std::string_view text);

} // namespace luminars
