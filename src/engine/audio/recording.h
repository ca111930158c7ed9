#pragma once

#include "engine/audio/sound.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace luminars::audio {

// What a listener would have heard, made afterwards from what played when and how loud, with or without a device. It
// is mixed as the device mixes, limiter included, so that a test can listen to a session of the game.
class Recording {
public:
    // One playing of a sound. Times are seconds from the start of the recording.
    struct Cue {
        std::string name;
        SoundPtr sound;
        bool loop = false;
        double start = 0;
        // When it was stopped, if it was; after that it fades out.
        std::optional<double> stop;
        float fadeInSeconds = 0;
        float fadeOutSeconds = 0;
        // Its volume from each time on.
        std::vector<std::pair<double, float>> volumes;

        // When it is last heard, if that is known yet.
        std::optional<double> End() const;
    };

    // Listens from now on, to what is playing already too. There is one at a time.
    Recording();
    ~Recording();
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

    static Recording* Current();

    double Seconds() const;
    const std::vector<Cue>& Cues() const { return cues; }
    // Left and right in turn, from the start to now. With `only`, just those cues, and without the limiter.
    std::vector<float> Mix(const std::function<bool(const Cue&)>& only = {}) const;

    // For the mixer.
    int Started(const std::string& name, SoundPtr sound, bool loop, double startTime, float volume, float fadeIn,
                float fadeOut);
    void SetVolume(int cue, float volume);
    void SetFadeOut(int cue, float seconds);
    void Stopped(int cue);
    void SetMuted(bool muted);

private:
    double Now() const;

    double startTime;
    std::vector<Cue> cues;
    std::vector<std::pair<double, bool>> mutes;
};

} // namespace luminars::audio
