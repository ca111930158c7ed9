#include "engine/audio/mixer.h"

#include "engine/audio/limiter.h"
#include "engine/audio/recording.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/maths.h"
#include "engine/base/reset.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <fcntl.h>
#include <list>
#include <thread>
#include <unistd.h>

namespace luminars::audio {
namespace {

constexpr int channelCount = 32;
// About 12 ms, so that the crack of the bat comes with the picture.
constexpr int bufferFrames = 512;
// Anything shorter is made in a moment.
constexpr float longSoundSeconds = 0.6f;

bool isOpen = false;
bool isMuted = false;
Recording* recording = nullptr;

// Never destroyed, since a static object may still own a voice at exit.
std::vector<Voice*>& Voices()
{
    static auto& voices = *new std::vector<Voice*>;
    return voices;
}

// Those let go of that play on to their end.
std::vector<std::unique_ptr<Voice>>& PlayingOut()
{
    static auto& voices = *new std::vector<std::unique_ptr<Voice>>;
    return voices;
}

void ForgetPlayedOut()
{
    std::erase_if(PlayingOut(), [](const auto& voice) { return !voice->IsPlaying(); });
}

const ResetHook resetHook{[] {
    Mixer::SetMuted(false);
    PlayingOut().clear();
}};

// The system's sound libraries complain on the terminal about every device they do not find.
class QuietTerminal {
public:
    QuietTerminal() : terminal(dup(STDERR_FILENO))
    {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietTerminal()
    {
        dup2(terminal, STDERR_FILENO);
        close(terminal);
    }

private:
    int terminal;
};

// Makes the samples of one sound after another, on a thread of its own. A sound that is already being played is
// made at once on another thread, since the one being made may take much longer, as the music does at start-up.
class Workshop {
public:
    void Add(SoundPtr sound)
    {
        const std::scoped_lock lock(mutex);
        waiting.push_back(std::move(sound));
        hasWork.notify_one();
    }

    void AddUrgent(SoundPtr sound)
    {
        const std::scoped_lock lock(mutex);
        std::erase_if(urgent, [](const Errand& errand) { return errand.isDone.load(); });
        auto& errand = urgent.emplace_back();
        errand.thread = std::jthread([sound = std::move(sound), &isDone = errand.isDone] {
            sound->Samples();
            isDone = true;
        });
    }

private:
    struct Errand {
        std::atomic<bool> isDone = false;
        std::jthread thread;
    };

    SoundPtr Next(std::stop_token stop)
    {
        std::unique_lock lock(mutex);
        hasWork.wait(lock, stop, [this] { return !waiting.empty(); });
        if (stop.stop_requested())
            return nullptr;
        SoundPtr sound = std::move(waiting.front());
        waiting.pop_front();
        return sound;
    }

