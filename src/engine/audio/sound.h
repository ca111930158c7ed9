#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace luminars::audio {

class Sound;
using SoundPtr = std::shared_ptr<const Sound>;

// A synthesised sound. Its samples are made when it is first heard, so a silent game never pays for them.
class Sound {
public:
    static constexpr int sampleRate = 44100;

    // `synthesise` is handed silence of the right length, and writes samples from -1 to 1. It may run on another
    // thread, so it must touch nothing of the game's.
    using Synthesiser = std::function<void(std::span<float> samples)>;
    using StereoSynthesiser = std::function<void(std::span<float> left, std::span<float> right)>;

    static SoundPtr Mono(std::string name, float seconds, Synthesiser synthesise);
    static SoundPtr Stereo(std::string name, float seconds, StereoSynthesiser synthesise);

    Sound(std::string name, float seconds, StereoSynthesiser synthesise);

    const std::string& Name() const { return name; }
    float Length() const { return length; }
    // Left and right in turn.
    const std::vector<float>& Samples() const;
    // Whether Samples would return at once.
    bool IsReady() const { return isReady; }

private:
    void Synthesise() const;

    std::string name;
    float length;
    StereoSynthesiser synthesise;
    mutable std::vector<float> samples;
    mutable std::once_flag once;
    mutable std::atomic<bool> isReady = false;
};

} // namespace luminars::audio
