/*
 * Parses JSON into a shared, read-only document and, separately, writes compact JSON text. Parse
 * checks the depth before the library sees the text; each Json taken from the result shares
 * ownership of the whole document while pointing at its own part. The writer appends to one string
 * and decides on commas from its last character.
 */
#include "engine/base/json.h"

#include "engine/base/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace luminars {

namespace {

using Value = nlohmann::ordered_json;

constexpr int maxDepth = 100;

// A missing value reads as JSON null here, so the queries need no pointer check of their own.
const Value& ValueOf(const std::shared_ptr<const void>& pointer)
{
    static const Value null;
    return pointer ? *static_cast<const Value*>(pointer.get()) : null;
}

// Reading and printing both recurse, so a hostile text must not be allowed to choose the depth.
bool NestsTooDeep(std::string_view text)
{
    int depth = 0;
    bool isInString = false;
    // 100 open levels pass and the 101st ends the loop. Brackets inside strings do not count, and
    // a backslash skips the next character, so an escaped quote does not end the string.
    for (size_t at = 0; at < text.size() && depth <= maxDepth; ++at) {
        const char c = text[at];
        if (c == '"')
            isInString = !isInString;
        else if (isInString)
            at += c == '\\';
        else
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > maxDepth;
}

// to_chars gives the shortest digits that read back as the same value of that type, so the float
// 0.1 becomes 0.1 without a double's extra digits.
template <class Number>
void AppendNumber(std::string& text, Number value)
{
    char digits[32];
    text.append(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
}

} // namespace

std::optional<Json> Json::Parse(std::string_view text)
{
    if (NestsTooDeep(text))
        return std::nullopt;
    auto document = std::make_shared<const Value>(Value::parse(text, nullptr, false));
    return document->is_discarded() ? std::nullopt : std::optional(Json(std::move(document)));
}

bool Json::IsNull() const
{
    return ValueOf(value).is_null();
}

bool Json::IsObject() const
{
    return ValueOf(value).is_object();
}

bool Json::IsArray() const
{
    return ValueOf(value).is_array();
}

std::optional<bool> Json::AsBool() const
{
    const Value& json = ValueOf(value);
    return json.is_boolean() ? std::optional(json.get<bool>()) : std::nullopt;
}

std::optional<int64_t> Json::AsInteger() const
{
    const Value& json = ValueOf(value);
    // The library holds parsed non-negative integers as unsigned; one above 9223372036854775807
    // would not survive the conversion below.
    if (json.is_number_unsigned() && !std::in_range<int64_t>(json.get<uint64_t>()))
        return std::nullopt;
    if (json.is_number_integer())
        return json.get<int64_t>();
    const auto number = AsNumber();
    // 3.0 gives 3, while 3.5 gives nothing. The bound is needed because casting a double outside
    // the range of int64_t is undefined.
    if (number && std::abs(*number) < 0x1p63 && *number == std::trunc(*number))
        return static_cast<int64_t>(*number);
    return std::nullopt;
}

std::optional<double> Json::AsNumber() const
{
    const Value& json = ValueOf(value);
    return json.is_number() ? std::optional(json.get<double>()) : std::nullopt;
}

std::optional<std::string> Json::AsString() const
{
    const Value& json = ValueOf(value);
    return json.is_string() ? std::optional(json.get<std::string>()) : std::nullopt;
}

Json Json::operator[](std::string_view key) const
{
    if (IsObject()) {
        for (const auto& [name, member] : ValueOf(value).get_ref<const Value::object_t&>()) {
            // The returned pointer shares ownership with the document but points at the member, so
            // no JSON is copied.
            if (name == key)
                return Json({value, &member});
        }
    }
    return {};
}

std::vector<Json> Json::Items() const
{
    std::vector<Json> items;
    if (IsArray()) {
        for (const Value& item : ValueOf(value))
            items.push_back(Json({value, &item}));
    }
    return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const
{
    std::vector<std::pair<std::string, Json>> members;
    if (IsObject()) {
        for (const auto& [name, member] : ValueOf(value).get_ref<const Value::object_t&>())
            members.emplace_back(name, Json({value, &member}));
    }
    return members;
}

std::string Json::ToString(bool isIndented) const
{
    return ValueOf(value).dump(isIndented ? 2 : -1);
}

void JsonWriter::Separate()
{
    // After {"a": the value gets no comma, and after {"a":1 the next key does. A written string
    // ends in a quote, so a bracket or colon inside it cannot mislead this test.
    if (!text.empty() && text.back() != '{' && text.back() != '[' && text.back() != ':')
        text += ',';
}

void JsonWriter::BeginObject()
{
    Separate();
    text += '{';
}

void JsonWriter::EndObject()
{
    text += '}';
}

void JsonWriter::BeginArray()
{
    Separate();
    text += '[';
}

void JsonWriter::EndArray()
{
    text += ']';
}

void JsonWriter::Key(std::string_view key)
{
    String(key);
    text += ':';
}

void JsonWriter::Null()
{
    Separate();
    text += "null";
}

void JsonWriter::Bool(bool value)
{
    Separate();
    text += value ? "true" : "false";
}

void JsonWriter::Integer(int64_t value)
{
    Separate();
    AppendNumber(text, value);
}

void JsonWriter::Number(float value)
{
    Separate();
    AppendNumber(text, std::isfinite(value) ? value : 0);
}

void JsonWriter::Number(double value)
{
    Separate();
    AppendNumber(text, std::isfinite(value) ? value : 0);
}

void JsonWriter::String(std::string_view value)
{
    Separate();
    // Printable ASCII without quotes or backslashes is copied as it is. Other text goes to the
    // library for escaping, after a decode and encode, because dump throws on invalid UTF-8.
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::ranges::all_of(value, isPlain)) {
        text += '"';
        text += value;
        text += '"';
    } else {
        text += Value(EncodeUtf8(DecodeUtf8(value))).dump();
    }
}

} // namespace luminars
