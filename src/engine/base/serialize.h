#pragma once

#include "engine/base/date_time.h"
#include "engine/base/enums.h"
#include "engine/base/fields.h"
#include "engine/base/json.h"
#include "engine/base/status.h"
#include "engine/base/text.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <limits>
#include <map>
#include <typeindex>

// Turns values into JSON by field name, and back. Include it from sources only; headers need just fields.h.
//
// It handles bool, numbers, std::string, enumerations (written as numbers, read from numbers or names), DateTime and
// TimeSpan (ticks; a DateTime is also read from ISO text), std::optional, std::vector, std::array, std::set, std::map
// (keyed by text, a number or an enumeration), classes with FIELDS, and std::shared_ptr and std::weak_ptr to those.
//
// An object held by several pointers of one type is written once and is one object again after reading.
// Reading leaves a field as it is when its key is missing or null, ignores unknown keys, and fails on a wrong type.
// A class may have `void AfterLoad()` to relink or repair itself once its own fields are read, or `bool AfterLoad()`
// to be able to refuse them. It may take over altogether with `void WriteTo(Serializer&) const` and
// `bool ReadFrom(Deserializer&, const Json&)`.

namespace luminars {

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool isA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool isA<Template<Args...>, Template> = true;

template <class T>
concept Map = requires
{
    typename T::mapped_type;
};

template <class T, class Visit>
void ForEachField(Visit visit)
{
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<T, mod_public | mod_inherited>>(visit);
}

template <class Key>
std::string KeyText(const Key& key)
{
    if constexpr (NamedEnum<Key>) {
        if (const auto name = EnumName(key); !name.empty())
            return std::string(name);
    }
    if constexpr (std::is_same_v<Key, std::string>)
        return key;
    else
        return std::to_string(static_cast<int64_t>(key));
}

template <class Key>
std::optional<Key> ParseKey(const std::string& text)
{
    if constexpr (NamedEnum<Key>) {
        if (const auto named = ParseEnum<Key>(text))
            return named;
    }
    if constexpr (std::is_same_v<Key, std::string>) {
        return text;
    } else {
        const auto number = ParseInt64(text);
        return number ? std::optional(static_cast<Key>(*number)) : std::nullopt;
    }
}

} // namespace detail

class Serializer : public JsonWriter {
public:
    template <class T>
    void Write(const T& value)
    {
        if constexpr (requires { value.WriteTo(*this); }) {
            value.WriteTo(*this);
        } else if constexpr (std::is_same_v<T, bool>) {
            Bool(value);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            Integer(static_cast<int64_t>(value));
        } else if constexpr (std::is_floating_point_v<T>) {
            Number(value);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            String(value);
        } else if constexpr (std::is_same_v<T, DateTime> || std::is_same_v<T, TimeSpan>) {
            Integer(value.ticks);
        } else if constexpr (detail::isA<T, std::optional>) {
            value ? Write(*value) : Null();
        } else if constexpr (detail::isA<T, std::weak_ptr>) {
            Write(value.lock());
        } else if constexpr (detail::isA<T, std::shared_ptr>) {
            WriteShared(value.get());
        } else if constexpr (boost::describe::has_describe_members<T>::value) {
            BeginObject();
            WriteFields(value);
            EndObject();
        } else if constexpr (detail::Map<T>) {
            BeginObject();
            for (const auto& [key, item] : value)
                Field(detail::KeyText(key), item);
            EndObject();
        } else {
            BeginArray();
            for (const auto& item : value)
                Write(item);
            EndArray();
        }
    }

    template <class T>
    void Field(std::string_view key, const T& value)
    {
        Key(key);
        Write(value);
    }

private:
    template <class T>
    void WriteFields(const T& value)
    {
        detail::ForEachField<T>([&](auto field) { Field(field.name, value.*field.pointer); });
    }

    template <class T>
    void WriteShared(const T* object)
    {
        if (!object)
            return Null();
        if (BeginShared(object, typeid(T)))
            WriteFields(*object);
        EndObject();
    }

    // Opens the object with its id, or with a reference. Returns whether its fields are still to be written.
    bool BeginShared(const void* object, std::type_index type);

    std::map<std::pair<const void*, std::type_index>, int> sharedIds;
};

class Deserializer {
public:
    // Makes null a wrong type for everything but optionals and pointers, as it is in text that Serializer wrote.
    bool refusesNull = false;

    template <class T>
    bool Read(const Json& json, T& value)
    {
        if constexpr (detail::isA<T, std::optional>) {
            value.reset();
            return json.IsNull() || Read(json, value.emplace());
        } else if constexpr (detail::isA<T, std::weak_ptr>) {
            std::shared_ptr<typename T::element_type> object;
            const bool isRead = Read(json, object);
            value = object;
            return isRead;
        } else {
            if (json.IsNull())
                return !refusesNull || detail::isA<T, std::shared_ptr> || Fail("a value");
            return ReadPresent(json, value);
        }
    }

    template <class T>
    bool Field(const Json& object, std::string_view key, T& value)
    {
        const Json json = object[key];
        const bool isLeftOut = refusesNull ? json.IsMissing() : json.IsNull();
        return isLeftOut || Read(json, value) || FailInside(key);
    }