    std::mutex mutex;
    std::condition_variable_any hasWork;
    std::deque<SoundPtr> waiting;
    // A list, so that each keeps its place while its thread runs.
    std::list<Errand> urgent;
    std::jthread worker{[this](std::stop_token stop) {
        while (const SoundPtr sound = Next(stop))
            sound->Samples();
    }};
};

// There while the device is open.
std::unique_ptr<Workshop> workshop;

// It runs on the device's thread only.
void Limit(void*, Uint8* stream, int bytes)
{
    static Limiter limiter;
    limiter.Apply({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

// A sound handed to the device. Its volume is kept here rather than by the device, which would jump to a new one and
// click, because the channel is handed on once the sound ends.
struct Playback {
    Playback(SoundPtr sound, float fadeOutSeconds, float volume)
        : sound(std::move(sound)), fadeOutFrames(std::max(1, RoundToInt(fadeOutSeconds * Sound::sampleRate))),
          chunk(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<float*>(this->sound->Samples().data())),
                                  this->sound->Samples().size() * sizeof(float))),
          volume(volume), heardVolume(volume)
    {
    }
    // This also stops it.
    ~Playback() { Mix_FreeChunk(chunk); }

    bool IsPlaying() const { return channel >= 0 && Mix_Playing(channel) && Mix_GetChunk(channel) == chunk; }

    SoundPtr sound;
    int fadeOutFrames;
    Mix_Chunk* chunk;
    int channel = -1;
    std::atomic<float> volume;
    // Where the device has got to on its way to `volume`, on its thread only.
    float heardVolume;
    // Counted down on the device's thread once it fades out.
    std::atomic<int> framesToSilence = fadeOutFrames;
    // Set when the device lets go of the fade, after which nothing on its thread looks at this again.
    std::atomic<bool> isFadeOver = false;
};

// Those that fade out, until the device lets go of them. Never destroyed, like the voices.
std::vector<std::unique_ptr<Playback>>& Fading()
{
    static auto& fading = *new std::vector<std::unique_ptr<Playback>>;
    return fading;
}

void FadeOutFrames(int channel, void* stream, int bytes, void* data)
{
    Playback& playback = *static_cast<Playback*>(data);
    // The sound may have ended, and the channel gone on to another, just before the fade was set on it.
    if (Mix_GetChunk(channel) != playback.chunk)
        return;
    int left = playback.framesToSilence;
    const std::span samples(static_cast<float*>(stream), bytes / sizeof(float));
    for (size_t i = 0; i + 1 < samples.size(); i += 2, left = std::max(0, left - 1)) {
        samples[i] *= static_cast<float>(left) / playback.fadeOutFrames;
        samples[i + 1] *= static_cast<float>(left) / playback.fadeOutFrames;
    }
    playback.framesToSilence = left;
}

// A new volume is reached over a click's fade.
void GlideVolume(int channel, void* stream, int bytes, void* data)
{
    Playback& playback = *static_cast<Playback*>(data);
    if (Mix_GetChunk(channel) != playback.chunk)
        return;
    constexpr float step = 1 / (Fades::click * Sound::sampleRate);
    const float target = playback.volume;
    float heard = playback.heardVolume;
    const std::span samples(static_cast<float*>(stream), bytes / sizeof(float));
    for (size_t i = 0; i + 1 < samples.size(); i += 2) {
        heard = heard < target ? std::min(target, heard + step) : std::max(target, heard - step);
        samples[i] *= heard;
        samples[i + 1] *= heard;
    }
    playback.heardVolume = heard;
}

// The device calls this when the channel ends or is halted, whatever it plays by then.
void EndFade(int, void* data)
{
    static_cast<Playback*>(data)->isFadeOver = true;
}

// Halting a channel takes the fade off it at once.
void ForgetSilent()
{
    for (const auto& playback : Fading()) {
        if (playback->framesToSilence == 0 && !playback->isFadeOver && playback->IsPlaying())
            Mix_HaltChannel(playback->channel);
    }
    std::erase_if(Fading(), [](const auto& playback) { return playback->isFadeOver.load(); });
}

// A sound that stopped dead in the middle would click.
void FadeOut(std::unique_ptr<Playback> playback)
{
    ForgetSilent();
    if (playback->IsPlaying() && Mix_RegisterEffect(playback->channel, FadeOutFrames, EndFade, playback.get()))
        Fading().push_back(std::move(playback));
}

} // namespace

struct Voice::Channel {
    Channel(SoundPtr sound, float fadeOutSeconds, float volume)
        : playback(std::make_unique<Playback>(std::move(sound), fadeOutSeconds, volume))
    {
    }
    ~Channel() { FadeOut(std::move(playback)); }

