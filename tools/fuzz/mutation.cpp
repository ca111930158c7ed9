/*
 * Makes damaged input in two ways: by changing plain text at random places, and by drawing a list
 * of edits to a JSON document. A JsonSample writes its document out once and notes where each
 * value lies; RandomEdits picks among those places, and Edited carries out such a list on a copy,
 * so the sample can be used again and again. Chance comes only from the generator that is passed
 * in, so equal generators give equal damage.
 */
#include "fuzz/mutation.h"

#include "engine/base/json.h"
#include "engine/base/maths.h"
#include "engine/base/text.h"

#include <algorithm>
#include <fmt/format.h>

namespace luminars::fuzz {
namespace {

constexpr std::string_view editSeparator = " ; ";
constexpr int mostChanges = 4;
constexpr int mostEdits = 12;

void ReplaceNumber(std::string& text, size_t from, RandomGenerator& random)
{
    constexpr const char* digits = "0123456789";
    // Only the digits are replaced, so a minus sign before them stays. When they run to the end of
    // the text the length comes out far too large, and replace stops at the end.
    if (const size_t begin = text.find_first_of(digits, from); begin != text.npos)
        text.replace(begin, text.find_first_not_of(digits, begin) - begin, AwkwardNumber(random));
}

} // namespace

std::string AwkwardNumber(RandomGenerator& random)
{
    static const std::vector<std::string> numbers =
        Split("0 0 -1 -1 1 -2 11 100 255 1000 -1000 65536 1000000 2147483646 2147483647 -2147483647 -2147483648 "
              "4294967296 3155378975999999999 9223372036854775807 -9223372036854775808 0.5 1e-40 1e38 -1e38",
              ' ');
    // One time in five it is a small number, from 0 to 39.
    return random.Range(0, 4) == 0 ? std::to_string(random.Range(0, 40)) : random.Pick(numbers);
}

std::string Mutate(std::string text, const std::vector<std::string>& words, RandomGenerator& random)
{
    constexpr int longestPiece = 12;
    constexpr int mostRepeats = 60;
    for (int changes = random.Range(1, mostChanges + 1); changes > 0; --changes) {
        // This may be the size itself, the last place that the string calls accept: an insert
        // there appends, and an erase does nothing. One further and they would throw.
        const size_t at = random.Range(0, Count(text) + 1);
        const size_t length = random.Range(1, longestPiece);
        // Of the nine equal chances two put in a word and two, 7 and 8, change a number.
        switch (random.Range(0, 9)) {
        case 0:
            text.replace(at, 1, 1, static_cast<char>(random.Range(0, 256)));
            break;
        case 1:
            text.erase(at, length);
            break;
        case 2:
            text.resize(at);
            break;
        case 3:
            // Each turn copies the piece in front of itself, which gives long or deep runs: two
            // repeats of three characters at the start turn "<b>x" into "<b><b><b>x".
            for (int repeats = random.Range(1, mostRepeats); repeats > 0; --repeats)
                text.insert(at, text.substr(at, length));
            break;
        case 4:
            text.replace(at, length, random.Pick(words));
            break;
        case 5:
        case 6:
            text.insert(at, random.Pick(words));
            break;
        default:
            ReplaceNumber(text, at, random);
        }
    }
    return text;
}

JsonSample::JsonSample(const std::string& json)
{
    Write(Json::Parse(json).value(), "", "", 0);
}

// Writes a value and, by calling itself, what is inside it. path leads to one value, as "a.0.b",
// while field leaves the index out, as ".a[].b", so that the same field of every item in a list is
// kept under one name.
void JsonSample::Write(const Json& json, const std::string& path, const std::string& field, size_t entry)
{
    const size_t begin = text.size();
    const std::string prefix = path.empty() ? "" : path + '.';
    if (json.IsObject() || json.IsArray()) {
        text += json.IsObject() ? '{' : '[';
        // Adds a comma unless the container is still empty, when the text ends right after its
        // bracket at begin + 1, and gives the place where the entry starts.
        const auto startEntry = [&] { return (text += text.size() > begin + 1 ? "," : "").size(); };
        for (const auto& [key, value] : json.Members()) {
            const size_t start = startEntry();
            text += fmt::format("\"{}\":", key);
            Write(value, prefix + key, field + '.' + key, start);
        }
        int index = 0;
        for (const Json& item : json.Items())
            Write(item, prefix + std::to_string(index++), field + "[]", startEntry());
        text += json.IsObject() ? '}' : ']';
    } else {
        text += json.ToString();
    }
    // The end is known only now that the contents are written. The root has no path, so it is
    // never edited as a whole.
    if (!path.empty()) {
        spans[path] = {entry, begin, text.size()};
        fields[field].push_back(path);
    }
}

std::string JsonSample::RandomEdit(RandomGenerator& random) const
{
    static const std::vector<std::string> values{"null", "[]", "{}", "[null]", "[{}]", "[0]", "\"\"", "true", "7"};
    static const std::vector<std::string> words{"_", "|", ",", "/", "0", "-", "{0}", "<b>", "é"};
    const auto& paths = std::next(fields.begin(), random.Range(0, Count(fields)))->second;
    const std::string& path = random.Pick(paths);
    const Span& span = spans.at(path);
    const char first = text[span.begin];

    // Most edits keep the type, since a wrong one is refused before anything is used.
    const int roll = random.Range(0, 100);
    // Of a hundred rolls 1 replaces a byte, 14 take the value out, 10 copy a value of the same
    // field and 2 put in one of the fixed values. The other 73 go by the value's first character,
    // and a null gets a fixed value too.
    if (roll < 1)
        return fmt::format("#{}={}", random.Range(0, Count(text)), static_cast<char>(random.Range(1, 256)));
    if (roll < 15)
        return path + "=-";
    if (roll < 25)
        return path + "=@" + random.Pick(paths);
    if (roll < 27 || first == 'n')
        return path + '=' + random.Pick(values);
    if (first == '{')
        return path + (roll % 2 == 0 ? "={}" : "=null");
    if (first == '[')
        return path + (roll % 2 == 0 ? "=[]" : "=[{}]");
    if (first == 't' || first == 'f')
        return path + (first == 't' ? "=false" : "=true");
    const std::string value = text.substr(span.begin, span.end - span.begin);
    if (first != '"') {
        std::string number = AwkwardNumber(random);
        // Below a roll of 90, a value that ParseInt accepts is given only a number that it accepts
        // as well; from 90 on the first draw stands.
        while (roll < 90 && ParseInt(value) && !ParseInt(number))
            number = AwkwardNumber(random);
        return path + '=' + number;
    }
    JsonWriter writer;
    writer.String(Mutate(value.substr(1, value.size() - 2), words, random));
    return path + '=' + ReplaceAll(writer.Take(), ";", "\\u003b");
}

std::string JsonSample::RandomEdits(RandomGenerator& random) const
{
    std::vector<std::string> edits(random.Range(1, mostEdits + 1));
    std::ranges::generate(edits, [&] { return RandomEdit(random); });
    return Join(edits, editSeparator);
}

std::optional<std::string> JsonSample::Edited(const std::string& edits) const
{
    // From the back, so that the places of the others hold.
    std::map<size_t, std::pair<size_t, std::string>, std::greater<>> splices;
    for (size_t from = 0; from < edits.size();) {
        const std::string edit = edits.substr(from, edits.find(editSeparator, from) - from);
        from += edit.size() + editSeparator.size();
        const std::string path = edit.substr(0, edit.find('='));
        const std::string value = edit.substr(edit.find('=') + 1);
        if (const int byte = ParseInt(path.starts_with('#') ? path.substr(1) : "").value_or(-1); HasIndex(text, byte)) {
            splices[byte] = {byte + 1, value};
            continue;
        }
        const auto place = spans.find(path);
        const auto source = value.starts_with('@') ? spans.find(value.substr(1)) : place;
        if (place == spans.end() || source == spans.end())
            return std::nullopt;

        // A value is taken out along with its key and one comma. In {"a":0,"b":1} the entry b
        // starts at 7 after a comma, so 6 to 12 goes and {"a":0} is left; a has no comma before
        // it, so the one after it goes and {"b":1} is left.
        const auto [entry, begin, end] = place->second;
        if (value.starts_with('@'))
            splices[begin] = {end, text.substr(source->second.begin, source->second.end - source->second.begin)};
        else if (value != "-")
            splices[begin] = {end, value};
        else if (text[entry - 1] == ',')
            splices[entry - 1] = {end, ""};
        else
            splices[entry] = {text[end] == ',' ? end + 1 : end, ""};
    }

    std::string edited = text;
    size_t untouched = text.size();
    for (const auto& [begin, splice] : splices) {
        // A splice that reaches into a part already changed is dropped. When both a.0 and a.0.b
        // are edited, the inner one starts later, is done first, and wins.
        if (splice.first <= untouched) {
            edited.replace(begin, splice.first - begin, splice.second);
            untouched = begin;
        }
    }
    return edited;
}

} // namespace luminars::fuzz
