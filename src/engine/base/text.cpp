/*
 * Cuts, joins, re-cases, parses and formats text through free functions that share no state.
 * Splitting, trimming and replacing work on bytes, while changes of case and anything that counts
 * characters decode to code points and, where text comes back, encode again. Parsing goes through
 * one template for all number types. Formatting first turns the format into a layout, then builds
 * a string of digits and edits it.
 */
#include "engine/base/text.h"

#include "engine/base/maths.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <fmt/core.h>

namespace luminars {

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
// The same distance of 32 holds for the Latin-1 letters: À is 0xC0 and à is 0xE0.
constexpr char32_t caseDistance = 'a' - 'A';

// The result is a view into the caller's text, so it must not outlive it.
std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n\f\v";
    // In a text of blanks alone nothing is found. The minimum then removes it all, and below npos
    // + 1 wraps to 0, which gives an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

bool IsCapital(char32_t c)
{
    // The multiplication sign sits among the Latin-1 capitals without being a letter. Shifting it
    // would turn it into the division sign.
    return (c >= 'A' && c <= 'Z') || (c >= U'À' && c <= U'Þ' && c != U'×');
}

// Takes one character off the front of a text that must not be empty. At least one byte goes each
// time, so the loop in DecodeUtf8 ends.
char32_t TakeCharacter(std::string_view& text)
{
    const auto first = static_cast<unsigned char>(text[0]);
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: none for ASCII, one for a stray
    // continuation byte, two to four for a first byte.
    const int length = std::countl_one(first);
    if (length == 0)
        return first;
    if (length == 1 || length > 4)
        return replacementCharacter;

    // The mask keeps the payload of the first byte. For E2 82 AC it leaves 2, and the loop makes
    // that 0x82 and then 0x20AC.
    char32_t character = first & (0x7F >> length);
    for (int taken = 1; taken < length; ++taken, text.remove_prefix(1)) {
        // The byte that breaks a sequence is not taken, so it is read afresh as the start of the
        // next character.
        if (text.empty() || (text[0] & 0xC0) != 0x80)
            return replacementCharacter;
        character = character << 6 | (text[0] & 0x3F);
    }
    // A character written with more bytes than it needs is refused: C0 80 decodes to 0, which is
    // below 0x80.
    constexpr char32_t leastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < leastOfLength[length] || character > 0x10FFFF || isSurrogate ? replacementCharacter : character;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    text = Trimmed(text);
    // from_chars accepts a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and therefore fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters, as in "12a", and values out of range both give nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// How to print a number. The prefix and suffix are views into the format, which must outlive the
// layout.
struct NumberLayout {
    int leastDigits = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool isGrouped = false;
    std::string_view prefix;
    std::string_view suffix;
};

NumberLayout LayoutOf(std::string_view format)
{
    // An empty format counts as "D", so it rounds to a whole number with at least one digit.
    const char kind = format.empty() ? 'D' : format[0];
    if (kind == 'N' || kind == 'F' || kind == 'D') {
        const auto count = ParseInt(format.substr(std::min<size_t>(1, format.size())));
        if (kind == 'D')
            return {.leastDigits = std::max(1, count.value_or(1))};
        return {.leastDecimals = count.value_or(2), .mostDecimals = count.value_or(2), .isGrouped = kind == 'N'};
    }

    // The picture runs from the first placeholder to the last, and what surrounds it is printed as
    // it is. "$#,##0.0#" gives the prefix "$", one digit at least, one to two decimals, and
    // grouping.
    const size_t start = std::min(format.find_first_of("#0."), format.size());
    const size_t end = std::max(start, format.find_last_of("#0") + 1);
    const std::string_view picture = format.substr(start, end - start);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));
    // Digits are compulsory from the first '0' onwards, and commas among them do not count:
    // "0,000" asks for four.
    const std::string_view required = whole.substr(std::min(whole.find('0'), whole.size()));
    return {
        .leastDigits = Count(required) - static_cast<int>(std::ranges::count(required, ',')),
        .leastDecimals = static_cast<int>(decimals.find_last_of('0') + 1),
        .mostDecimals = Count(decimals),
        .isGrouped = ContainsText(whole, ","),
        .prefix = format.substr(0, start),
        .suffix = format.substr(end),
    };
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    // What follows the last separator is a piece even when empty: "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator)
{
    std::string text;
    for (const std::string& piece : pieces) {
        // The first piece is recognised by its address, not its content, so equal or empty pieces
        // still get their separators.
        if (&piece != pieces.data())
            text += separator;
        text += piece;
    }
    return text;
}

std::string Trim(std::string_view text)
{
    return std::string(Trimmed(text));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty `from` would match at the start for ever, so it leaves the text as it is.
    // Replacements are not searched again, which lets "a" become "aa".
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string Singular(std::string_view plural)
{
    // Endings are tested on this lower-case copy, but the cuts are made in the original, so its
    // capitals survive.
    const std::string word = ToLower(plural);
    // Words that end in "s" without being plurals, and plurals that are their own singular.
    for (const char* same : {"series", "species", "news", "has", "was", "yes", "its", "always"}) {
        if (word == same)
            return std::string(plural);
    }
    const auto endsWith = [&](std::string_view end) { return word.ends_with(end); };
    if (!endsWith("s") || endsWith("ss") || endsWith("us") || endsWith("is"))
        return std::string(plural);
    if (endsWith("ies") && word.size() > 3) {
        // The last letter decides the case of the new one: "CENTURIES" becomes "CENTURY".
        const bool isShouted = plural.back() >= 'A' && plural.back() <= 'Z';
        return std::string(plural.substr(0, plural.size() - 3)) + (isShouted ? "Y" : "y");
    }
    // This must come before the plain cut of one letter, which would turn "matches" into "matche".
    if (endsWith("xes") || endsWith("ches") || endsWith("shes") || endsWith("sses") || endsWith("zes"))
        return std::string(plural.substr(0, plural.size() - 2));
    return std::string(plural.substr(0, plural.size() - 1));
}

std::string CountWord(int64_t count, std::string_view plural)
{
    return count == 1 ? Singular(plural) : std::string(plural);
}

std::string Counted(int64_t count, std::string_view plural)
{
    return fmt::format("{} {}", count, CountWord(count, plural));
}

std::string FillCount(std::string_view text, std::string_view marker, std::string_view count)
{
    const bool isOne = Trim(count) == "1";
    std::string result;
    for (size_t at; !marker.empty() && (at = text.find(marker)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(count);
        text.remove_prefix(at + marker.size());
        if (!isOne || !text.starts_with(' '))
            continue;
        // The search starts after the space. With a count of 1, " wickets!" gives an end of 8, so
        // "wickets" becomes "wicket" and "!" is left for the next round.
        const size_t end = std::min(text.find_first_of(" .,;:!?)\n", 1), text.size());
        result.append(" ").append(Singular(text.substr(1, end - 1)));
        text.remove_prefix(end);
    }
    return result.append(text);
}

std::string FillCount(std::string_view text, std::string_view marker, int64_t count)
{
    return FillCount(text, marker, std::to_string(count));
}

std::string ToUpper(std::string_view text)
{
    std::u32string characters = DecodeUtf8(text);
    // A small letter is one whose counterpart 32 below is a capital. For characters under 32 the
    // unsigned subtraction wraps to a huge value, which is no capital.
    for (char32_t& c : characters)
        c -= IsCapital(c - caseDistance) ? caseDistance : 0;
    return EncodeUtf8(characters);
}

std::string ToLower(std::string_view text)
{
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& c : characters)
        c += IsCapital(c) ? caseDistance : 0;
    return EncodeUtf8(characters);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // In valid UTF-8 a change of case keeps the number of bytes here, so differing sizes settle
    // the answer without decoding.
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string characters;
    // No character takes less than one byte, so this is room enough.
    characters.reserve(text.size());
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters)
{
    std::string text;
    for (const char32_t c : characters) {
        const int length = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        constexpr unsigned leadOfLength[] = {0, 0, 0xC0, 0xE0, 0xF0};
        // The first byte carries the length mark and the top bits, the others six bits each: é,
        // 0xE9, becomes C3 A9. For ASCII the shift below starts negative and the loop does not
        // run.
        text += static_cast<char>(leadOfLength[length] | c >> 6 * (length - 1));
        for (int shift = 6 * (length - 2); shift >= 0; shift -= 6)
            text += static_cast<char>(0x80 | (c >> shift & 0x3F));
    }
    return text;
}

int CharacterCount(std::string_view text)
{
    // Counts code points, so a letter followed by a combining accent counts as two.
    return Count(DecodeUtf8(text));
}

std::string FirstCharacters(std::string_view text, int count)
{
    // Cuts between code points, never inside one. A negative count gives an empty text.
    return EncodeUtf8(DecodeUtf8(text).substr(0, std::max(count, 0)));
}

std::optional<int> ParseInt(std::string_view text)
{
    return ParseNumber<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text)
{
    return ParseNumber<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    const auto value = ParseNumber<float>(text);
    // from_chars also reads "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string FormatNumber(double value, std::string_view format)
{
    const NumberLayout layout = LayoutOf(format);
    if (!std::isfinite(value))
        value = 0;
    // A value that came from a float is rounded as its seven digits read: 2.675f is 2.675, not 2.67499995.
    const bool isFromFloat = value != std::trunc(value) && static_cast<float>(value) == value;
    // The decimals are moved in front of the point, so that one rounding to a whole number settles
    // every digit.
    double scaled = std::abs(value) * std::pow(10.0, layout.mostDecimals);
    // 2.675f with two decimals scales to about 267.499995, reads as 267.5 and rounds to 268. From
    // a million up, seven digits leave no decimals to round by.
    if (isFromFloat && scaled < 1e6)
        scaled = ParseNumber<double>(fmt::format("{:.7g}", scaled)).value_or(scaled);
    scaled = std::round(scaled);

    // Zero starts out with no digits, so that only the layout's compulsory ones appear.
    std::string whole = scaled == 0 ? "" : fmt::format("{:.0f}", scaled);
    // The padding also guarantees enough digits for the split below: 0.05 as "0.00" goes from "5"
    // to "005", then to "0" and "05".
    whole.insert(0, std::max(0, layout.leastDigits + layout.mostDecimals - Count(whole)), '0');
    std::string decimals = whole.substr(whole.size() - layout.mostDecimals);
    whole.resize(whole.size() - decimals.size());
    while (Count(decimals) > layout.leastDecimals && decimals.back() == '0')
        decimals.pop_back();
    // Works from the right, so earlier insertions do not shift later ones: 1234567 becomes
    // 1234,567 and then 1,234,567.
    for (int at = Count(whole) - 3; layout.isGrouped && at > 0; at -= 3)
        whole.insert(at, 1, ',');

    // The sign goes when rounding has reached zero, so -0.001 with "F2" is "0.00".
    return fmt::format("{}{}{}{}{}{}", value < 0 && scaled != 0 ? "-" : "", layout.prefix, whole,
                       decimals.empty() ? "" : ".", decimals, layout.suffix);
}

std::string FormatNumber(float value)
{
    // From ten million up this switches to an exponent: 1e7f gives "1e+07".
    return fmt::format("{:.7g}", value);
}

} // namespace luminars
