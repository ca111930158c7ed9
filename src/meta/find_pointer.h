#pragma once

namespace luminars {

// The first pointer of the list whose object passes the test, or null.
template <class List, class Test>
typename List::value_type FindPointer(const List& pointers, Test test)
{
    for (const auto& pointer : pointers) {
        if (test(*pointer))
            return pointer;
    }
    return nullptr;
}

} // namespace luminars
