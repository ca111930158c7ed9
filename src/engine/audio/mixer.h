#pragma once

#include "engine/audio/sound.h"
#include "engine/base/event.h"

#include <string>
#include <vector>

namespace luminars::audio {

// The loudspeakers. Until they are opened, or if there are none, everything plays just the same but in silence.
class Mixer {
public:
    // Returns whether there is a device.
    static bool Open();
    static void Close();
    static bool IsOpen();

    // Silences everything without stopping it.
    static void SetMuted(bool muted);
    static bool IsMuted();

    // Makes a sound's samples in the background, if they will be needed, so that they are ready when it is played.
    static void Prepare(SoundPtr sound);

    // The names of the sounds that a listener would hear now.
    static std::vector<std::string> Audible();
    static inline Event<const Sound&> OnPlay;
};

// One playing of a sound, which stops when this is destroyed. When it ends is counted in steps, not by the device.
// A long sound that is not ready starts late rather than hold up a frame.
class Voice {
public:
    Voice(SoundPtr sound, bool loop, float volume);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void SetVolume(float newVolume);
    bool IsPlaying() const;

private:
    friend class Mixer;
    struct Channel;

    void StartChannel();

    SoundPtr sound;
    bool loop;
    float volume;
    double startTime;
    std::unique_ptr<Channel> channel;
    Scope scope;
};

} // namespace luminars::audio
