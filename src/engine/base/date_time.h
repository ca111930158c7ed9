#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace luminars {

// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr int64_t ticksPerMillisecond = 10'000;
    static constexpr int64_t ticksPerSecond = 1000 * ticksPerMillisecond;
    static constexpr int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr int64_t ticksPerDay = 24 * ticksPerHour;

    int64_t ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    // The parts of the span as a clock would show them.
    int Days() const { return static_cast<int>(ticks / ticksPerDay); }
    int Hours() const { return static_cast<int>(ticks / ticksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / ticksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / ticksPerSecond % 60); }

    double TotalDays() const { return static_cast<double>(ticks) / ticksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks) / ticksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks) / ticksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }

    auto operator<=>(const TimeSpan&) const = default;
};

// A moment in UTC, in ticks of 100 ns since the start of year 1. The default is that start.
struct DateTime {
    int64_t ticks = 0;

    static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    static constexpr DateTime UnixEpoch() { return {621'355'968'000'000'000}; }
    static constexpr DateTime Max() { return {3'155'378'975'999'999'999}; }

    // Reads exactly "yyyy/MM/dd/HH/mm".
    static std::optional<DateTime> Parse(std::string_view text);
    // Reads "2027-01-31", optionally followed by "T12:00", ":30", a fraction and "Z" or an offset such as "+01:00".
    static std::optional<DateTime> ParseIso(std::string_view text);

    // Replaces yyyy, MMMM, MMM, MM, dddd, ddd, dd, d, HH, mm and ss in the pattern. Names are English.
    std::string ToString(std::string_view pattern = "yyyy/MM/dd/HH/mm") const;
    std::string ToIso() const;
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    // Sunday is 0.
    int DayOfWeek() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    DateTime Date() const { return {ticks - TimeOfDay().ticks}; }
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::ticksPerDay}; }

    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;

    auto operator<=>(const DateTime&) const = default;
};

// Arithmetic saturates, and a moment stays between year 1 and year 9999, so a wild stored value does no harm.
TimeSpan operator+(TimeSpan a, TimeSpan b);
TimeSpan operator-(TimeSpan a, TimeSpan b);
TimeSpan operator-(DateTime a, DateTime b);
DateTime operator+(DateTime time, TimeSpan span);
DateTime operator-(DateTime time, TimeSpan span);

} // namespace luminars
