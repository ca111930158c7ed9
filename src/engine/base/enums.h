#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// Gives an enumeration's values their names (at most 52). Write NAMED_ENUM after one that stands in a namespace, and
// NESTED_ENUM after one inside a class:
//     enum class Hand { Left, Right };
//     NAMED_ENUM(Hand, Left, Right)
#define NAMED_ENUM(Enum, ...) BOOST_DESCRIBE_ENUM(Enum, __VA_ARGS__)
#define NESTED_ENUM(Enum, ...) BOOST_DESCRIBE_NESTED_ENUM(Enum, __VA_ARGS__)

namespace luminars {

template <class Enum>
concept NamedEnum = boost::describe::has_describe_enumerators<Enum>::value;

template <class Enum>
struct Enumerator {
    Enum value;
    const char* name;
};

// In the order they were listed.
template <NamedEnum Enum>
std::span<const Enumerator<Enum>> Enumerators()
{
    return []<template <class...> class List, class... Described>(List<Described...>) {
        static constexpr Enumerator<Enum> all[] = {{Described::value, Described::name}...};
        return std::span<const Enumerator<Enum>>(all);
    }(boost::describe::describe_enumerators<Enum>());
}

template <NamedEnum Enum>
std::vector<Enum> EnumValues()
{
    std::vector<Enum> values;
    for (const auto& enumerator : Enumerators<Enum>())
        values.push_back(enumerator.value);
    return values;
}

// Empty for a number that is no enumerator.
template <NamedEnum Enum>
std::string_view EnumName(Enum value)
{
    for (const auto& enumerator : Enumerators<Enum>()) {
        if (enumerator.value == value)
            return enumerator.name;
    }
    return {};
}

// The name must match exactly.
template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name)
{
    for (const auto& enumerator : Enumerators<Enum>()) {
        if (enumerator.name == name)
            return enumerator.value;
    }
    return std::nullopt;
}

} // namespace luminars
