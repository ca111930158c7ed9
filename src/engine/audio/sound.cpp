/*
 * Holds a synthesis callback and turns its output into interleaved stereo samples when they are
 * first asked for; mono sounds go the same way, with the left channel copied to the right.
 */
#include "engine/audio/sound.h"

#include "engine/base/maths.h"

#include <algorithm>

namespace luminars::audio {

SoundPtr Sound::Mono(std::string name, float seconds, Synthesiser synthesise)
{
    return Stereo(std::move(name), seconds,
                  [synthesise = std::move(synthesise)](std::span<float> left, std::span<float> right) {
                      synthesise(left);
                      std::ranges::copy(left, right.begin());
                  });
}

SoundPtr Sound::Stereo(std::string name, float seconds, StereoSynthesiser synthesise)
{
    return std::make_shared<Sound>(std::move(name), seconds, std::move(synthesise));
}

Sound::Sound(std::string name, float seconds, StereoSynthesiser synthesise)
    : name(std::move(name)), length(seconds), synthesise(std::move(synthesise))
{
}

const std::vector<float>& Sound::Samples() const
{
    // Threads that arrive during synthesis wait here. Afterwards the samples no longer change, so
    // they can be read without a lock.
    std::call_once(once, [this] { Synthesise(); });
    return samples;
}

void Sound::Synthesise() const
{
    // Even a length of zero yields one frame.
    const int count = std::max(1, RoundToInt(length * sampleRate));
    std::vector<float> left(count);
    std::vector<float> right(count);
    synthesise(left, right);
    samples.reserve(2 * left.size());
    for (int i = 0; i < count; ++i)
        samples.insert(samples.end(), {left[i], right[i]});
    // Set last, so that whoever sees true finds the samples complete.
    isReady = true;
}

} // namespace luminars::audio
