/*
 * Checks the basic value types: number patterns, parsing, singular and plural wording, UTF-8 text,
 * dates, random numbers and rotations. Many of the checks are tables of inputs with exact results,
 * and the tricky rows stand for rules that callers can rely on. Tests of the shared random
 * generator seed it first, so they do not depend on what ran before.
 */
#include "engine/base/date_time.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/base/vector.h"

#include <gmock/gmock.h>

namespace luminars {
namespace {

TEST(FormatNumber, FollowsItsPattern)
{
    // Halves round away from zero, so -999.5 gives -1,000 and 1.25 gives 1.3. A # drops a digit
    // that is not needed, which makes 0 under ### an empty text, while a 0 in the pattern forces
    // one. A result of zero has no minus sign, and NaN reads as zero. 2.675f is stored slightly
    // below 2.675 but must still give 2.68, so rounding its exact binary value would be wrong.
    const std::tuple<double, const char*, const char*> cases[] = {
        {1234567, "N0", "1,234,567"},
        {-999.5, "N0", "-1,000"},
        {0, "N0", "0"},
        {7, "D2", "07"},
        {-7, "D2", "-07"},
        {123, "D2", "123"},
        {0, "###", ""},
        {1234.4, "###", "1234"},
        {0, "##,#", ""},
        {2500, "##,#", "2,500"},
        {0, "#0.0#", "0.0"},
        {133.333, "#0.0#", "133.33"},
        {12.5, "#0.0#", "12.5"},
        {0.5, "0.00", "0.50"},
        {2.675f, "0.00", "2.68"},
        {-0.001, "0.00", "0.00"},
        {0.25, "#.##", ".25"},
        {3, "0.#", "3"},
        {5, "00", "05"},
        {1.25, "F1", "1.3"},
        {NAN, "0.0", "0.0"},
        {88.4, "0m", "88m"},
    };
    for (const auto& [value, format, expected] : cases)
        EXPECT_EQ(FormatNumber(value, format), expected) << value << " as " << format;
    // 0.1f is really about 0.1000000015, and those extra digits must not show.
    EXPECT_EQ(FormatNumber(0.1f), "0.1");
}

TEST(Text, ParsesOnlyWholeNumbers)
{
    EXPECT_EQ(ParseInt(" +42\n"), 42);
    // The last text is one more than the largest int and must be refused, not wrapped round.
    for (const char* text : {"", " ", "4x", "1.5", "+-1", "2147483648"})
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    EXPECT_EQ(ParseFloat("-0.25"), -0.25f);
    // 1e99 is beyond the range of a float, and a comma does not count as a decimal point.
    for (const char* text : {"nan", "inf", "1e99", "0,5"})
        EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
}

TEST(Text, CountsReadInTheSingularOnlyAfterOne)
{
    // Each word that the game counts, in the plural and in the singular, and some that only look like plurals.
    const std::string words =
        "runs:run RUNS:RUN wickets:wicket balls:ball Balls:Ball BALLS:BALL overs:over matches:match "
        "Matches:Match Runs:Run fours:four Fours:Four sixes:six Sixes:Six teams:team tokens:token "
        "friends:friend centuries:century half-centuries:half-century boundaries:boundary times:time "
        "ones:one players:player stars:star series:series XP:XP is:is less:less";
    for (const std::string& pair : Split(words, ' ')) {
        const std::vector<std::string> both = Split(pair, ':');
        const std::string& plural = both[0];
        const std::string& singular = both[1];
        EXPECT_EQ(Counted(1, plural), "1 " + singular);
        EXPECT_EQ(Counted(2, plural), "2 " + plural);
        EXPECT_EQ(Counted(0, plural), "0 " + plural);
        // Only exactly 1 is singular; 11 merely ends in it.
        EXPECT_EQ(CountWord(11, plural), plural);
    }

    // Just the word after the count changes, and a full stop behind it stays. "1,000" and "11"
    // begin with 1 but keep the plural, and a filling that is not a number leaves the text alone.
    const std::tuple<const char*, const char*, const char*> filled[] = {
        {"Win with @ wickets", "1", "Win with 1 wicket"},
        {"Win with @ wickets", "2", "Win with 2 wickets"},
        {"Win with @ balls to spare", "1", "Win with 1 ball to spare"},
        {"Score @ half-centuries in an inning", "1", "Score 1 half-century in an inning"},
        {"Hit @ boundaries in a row", "1", "Hit 1 boundary in a row"},
        {"Play @ matches.", "1", "Play 1 match."},
        {"Post a total of @", "1", "Post a total of 1"},
        {"Score @ runs", "1,000", "Score 1,000 runs"},
        {"Score @ runs", "11", "Score 11 runs"},
        {"Players from @", "India", "Players from India"},
    };
    for (const auto& [text, count, expected] : filled)
        EXPECT_EQ(FillCount(text, "@", count), expected);
    EXPECT_EQ(FillCount("Play {} matches", "{}", 1), "Play 1 match");
}

TEST(Text, TreatsUtf8AsCharacters)
{
    // ÷ lies 32 code points above ×, the same distance as between small and capital letters in
    // that block, so a plain offset would wrongly turn it into ×.
    EXPECT_EQ(ToUpper("zoë ÷ 5"), "ZOË ÷ 5");
    EXPECT_EQ(FirstCharacters("né🏏x", 3), "né🏏");
    // The bytes after the a are an overlong form, a surrogate and a cut character. Each faulty
    // sequence gives one replacement character, not one for each byte.
    EXPECT_EQ(DecodeUtf8("a\xC0\xAF\xED\xA0\x80\xE2\x82"), U"a\uFFFD\uFFFD\uFFFD");
    EXPECT_THAT(Split("|a||", '|'), testing::ElementsAre("", "a", "", ""));
}

TEST(DateTime, ReadsAndWritesItsTexts)
{
    const auto leapDay = DateTime::Parse("2028/02/29/23/05");
    ASSERT_TRUE(leapDay);
    EXPECT_EQ(leapDay->ToString(), "2028/02/29/23/05");
    EXPECT_EQ(leapDay->ToString("ddd d MMM"), "Tue 29 Feb");
    EXPECT_EQ(leapDay->DayOfYear(), 60);
    // 01:05 at two hours ahead of UTC is 23:05 on the day before, which is 29 February in a leap
    // year.
    EXPECT_EQ(DateTime::ParseIso("2028-03-01T01:05:00.0+02:00"), leapDay);
    EXPECT_EQ(DateTime::FromDate(1970, 1, 1), DateTime::UnixEpoch());
    EXPECT_EQ(DateTime().ToString(), "0001/01/01/00/00");
    // Each text breaks one rule: it is empty, has a 29 February outside a leap year, a month of
    // one digit, an hour of 24, or a slash at the end.
    for (const char* text : {"", "2027/02/29/00/00", "2027/1/31/12/00", "2027/01/31/24/00", "2027/01/31/12/00/"})
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
}

TEST(DateTime, WildValuesStayInRange)
{
    // Results beyond the range stop at its ends. The last difference would overflow 64 bits and
    // must stay at the smallest value instead.
    EXPECT_EQ(DateTime::UnixEpoch().AddDays(1e30), DateTime::Max());
    EXPECT_EQ(DateTime::FromUnixMilliseconds(INT64_MIN), DateTime());
    EXPECT_EQ((DateTime{INT64_MIN} - DateTime::Max()).ticks, INT64_MIN);
}

TEST(Random, RepeatsFromASeedOrASavedState)
{
    const auto draw = [] {
        // Braces guarantee that the three draws happen from left to right, so the lists can be
        // compared.
        return std::vector{Random::Range(0, 1000), Random::Range(0, 1000), Random::Range(0, 1000)};
    };
    Random::Seed(7);
    const auto first = draw();
    const RandomGenerator saved = Random::Shared();
    const auto second = draw();
    EXPECT_NE(first, second);

    Random::Shared() = saved;
    EXPECT_EQ(draw(), second);
    Random::Seed(7);
    // A draw from the cosmetic generator must not move the shared sequence, or the result would
    // differ from first.
    Random::Cosmetic().Next();
    EXPECT_EQ(draw(), first);
}

TEST(Random, RangesAreEvenAndLeaveOutTheUpperBound)
{
    RandomGenerator random(1);
    std::map<int, int> counts;
    for (int draw = 0; draw < 30000; ++draw)
        ++counts[random.Range(-1, 2)];
    // Three values share 30,000 draws, so each should come near 10,000, and the fixed seed repeats
    // the same counts in every run. A draw of the upper bound 2 would add a fourth entry and fail.
    const auto about = testing::AllOf(testing::Gt(9700), testing::Lt(10300));
    EXPECT_THAT(counts,
                testing::ElementsAre(testing::Pair(-1, about), testing::Pair(0, about), testing::Pair(1, about)));
    EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(Rotations, AreLeftHanded)
{
    const auto expectNear = [](Vec3 a, Vec3 b) { EXPECT_LT(glm::distance(a, b), 1e-3f); };
    expectNear(Euler(0, 90, 0) * worldForward, worldRight);
    expectNear(Euler(90, 0, 0) * worldForward, -worldUp);
    expectNear(EulerAngles(Euler(20, -130, 45)), {20, -130, 45});
    // Straight up and straight down are special, as the direction is then parallel to the usual up
    // vector.
    for (const Vec3 direction : {Vec3(1, 2, -3), worldUp, -worldUp})
        expectNear(LookRotation(direction) * worldForward, Normalized(direction));
}

} // namespace
} // namespace luminars
