/*
 * Does date arithmetic, parsing and formatting on tick counts. Calendar questions are passed to
 * std::chrono, by way of a shift between tick zero and the Unix epoch. Sums saturate instead of
 * wrapping, and dates are then clamped between tick 0 and DateTime::Max. Both parsers read their
 * fields through a Scanner, which notes failures as it goes, and check the result once at the end.
 */
#include "engine/base/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fmt/core.h>
#include <limits>

namespace luminars {

namespace {

// Days from tick zero to the Unix epoch, from which std::chrono counts its days.
constexpr int64_t epochDay = DateTime::UnixEpoch().ticks / TimeSpan::ticksPerDay;

constexpr std::string_view monthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
constexpr std::string_view dayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// A sum overflows only when both signs agree, and a difference only when they differ. Either way
// the true result lies on the side of `a`, so its sign picks the limit.
int64_t Saturated(int64_t a, int64_t b, bool isSum)
{
    int64_t result = 0;
    if (isSum ? __builtin_add_overflow(a, b, &result) : __builtin_sub_overflow(a, b, &result))
        return a < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    return result;
}

TimeSpan SpanOf(double count, int64_t ticksEach)
{
    // Just inside the range of int64_t, so that llround gets a value it can represent. Infinities
    // end up at the limit, and NaN becomes zero.
    constexpr double limit = 9e18;
    return {std::isnan(count) ? 0 : std::llround(std::clamp(count * static_cast<double>(ticksEach), -limit, limit))};
}

DateTime InRange(int64_t ticks)
{
    return {std::clamp<int64_t>(ticks, 0, DateTime::Max().ticks)};
}

std::chrono::sys_days DayOf(DateTime time)
{
    return std::chrono::sys_days(std::chrono::days(InRange(time.ticks).ticks / TimeSpan::ticksPerDay - epochDay));
}

// Refuses dates that the calendar lacks, such as 29 February 2023. Negative times of day are not
// tested for, since Scanner yields no negative numbers.
std::optional<DateTime> CheckedDate(int year, int month, int day, int hour, int minute, int second)
{
    const auto date = std::chrono::year(year) / month / day;
    if (year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return DateTime::FromDate(year, month, day, hour, minute, second);
}

// Takes fields off the front of a text, and remembers whether they were all there.
struct Scanner {
    std::string_view rest;
    // Goes from true to false and never back, so a parser can read all its fields before looking
    // at it.
    bool isGood = true;

    bool IsAtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }

    bool Take(char character)
    {
        if (!rest.starts_with(character))
            return false;
        rest.remove_prefix(1);
        return true;
    }

    // Takes at most `count` digits, and fails if there are fewer. From "20/" with a count of 4 it
    // returns 20 and clears isGood.
    int Digits(int count)
    {
        int value = 0;
        for (; count > 0 && IsAtDigit(); --count, rest.remove_prefix(1))
            value = value * 10 + (rest[0] - '0');
        isGood = isGood && count == 0;
        return value;
    }

    int DigitsAfter(char separator)
    {
        // Take comes first so that the separator is consumed even after an earlier failure.
        isGood = Take(separator) && isGood;
        return Digits(2);
    }

    bool IsComplete() const { return isGood && rest.empty(); }
};

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    return SpanOf(seconds, ticksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double minutes)
{
    return SpanOf(minutes, ticksPerMinute);
}

TimeSpan TimeSpan::FromHours(double hours)
{
    return SpanOf(hours, ticksPerHour);
}

TimeSpan TimeSpan::FromDays(double days)
{
    return SpanOf(days, ticksPerDay);
}

// Unlike CheckedDate, this refuses nothing within a valid month: 31 April becomes 1 May, and an
// hour of 24 runs into the next day.
DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second)
{
    const int64_t days = std::chrono::sys_days(std::chrono::year(year) / month / day).time_since_epoch().count();
    return InRange((days + epochDay) * TimeSpan::ticksPerDay + hour * TimeSpan::ticksPerHour +
                   minute * TimeSpan::ticksPerMinute + second * TimeSpan::ticksPerSecond);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds)
{
    // Clamping before the multiplication keeps it from overflowing; the addition then brings the
    // date into range.
    constexpr int64_t limit = Max().ticks / TimeSpan::ticksPerSecond;
    return UnixEpoch() + TimeSpan{std::clamp(seconds, -limit, limit) * TimeSpan::ticksPerSecond};
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds)
{
    constexpr int64_t limit = Max().ticks / TimeSpan::ticksPerMillisecond;
    return UnixEpoch() + TimeSpan{std::clamp(milliseconds, -limit, limit) * TimeSpan::ticksPerMillisecond};
}

// Needs the full form, such as "2024/03/09/18/30", with zeros in front and nothing after it.
std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    Scanner scanner{text};
    const int year = scanner.Digits(4);
    const int month = scanner.DigitsAfter('/');
    const int day = scanner.DigitsAfter('/');
    const int hour = scanner.DigitsAfter('/');
    const int minute = scanner.DigitsAfter('/');
    return scanner.IsComplete() ? CheckedDate(year, month, day, hour, minute, 0) : std::nullopt;
}

