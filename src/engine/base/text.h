#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Helpers for UTF-8 text. None of them depends on the locale.

namespace luminars {

// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
inline bool ContainsText(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// These know the letters of ASCII and Latin-1.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
int CharacterCount(std::string_view text);
std::string FirstCharacters(std::string_view text, int count);

// The whole text must be the number, apart from blanks round it.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// Formats with "N0" (1,234), "F2" (1234.50), "D2" (07), or a picture of '#', '0', ',' and '.', such as "##,#",
// "#0.0#" or "0.00". A picture with no '0' prints zero as nothing. Halves round away from zero.
std::string FormatNumber(double value, std::string_view format);
// Up to seven significant digits, with no trailing zeros: 0.1f is "0.1" and 3.0f is "3".
std::string FormatNumber(float value);
// A count reads in the singular after 1, and in the plural otherwise ("1 run", "0 runs", "2 runs"). The word is
// given in the plural, in any case, and its singular follows the regular rules of English: "sixes" is "six",
// "centuries" "century", "Balls" "Ball". A word that is the same in both, such as "series" or "XP", stays as it is.
std::string Singular(std::string_view plural);
std::string CountWord(int64_t count, std::string_view plural);
// The number, a space and the word: Counted(1, "wickets") is "1 wicket".
std::string Counted(int64_t count, std::string_view plural);
// A text that holds a count as a marker, such as "Win with @ wickets": the marker becomes the count, and the word
// right after it reads in the singular when the count is 1. Any other count, such as "2", "1,000" or "India", leaves
// the word as it is.
std::string FillCount(std::string_view text, std::string_view marker, std::string_view count);
std::string FillCount(std::string_view text, std::string_view marker, int64_t count);

inline std::string_view FormatBool(bool value)
{
    return value ? "True" : "False";
}

} // namespace luminars
