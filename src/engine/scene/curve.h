#pragma once

#include "engine/base/maths.h"
#include "engine/scene/easing.h"

#include <initializer_list>
#include <vector>

namespace luminars {

// A number, vector or colour that changes over time through keyframes, which are given in order. Before the first and
// after the last it holds their values.
template <class T>
class Curve {
public:
    struct Key {
        float time = 0;
        T value{};
        // How it arrives here from the key before.
        Ease ease = Ease::InOutSine;
    };

    Curve(std::initializer_list<Key> keys) : keys(keys) {}

    T operator()(float time) const
    {
        for (size_t index = 1; index < keys.size(); ++index) {
            const Key& from = keys[index - 1];
            const Key& to = keys[index];
            if (time < to.time)
                return from.value + (to.value - from.value) * Eased(to.ease, InverseLerp(from.time, to.time, time));
        }
        return keys.empty() ? T{} : keys.back().value;
    }

private:
    std::vector<Key> keys;
};

} // namespace luminars
