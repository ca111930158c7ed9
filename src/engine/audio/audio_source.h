#pragma once

#include "engine/audio/mixer.h"
#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace luminars::audio {

// Plays one sound for a node, and stops when it is disabled or destroyed.
class AudioSource : public Component {
public:
    explicit AudioSource(SoundPtr sound = {}, float volume = 1, bool loop = false);
    ~AudioSource() override;

    // From the start, even if it is playing. A source that is not active stays silent.
    void Play();
    // As its fades say.
    void Stop();
    // Muting, say: it still does not click.
    void StopAtOnce();
    bool IsPlaying() const;

    // From 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float newVolume);
    // A muted source goes on playing unheard.
    bool IsMuted() const { return isMuted; }
    void SetMuted(bool muted);

    // These take effect with the next Play.
    SoundPtr sound;
    bool loop;
    bool playsOnEnable = false;
    // They also hold when it is disabled or its node goes, since a voice fades out by itself.
    Fades fades;

private:
    void OnEnable() override;
    void OnDisable() override;

    float volume;
    bool isMuted = false;
    std::unique_ptr<Voice> voice;
};

} // namespace luminars::audio
