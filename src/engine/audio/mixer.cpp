#include "engine/audio/mixer.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/maths.h"
#include "engine/base/reset.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <condition_variable>
#include <deque>
#include <fcntl.h>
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

// Never destroyed, since a static object may still own a voice at exit.
std::vector<Voice*>& Voices()
{
    static auto& voices = *new std::vector<Voice*>;
    return voices;
}

const ResetHook resetHook{[] { Mixer::SetMuted(false); }};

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

// Makes the samples of one sound after another, on a thread of its own.
class Workshop {
public:
    void Add(SoundPtr sound, bool isUrgent)
    {
        const std::scoped_lock lock(mutex);
        waiting.insert(isUrgent ? waiting.begin() : waiting.end(), std::move(sound));
        hasWork.notify_one();
    }

private:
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
    std::jthread worker{[this](std::stop_token stop) {
        while (const SoundPtr sound = Next(stop))
            sound->Samples();
    }};
};

// There while the device is open.
std::unique_ptr<Workshop> workshop;

// Bends the peaks of the mix over instead of letting them clip.
void Limit(void*, Uint8* stream, int bytes)
{
    constexpr float knee = 0.7f;
    for (float& sample : std::span(reinterpret_cast<float*>(stream), bytes / sizeof(float))) {
        if (const float excess = std::abs(sample) - knee; excess > 0)
            sample = std::copysign(knee + (1 - knee) * std::tanh(excess / (1 - knee)), sample);
    }
}

} // namespace

// A voice's share of the device. The volume is the chunk's, because the channel is handed on once the sound ends.
struct Voice::Channel {
    explicit Channel(const std::vector<float>& samples)
        : chunk(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<float*>(samples.data())),
                                  samples.size() * sizeof(float)))
    {
    }
    // This also stops it.
    ~Channel() { Mix_FreeChunk(chunk); }

    Mix_Chunk* chunk;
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
    if (!isOpen)
        return;
    for (Voice* voice : Voices()) {
        voice->channel.reset();
        voice->scope.Clear();
    }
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
        workshop->Add(std::move(sound), false);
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

Voice::Voice(SoundPtr sound, bool loop, float volume) : sound(std::move(sound)), loop(loop), startTime(Clock::Time())
{
    Voices().push_back(this);
    SetVolume(volume);
    if (isOpen && (this->sound->IsReady() || this->sound->Length() < longSoundSeconds)) {
        StartChannel();
    } else if (isOpen) {
        workshop->Add(this->sound, true);
        scope.EveryStep([this] {
            if (IsPlaying() && this->sound->IsReady())
                StartChannel();
            return IsPlaying() && !channel;
        });
    }
    Mixer::OnPlay.Raise(*this->sound);
}

void Voice::StartChannel()
{
    channel = std::make_unique<Channel>(sound->Samples());
    SetVolume(volume);
    Mix_PlayChannel(-1, channel->chunk, loop ? -1 : 0);
}

Voice::~Voice()
{
    std::erase(Voices(), this);
}

void Voice::SetVolume(float newVolume)
{
    volume = Clamp01(newVolume);
    if (channel)
        Mix_VolumeChunk(channel->chunk, RoundToInt(volume * MIX_MAX_VOLUME));
}

bool Voice::IsPlaying() const
{
    return loop || Clock::Time() - startTime < sound->Length();
}

} // namespace luminars::audio