    std::unique_ptr<Playback> playback;
};

bool Mixer::Open()
{
    if (isOpen)
        return true;
    {
        const QuietTerminal quiet;
        isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 Mix_OpenAudioDevice(Sound::sampleRate, AUDIO_F32SYS, 2, bufferFrames, nullptr, 0) == 0;
    }
    if (!isOpen) {
        Log::Info("No audio device, so the game is silent: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    workshop = std::make_unique<Workshop>();
    Mix_AllocateChannels(channelCount);
    Mix_SetPostMix(Limit, nullptr);
    SetMuted(isMuted);
    return true;
}

void Mixer::Close()
{
    PlayingOut().clear();
    if (!isOpen)
        return;
    for (Voice* voice : Voices()) {
        voice->channel.reset();
        voice->scope.Clear();
    }
    Mix_HaltChannel(-1);
    Fading().clear();
    workshop.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    isOpen = false;
}

bool Mixer::IsOpen()
{
    return isOpen;
}

void Mixer::SetMuted(bool muted)
{
    if (recording && muted != isMuted)
        recording->SetMuted(muted);
    isMuted = muted;
    if (isOpen)
        Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
}

bool Mixer::IsMuted()
{
    return isMuted;
}

void Mixer::Prepare(SoundPtr sound)
{
    if (isOpen && !sound->IsReady())
        workshop->Add(std::move(sound));
}

void Mixer::StartRecording(Recording& newRecording)
{
    recording = &newRecording;
    for (Voice* voice : Voices()) {
        voice->cue = recording->Started(voice->sound->Name(), voice->sound, voice->loop, voice->startTime,
                                        voice->volume, voice->fades.in, voice->fades.out);
    }
}

void Mixer::StopRecording()
{
    recording = nullptr;
    for (Voice* voice : Voices())
        voice->cue = -1;
}

std::vector<std::string> Mixer::Audible()
{
    std::vector<std::string> names;
    for (const Voice* voice : Voices()) {
        if (!isMuted && voice->IsPlaying() && voice->volume > 0)
            names.push_back(voice->sound->Name());
    }
    return names;
}

Voice::Voice(SoundPtr sound, bool loop, float volume, Fades fades)
    : sound(std::move(sound)), loop(loop), fades(fades), startTime(Clock::Time())
{
    ForgetPlayedOut();
    Voices().push_back(this);
    if (isOpen)
        ForgetSilent();
    SetVolume(volume);
    if (recording)
        cue = recording->Started(this->sound->Name(), this->sound, loop, startTime, this->volume, fades.in, fades.out);
    if (isOpen && (this->sound->IsReady() || this->sound->Length() < longSoundSeconds)) {
        StartChannel();
    } else if (isOpen) {
        workshop->AddUrgent(this->sound);
        scope.EveryStep([this] {
            if (IsPlaying() && this->sound->IsReady()) {
                // It ends as late as it starts, or another sound coming would cut off its end.
                startTime = Clock::Time();
                StartChannel();
            }
            return IsPlaying() && !channel;
        });
    }
    Mixer::OnPlay.Raise(*this->sound);
}

void Voice::StartChannel()
{
    channel = std::make_unique<Channel>(sound, fades.out, volume);
    Playback& playback = *channel->playback;
    // A sound that starts late, once it is made, still comes in as it should.
    const int fadeInMs = RoundToInt(1000 * fades.in);
    // The volume is on a free channel before the sound is, so that not even its first samples are heard louder.
    // Only this thread starts a channel, so it is still free when the sound comes.
    int free = 0;
    while (free < channelCount && Mix_Playing(free))
        ++free;
    if (free == channelCount || !Mix_RegisterEffect(free, GlideVolume, nullptr, &playback))
        return;
    playback.channel = fadeInMs > 0 ? Mix_FadeInChannel(free, playback.chunk, loop ? -1 : 0, fadeInMs)
                                    : Mix_PlayChannel(free, playback.chunk, loop ? -1 : 0);
    if (playback.channel < 0)
        Mix_UnregisterEffect(free, GlideVolume);
}

Voice::~Voice()
{
    if (recording && cue >= 0 && IsPlaying())
        recording->Stopped(cue);
    std::erase(Voices(), this);
}

void Voice::LetGo(std::unique_ptr<Voice> voice)
{
    ForgetPlayedOut();
    if (voice && voice->fades.playsOut && !voice->loop && voice->IsPlaying())
        PlayingOut().push_back(std::move(voice));
}

void Voice::SetFadeOut(float seconds)
{
    fades.out = seconds;
    if (recording && cue >= 0)
        recording->SetFadeOut(cue, seconds);
    if (channel) {
        channel->playback->fadeOutFrames = std::max(1, RoundToInt(seconds * Sound::sampleRate));
        channel->playback->framesToSilence = channel->playback->fadeOutFrames;
    }
}

void Voice::SetVolume(float newVolume)
{
    const float before = volume;
    volume = Clamp01(newVolume);
    if (recording && cue >= 0 && volume != before)
        recording->SetVolume(cue, volume);
    if (channel)
        channel->playback->volume = volume;
}

bool Voice::IsPlaying() const
{
    return loop || Clock::Time() - startTime < sound->Length();
}

} // namespace luminars::audio
