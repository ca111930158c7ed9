/*
 * Owns at most one Voice, which sounds from its creation and fades out when dropped, and keeps the
 * volume between plays.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/base/maths.h"

namespace luminars::audio {

AudioSource::AudioSource(SoundPtr sound, float volume, bool loop)
    : sound(std::move(sound)), loop(loop), volume(Clamp01(volume))
{
}

AudioSource::~AudioSource() = default;

void AudioSource::Play()
{
    Stop();
    if (sound && IsActiveInHierarchy())
        voice = std::make_unique<Voice>(sound, loop, isMuted ? 0 : volume, fades);
}

void AudioSource::Stop()
{
    voice.reset();
}

void AudioSource::StopAtOnce()
{
    // The fade must be shortened first, since Stop destroys the voice.
    if (voice)
        voice->SetFadeOut(Fades::click);
    Stop();
}

bool AudioSource::IsPlaying() const
{
    return voice && voice->IsPlaying();
}

void AudioSource::SetVolume(float newVolume)
{
    volume = Clamp01(newVolume);
    if (voice)
        voice->SetVolume(isMuted ? 0 : volume);
}

void AudioSource::SetMuted(bool muted)
{
    isMuted = muted;
    // Sends the voice either zero or the volume kept while muted.
    SetVolume(volume);
}

void AudioSource::OnDisable()
{
    // A voice that does not loop may play out, if its fades say so.
    Voice::LetGo(std::move(voice));
}

void AudioSource::OnEnable()
{
    if (playsOnEnable)
        Play();
}

} // namespace luminars::audio
