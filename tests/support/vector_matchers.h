/*
 * Lets gMock compare glm vectors by the distance between them, and prints them as "(1, 2, 3)" when
 * an expectation fails.
 */
#pragma once

#include "engine/base/vector.h"

#include <gmock/gmock.h>
#include <ostream>

namespace glm {

// Must stay in namespace glm, where argument-dependent lookup finds it.
template <length_t count, class T, qualifier precision>
void PrintTo(const vec<count, T, precision>& vector, std::ostream* out)
{
    for (length_t i = 0; i < count; ++i)
        *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ")";
}

} // namespace glm

namespace luminars {

MATCHER_P2(IsWithin, distance, expected, "")
{
    return glm::distance(arg, expected) <= distance;
}

template <class Vector>
auto IsNear(Vector expected)
{
    return IsWithin(1e-3f, expected);
}

} // namespace luminars