    // Records what was expected, and returns false.
    bool Fail(std::string_view expected);
    // Which value could not be read, and why.
    Status Failure() const;

private:
    template <class T>
    bool ReadPresent(const Json& json, T& value)
    {
        if constexpr (requires { value.ReadFrom(*this, json); })
            return value.ReadFrom(*this, json);
        else if constexpr (requires { ReadPlain(json, value); })
            return ReadPlain(json, value);
        else if constexpr (std::is_integral_v<T>)
            return ReadInteger(json, value);
        else if constexpr (std::is_enum_v<T>)
            return ReadEnum(json, value);
        else if constexpr (detail::isA<T, std::shared_ptr>)
            return ReadShared(json, value);
        else if constexpr (boost::describe::has_describe_members<T>::value)
            return ReadFields(json, value);
        else if constexpr (detail::Map<T>)
            return ReadMap(json, value);
        else
            return ReadList(json, value);
    }

    bool ReadPlain(const Json& json, bool& value);
    bool ReadPlain(const Json& json, int& value);
    bool ReadPlain(const Json& json, int64_t& value);
    bool ReadPlain(const Json& json, float& value);
    bool ReadPlain(const Json& json, double& value);
    bool ReadPlain(const Json& json, std::string& value);
    bool ReadPlain(const Json& json, DateTime& value);
    bool ReadPlain(const Json& json, TimeSpan& value);

    template <class T>
    bool ReadInteger(const Json& json, T& value)
    {
        const auto number = json.AsInteger();
        if (!number || !std::in_range<T>(*number))
            return Fail("a whole number");
        value = static_cast<T>(*number);
        return true;
    }

    template <class T>
    bool ReadEnum(const Json& json, T& value)
    {
        if constexpr (NamedEnum<T>) {
            if (const auto named = ParseEnum<T>(json.AsString().value_or(""))) {
                value = *named;
                return true;
            }
        }
        std::underlying_type_t<T> number{};
        if (!ReadInteger(json, number))
            return false;
        value = static_cast<T>(number);
        return true;
    }

    template <class T>
    bool ReadFields(const Json& json, T& value)
    {
        if (!json.IsObject())
            return Fail("an object");
        bool isRead = true;
        detail::ForEachField<T>([&](auto field) { isRead = isRead && Field(json, field.name, value.*field.pointer); });
        if constexpr (requires { static_cast<bool>(value.AfterLoad()); }) {
            return isRead && (value.AfterLoad() || Fail("values that fit together"));
        } else {
            if constexpr (requires { value.AfterLoad(); }) {
                if (isRead)
                    value.AfterLoad();
            }
            return isRead;
        }
    }

    template <class T>
    bool ReadShared(const Json& json, std::shared_ptr<T>& pointer)
    {
        if (const Json reference = json["$ref"]; !reference.IsMissing()) {
            pointer = std::static_pointer_cast<T>(FindShared(reference, typeid(T)));
            return pointer || Fail("a reference to an earlier object");
        }
        const auto object = std::make_shared<std::remove_const_t<T>>();
        pointer = object;
        return AddShared(json["$id"], typeid(T), object) && ReadFields(json, *object);
    }

    template <class T>
    bool ReadMap(const Json& json, T& map)
    {
        if (!json.IsObject())
            return Fail("an object");
        map.clear();
        for (const auto& [text, item] : json.Members()) {
            const auto key = detail::ParseKey<typename T::key_type>(text);
            if (!(key ? Read(item, map[*key]) : Fail("a known key")))
                return FailInside(text);
        }
        return true;
    }

    template <class T>
    bool ReadList(const Json& json, T& list)
    {
        if (!json.IsArray())
            return Fail("a list");
        constexpr bool grows = requires
        {
            list.clear();
        };
        if constexpr (grows)
            list.clear();
        const auto items = json.Items();
        for (size_t index = 0; index < items.size(); ++index) {
            auto item = typename T::value_type();
            if (!Read(items[index], item))
                return FailInside(std::to_string(index));
            if constexpr (grows)
                list.insert(list.end(), std::move(item));
            else if (index < list.size())
                list[index] = std::move(item);
        }
        return true;
    }

    bool FailInside(std::string_view key);
    bool AddShared(const Json& id, std::type_index type, std::shared_ptr<void> object);
    std::shared_ptr<void> FindShared(const Json& id, std::type_index type) const;

    std::map<std::pair<int64_t, std::type_index>, std::shared_ptr<void>> shared;
    std::string expected;
    std::string place;
};

template <class T>
std::string ToJson(const T& value)
{
    Serializer serializer;
    serializer.Write(value);
    return serializer.Take();
}

// After a failure `value` may be partly read.
template <class T>
Status FromJson(const Json& json, T& value)
{
    if (json.IsNull())
        return Status::Failure("there is no value");
    Deserializer deserializer;
    return deserializer.Read(json, value) ? Status::Ok() : deserializer.Failure();
}

template <class T>
Status FromJson(std::string_view text, T& value)
{
    const auto json = Json::Parse(text);
    return json ? FromJson(*json, value) : Status::Failure("the text is not valid JSON");
}

// The value under a key: {"key": value}.
template <class T>
std::string ToKeyedJson(std::string_view key, const T& value)
{
    Serializer serializer;
    serializer.BeginObject();
    serializer.Field(key, value);
    serializer.EndObject();
    return serializer.Take();
}

template <class T>
Status FromKeyedJson(std::string_view text, std::string_view key, T& value)
{
    const auto json = Json::Parse(text);
    return json ? FromJson((*json)[key], value) : Status::Failure("the text is not valid JSON");
}

} // namespace luminars
