#pragma once

#include <cmath>
#include <iterator>
#include <numbers>

namespace luminars {

inline constexpr float pi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees)
{
    return degrees * (pi / 180);
}
constexpr float Degrees(float radians)
{
    return radians * (180 / pi);
}

// Unlike std::clamp it accepts bounds in the wrong order; `min` is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max)
{
    return value < min ? min : value > max ? max : value;
}

constexpr float Clamp01(float value)
{
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

// For numbers, vectors and colours. `t` is held between 0 and 1.
template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t) requires(!std::is_integral_v<T>)
{
    return from + (to - from) * Clamp01(t);
}

// How far `value` lies from `from` to `to`, between 0 and 1. Equal bounds give 0.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float MoveTowards(float current, float target, float maxChange)
{
    return current + Clamp(target - current, -maxChange, maxChange);
}

// Truncates. A value out of range gives the nearest int, and not-a-number gives 0.
constexpr int ToInt(double value)
{
    return value != value ? 0 : static_cast<int>(Clamp(value, -2147483648.0, 2147483647.0));
}

// A sum out of range gives the nearest int.
constexpr int SaturatingAdd(int a, int b)
{
    return ToInt(static_cast<double>(a) + b);
}

// Halves go to the even neighbour.
inline int RoundToInt(double value)
{
    return ToInt(std::nearbyint(value));
}
inline int FloorToInt(double value)
{
    return ToInt(std::floor(value));
}
inline int CeilToInt(double value)
{
    return ToInt(std::ceil(value));
}

// The size of a list as the int that game arithmetic uses.
template <class List>
constexpr int Count(const List& list)
{
    return static_cast<int>(std::size(list));
}

template <class List>
constexpr bool HasIndex(const List& list, int index)
{
    return index >= 0 && index < Count(list);
}

template <class List, class Value>
constexpr bool Contains(const List& list, const Value& value)
{
    for (const auto& item : list) {
        if (item == value)
            return true;
    }
    return false;
}

// `value` may be an item of the list itself.
template <class List, class Value>
void RemoveFirst(List& list, const Value& value)
{
    for (auto item = list.begin(); item != list.end(); ++item) {
        if (*item == value) {
            list.erase(item);
            return;
        }
    }
}

} // namespace luminars
