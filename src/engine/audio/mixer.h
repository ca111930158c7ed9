#pragma once

#include "engine/audio/sound.h"
#include "engine/base/event.h"

#include <string>
#include <vector>

namespace luminars::audio {

class Recording;

// How a sound comes in when it starts, and goes when it is stopped, in seconds. Even a sound that is cut off fades
// out a little, since stopping dead would click.
struct Fades {
    static constexpr float click = 0.02f;

    float in = 0;
    float out = click;
    // When it is let go of, rather than stopped, a sound that is not a loop is heard to its end.
    bool playsOut = false;
};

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

private:
    friend class Recording;
    static void StartRecording(Recording& recording);
    static void StopRecording();
};

// One playing of a sound, which stops when this is destroyed. When it ends is counted in steps, not by the device.
// A long sound that is not ready starts late rather than hold up a frame, and ends as much later.
class Voice {
public:
    Voice(SoundPtr sound, bool loop, float volume, Fades fades = {});
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void SetVolume(float newVolume);
    bool IsPlaying() const;
    // For a stop that must be heard at once, whatever its fades said.
    void SetFadeOut(float seconds);

    // Ends it as its fades say, when nobody holds it any longer: a loop fades out, and a sound that plays out is
    // heard to its end.
    static void LetGo(std::unique_ptr<Voice> voice);

private:
    friend class Mixer;
    struct Channel;

    void StartChannel();

    SoundPtr sound;
    bool loop;
    float volume = 0;
    Fades fades;
    double startTime;
    // Its place in the recording, if there is one.
    int cue = -1;
    std::unique_ptr<Channel> channel;
    Scope scope;
};

} // namespace luminars::audio
