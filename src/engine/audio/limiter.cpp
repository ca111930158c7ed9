/*
 * Scales both sides of a frame alike, by a decaying peak level kept between blocks.
 */
#include "engine/audio/limiter.h"

#include "engine/audio/sound.h"

#include <algorithm>
#include <cmath>

namespace luminars::audio {

void Limiter::Apply(std::span<float> samples)
{
    static const float kept = std::exp(-1 / (0.1f * Sound::sampleRate));
    for (size_t i = 0; i + 1 < samples.size(); i += 2) {
        loudest = std::max({std::abs(samples[i]), std::abs(samples[i + 1]), loudest * kept});
        if (loudest > ceiling) {
            // With the level at 1.84, both sides are halved, which brings that peak to 0.92.
            samples[i] *= ceiling / loudest;
            samples[i + 1] *= ceiling / loudest;
        }
    }
}

} // namespace luminars::audio
