#pragma once

#include <span>

namespace luminars::audio {

// Turns the whole mix down the moment a peak would pass the ceiling, and back up over a tenth of a second, so that
// loud moments together never clip and nothing quieter is touched.
class Limiter {
public:
    static constexpr float ceiling = 0.92f;

    // Left and right in turn, one block after another.
    void Apply(std::span<float> samples);

private:
    float loudest = 0;
};

} // namespace luminars::audio
