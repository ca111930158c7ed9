#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace luminars {

// A read-only view of parsed JSON. Every part keeps the whole document alive. Asking for what is not there gives null.
class Json {
public:
    Json() = default;

    // Nothing for text that is not JSON, or that nests absurdly deep.
    static std::optional<Json> Parse(std::string_view text);

    bool IsNull() const;
    // Not there at all, as against written as null.
    bool IsMissing() const { return !value; }
    bool IsObject() const;
    bool IsArray() const;

    std::optional<bool> AsBool() const;
    // Also takes a number such as 3.0.
    std::optional<int64_t> AsInteger() const;
    std::optional<double> AsNumber() const;
    std::optional<std::string> AsString() const;

    Json operator[](std::string_view key) const;
    std::vector<Json> Items() const;
    // In the order of the text.
    std::vector<std::pair<std::string, Json>> Members() const;

    std::string ToString(bool isIndented = false) const;

private:
    explicit Json(std::shared_ptr<const void> value) : value(std::move(value)) {}

    std::shared_ptr<const void> value;
};

// Writes compact JSON straight into a text. The caller keeps the calls balanced.
class JsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view key);

    void Null();
    void Bool(bool value);
    void Integer(int64_t value);
    // A value that is not finite is written as 0.
    void Number(float value);
    void Number(double value);
    // Bytes that are not UTF-8 are replaced, so that the result can always be read back.
    void String(std::string_view value);

    std::string Take() { return std::move(text); }

private:
    void Separate();

    std::string text;
};

} // namespace luminars
