/*
 * Holds the parts of JSON writing and reading that need no template: ids for shared objects, plain
 * values and error reports. Readers return true or record a failure through Fail, whose false
 * result passes up through the callers. On the way up each level adds its key, so Failure can name
 * the place.
 */
#include "engine/base/serialize.h"

#include "engine/base/maths.h"

#include <fmt/core.h>

namespace luminars {

namespace {

template <class From, class To>
bool Assign(const std::optional<From>& from, To& to)
{
    if (from)
        to = *from;
    return from.has_value();
}

} // namespace

bool Serializer::BeginShared(const void* object, std::type_index type)
{
    // Ids count up from 1: the first object gets $id 1, and meeting it again writes $ref 1. The
    // type is part of the key because an object and its first member can share an address.
    const auto [entry, isNew] = sharedIds.try_emplace({object, type}, Count(sharedIds) + 1);
    BeginObject();
    Field(isNew ? "$id" : "$ref", entry->second);
    return isNew;
}

bool Deserializer::Fail(std::string_view what)
{
    expected = what;
    place.clear();
    return false;
}

bool Deserializer::FailInside(std::string_view key)
{
    // The path grows from the inside out: "2" and then "items" give "items.2".
    place = place.empty() ? std::string(key) : fmt::format("{}.{}", key, place);
    return false;
}

Status Deserializer::Failure() const
{
    return Status::Failure(place.empty() ? fmt::format("expected {}", expected)
                                         : fmt::format("expected {} at {}", expected, place));
}

bool Deserializer::ReadPlain(const Json& json, bool& value)
{
    return Assign(json.AsBool(), value) || Fail("true or false");
}

bool Deserializer::ReadPlain(const Json& json, int& value)
{
    return ReadInteger(json, value);
}

bool Deserializer::ReadPlain(const Json& json, int64_t& value)
{
    return ReadInteger(json, value);
}

bool Deserializer::ReadPlain(const Json& json, float& value)
{
    double number = 0;
    if (!ReadPlain(json, number))
        return false;
    constexpr double limit = std::numeric_limits<float>::max();
    // A number such as 1e300 becomes the largest float; converting it unclamped would be undefined
    // behaviour.
    value = static_cast<float>(Clamp(number, -limit, limit));
    return true;
}

bool Deserializer::ReadPlain(const Json& json, double& value)
{
    return Assign(json.AsNumber(), value) || Fail("a number");
}

bool Deserializer::ReadPlain(const Json& json, std::string& value)
{
    return Assign(json.AsString(), value) || Fail("a text");
}

bool Deserializer::ReadPlain(const Json& json, DateTime& value)
{
    const auto ticks = json.AsInteger();
    // A whole number outside this range is not taken as ticks and goes on to the date text below.
    if (ticks && *ticks >= 0 && *ticks <= DateTime::Max().ticks)
        return Assign(ticks, value.ticks);
    return Assign(DateTime::ParseIso(json.AsString().value_or("")), value) || Fail("a date");
}

bool Deserializer::ReadPlain(const Json& json, TimeSpan& value)
{
    return ReadInteger(json, value.ticks);
}

bool Deserializer::AddShared(const Json& id, std::type_index type, std::shared_ptr<void> object)
{
    // An object without an id is accepted, but nothing can refer to it.
    if (id.IsNull())
        return true;
    const auto number = id.AsInteger();
    // A repeated id fails, as try_emplace does not insert it. ReadShared calls this before reading
    // the fields, so they can refer back to their own object.
    return (number && shared.try_emplace({*number, type}, std::move(object)).second) || Fail("an id of its own");
}

std::shared_ptr<void> Deserializer::FindShared(const Json& id, std::type_index type) const
{
    const auto number = id.AsInteger();
    const auto found = number ? shared.find({*number, type}) : shared.end();
    return found == shared.end() ? nullptr : found->second;
}

} // namespace luminars