// Takes a date alone or with a time, to which seconds, a fraction and a zone may be added. Without
// a zone the time is taken as UTC.
std::optional<DateTime> DateTime::ParseIso(std::string_view text)
{
    Scanner scanner{text};
    const int year = scanner.Digits(4);
    const int month = scanner.DigitsAfter('-');
    const int day = scanner.DigitsAfter('-');
    const bool hasTime = scanner.Take('T');
    const int hour = hasTime ? scanner.Digits(2) : 0;
    const int minute = hasTime ? scanner.DigitsAfter(':') : 0;
    const int second = scanner.Take(':') ? scanner.Digits(2) : 0;

    TimeSpan adjustment;
    if (scanner.Take('.')) {
        // Each digit is worth a tenth of the one before: ".25" adds two tenths and five hundredths
        // of a second. Once the unit has shrunk to zero, further digits are read but add nothing.
        for (int64_t unit = TimeSpan::ticksPerSecond / 10; scanner.IsAtDigit(); unit /= 10)
            adjustment.ticks += unit * scanner.Digits(1);
    }
    // The offset is undone to reach UTC, hence the reversed signs: 18:30+02:00 becomes 16:30.
    if (const int sign = scanner.Take('+') ? -1 : scanner.Take('-') ? 1 : 0) {
        adjustment.ticks += sign * scanner.Digits(2) * TimeSpan::ticksPerHour;
        adjustment.ticks += sign * scanner.DigitsAfter(':') * TimeSpan::ticksPerMinute;
    } else {
        scanner.Take('Z');
    }

    // The fields are checked as written and shifted afterwards, so an offset may carry the result
    // into another day or year.
    const auto time = scanner.IsComplete() ? CheckedDate(year, month, day, hour, minute, second) : std::nullopt;
    return time ? std::optional(*time + adjustment) : std::nullopt;
}

// Walks the pattern from the left, replacing a code where one matches and otherwise copying one
// character. On 9 March 2024, "d MMM yyyy" gives "9 Mar 2024". There is no escaping, so a "d" in
// an ordinary word would be replaced too.
std::string DateTime::ToString(std::string_view pattern) const
{
    const auto padded = [](int value, int width = 2) { return fmt::format("{:0{}}", value, width); };
    const std::string month(monthNames[Month() - 1]);
    const std::string weekday(dayNames[DayOfWeek()]);
    // Longer codes come first.
    const std::pair<std::string_view, std::string> codes[] = {
        {"yyyy", padded(Year(), 4)}, {"MMMM", month},          {"MMM", month.substr(0, 3)},
        {"MM", padded(Month())},     {"dddd", weekday},        {"ddd", weekday.substr(0, 3)},
        {"dd", padded(Day())},       {"d", padded(Day(), 1)},  {"HH", padded(Hour())},
        {"mm", padded(Minute())},    {"ss", padded(Second())},
    };

    std::string text;
    while (!pattern.empty()) {
        // The first match wins, which is why the order of the table matters: with "d" ahead of
        // "dd", the day would be printed twice.
        const auto code =
            std::ranges::find_if(codes, [&](const auto& entry) { return pattern.starts_with(entry.first); });
        const bool isCode = code != std::end(codes);
        text += isCode ? std::string_view(code->second) : pattern.substr(0, 1);
        pattern.remove_prefix(isCode ? code->first.size() : 1);
    }
    return text;
}

std::string DateTime::ToIso() const
{
    // The T and the Z are not codes, so they are copied as they stand.
    return ToString("yyyy-MM-ddTHH:mm:ssZ");
}

int64_t DateTime::ToUnixSeconds() const
{
    // Division truncates towards zero, so half a second either side of the epoch gives 0.
    return (*this - UnixEpoch()).ticks / TimeSpan::ticksPerSecond;
}

int64_t DateTime::ToUnixMilliseconds() const
{
    return (*this - UnixEpoch()).ticks / TimeSpan::ticksPerMillisecond;
}

int DateTime::Year() const
{
    return static_cast<int>(std::chrono::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const
{
    return static_cast<int>(unsigned(std::chrono::year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const
{
    return static_cast<int>(unsigned(std::chrono::year_month_day(DayOf(*this)).day()));
}

int DateTime::DayOfYear() const
{
    // Counts from 1: on 1 February, 31 days have passed and the result is 32.
    return (*this - FromDate(Year(), 1, 1)).Days() + 1;
}

int DateTime::DayOfWeek() const
{
    // Sunday is 0 and Saturday 6, the order of dayNames.
    return static_cast<int>(std::chrono::weekday(DayOf(*this)).c_encoding());
}

DateTime DateTime::AddSeconds(double seconds) const
{
    // Through FromSeconds, a NaN leaves the time as it is and a huge amount stops at the end of
    // the range.
    return *this + TimeSpan::FromSeconds(seconds);
}

DateTime DateTime::AddMinutes(double minutes) const
{
    return *this + TimeSpan::FromMinutes(minutes);
}

DateTime DateTime::AddHours(double hours) const
{
    return *this + TimeSpan::FromHours(hours);
}

DateTime DateTime::AddDays(double days) const
{
    return *this + TimeSpan::FromDays(days);
}

TimeSpan operator+(TimeSpan a, TimeSpan b)
{
    return {Saturated(a.ticks, b.ticks, true)};
}

TimeSpan operator-(TimeSpan a, TimeSpan b)
{
    return {Saturated(a.ticks, b.ticks, false)};
}

TimeSpan operator-(DateTime a, DateTime b)
{
    // Negative when `a` is the earlier date; a span is not clamped as a date is.
    return {Saturated(a.ticks, b.ticks, false)};
}

DateTime operator+(DateTime time, TimeSpan span)
{
    // Saturating has to come first: a sum that wrapped round would be clamped to the wrong end.
    return InRange(Saturated(time.ticks, span.ticks, true));
}

DateTime operator-(DateTime time, TimeSpan span)
{
    return InRange(Saturated(time.ticks, span.ticks, false));
}

} // namespace luminars
