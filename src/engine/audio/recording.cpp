/*
 * Keeps a log of when sounds start, change volume, stop and are muted, and renders it to samples
 * on request. The constructor makes itself the current recording before it registers with the
 * mixer, whose reports then arrive through Started and the setters. Each report is stamped in
 * stepped clock time relative to the recording's start. Mix replays the log up to the present
 * without changing it, so it can be called repeatedly while recording goes on.
 */
#include "engine/audio/recording.h"

#include "engine/audio/limiter.h"
#include "engine/audio/mixer.h"
#include "engine/base/clock.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace luminars::audio {
namespace {

// Not owned: the constructor sets it and the destructor clears it, so it is null while nothing
// records.
Recording* current = nullptr;

// Rounds to the nearest frame, which is one left and right pair: 0.02 seconds is frame 882.
int Frame(double seconds)
{
    return static_cast<int>(std::lround(seconds * Sound::sampleRate));
}

} // namespace

// A stop decides the end even for a loop, while a loop that has not been stopped has no known end.
std::optional<double> Recording::Cue::End() const
{
    if (stop)
        return *stop + fadeOutSeconds;
    if (!loop)
        return start + sound->Length();
    return std::nullopt;
}

Recording::Recording() : startTime(Clock::Time())
{
    assert(!current && "One recording at a time");
    current = this;
    // This entry at time 0 gives Mix the state in force before the first change.
    mutes.emplace_back(0, Mixer::IsMuted());
    Mixer::StartRecording(*this);
}

Recording::~Recording()
{
    Mixer::StopRecording();
    current = nullptr;
}

Recording* Recording::Current()
{
    return current;
}

double Recording::Now() const
{
    return Clock::Time() - startTime;
}

double Recording::Seconds() const
{
    return Now();
}

// The returned index stays valid because cues are only appended. A voice older than the recording
// gets a negative start: one begun at 10 seconds, in a recording begun at 12, starts at -2. The
// first volume is stored here so that Mix can rely on the list not being empty.
int Recording::Started(const std::string& name, SoundPtr sound, bool loop, double voiceStart, float volume,
                       float fadeIn, float fadeOut)
{
    cues.push_back({.name = name,
                    .sound = std::move(sound),
                    .loop = loop,
                    .start = voiceStart - startTime,
                    .fadeInSeconds = fadeIn,
                    .fadeOutSeconds = fadeOut,
                    .volumes = {{voiceStart - startTime, volume}}});
    return static_cast<int>(cues.size()) - 1;
}

void Recording::SetVolume(int cue, float volume)
{
    // Stepped time never runs backwards, so the entries stay in the time order in which Mix walks
    // them.
    cues[cue].volumes.emplace_back(Now(), volume);
}

void Recording::SetFadeOut(int cue, float seconds)
{
    cues[cue].fadeOutSeconds = seconds;
}

void Recording::Stopped(int cue)
{
    cues[cue].stop = Now();
}

void Recording::SetMuted(bool muted)
{
    mutes.emplace_back(Now(), muted);
}

std::vector<float> Recording::Mix(const std::function<bool(const Cue&)>& only) const
{
    const int frames = Frame(Now());
    std::vector<float> mix(2 * static_cast<size_t>(frames));
    for (const Cue& cue : cues) {
        if (only && !only(cue))
            continue;
        // If the samples are not made yet, this call makes them or waits for them.
        const std::vector<float>& samples = cue.sound->Samples();
        // Sound makes at least one frame, so the remainder taken for a loop below never divides by
        // zero.
        const int length = static_cast<int>(samples.size() / 2);
        const int first = Frame(cue.start);
        // A cue that was not stopped gets the end of the mix here, which keeps the fade-out below
        // from applying.
        const int stop = cue.stop ? Frame(*cue.stop) : frames;
        const int fadeIn = Frame(cue.fadeInSeconds);
        // At least one frame, since the fade divides by it.
        const int fadeOut = std::max(1, Frame(cue.fadeOutSeconds));
        const int last = std::min(frames, cue.stop ? stop + fadeOut : frames);
        size_t volumeAt = 0;
        // The device glides to a new volume, as it fades out a sound that is stopped.
        constexpr float glide = 1 / (Fades::click * Sound::sampleRate);
        float heard = cue.volumes.front().second;
        // Frames from before the recording are skipped but still counted in `at`: a start of -2
        // seconds enters the sound at frame 88200.
        for (int frame = std::max(0, first); frame < last; ++frame) {
            int at = frame - first;
            if (cue.loop)
                at %= length;
            else if (at >= length)
                break;
            const double time = static_cast<double>(frame) / Sound::sampleRate;
            // Several changes may fall in the same step, so this runs on to the latest one that is
            // due.
            while (volumeAt + 1 < cue.volumes.size() && cue.volumes[volumeAt + 1].first <= time)
                ++volumeAt;
            const float target = cue.volumes[volumeAt].second;
            // Moves by at most one glide step and stops exactly at the target. From 0 to 1 takes
            // 882 frames.
            heard = heard < target ? std::min(target, heard + glide) : std::max(target, heard - glide);
            float gain = heard;
            if (frame - first < fadeIn)
                gain *= static_cast<float>(frame - first) / fadeIn;
            // Multiplied with the fade-in rather than replacing it, so a sound stopped while still
            // coming in fades from the level it had reached. With a fade of 882 frames, the gain
            // is halved 441 frames after the stop.
            if (frame >= stop)
                gain *= 1 - static_cast<float>(frame - stop) / fadeOut;
            mix[2 * frame] += gain * samples[2 * at];
            mix[2 * frame + 1] += gain * samples[2 * at + 1];
        }
    }
    // A filtered mix also ignores muting, so chosen cues can be examined even in a muted session.
    if (only)
        return mix;
    // The device's master volume, and then its limiter.
    for (size_t i = 0; i < mutes.size(); ++i) {
        if (!mutes[i].second)
            continue;
        const int from = std::min(frames, Frame(mutes[i].first));
        // Each entry holds until the next one, and the last until the end of the mix.
        const int to = i + 1 < mutes.size() ? std::min(frames, Frame(mutes[i + 1].first)) : frames;
        std::fill(mix.begin() + 2 * from, mix.begin() + 2 * to, 0.0f);
    }
    Limiter().Apply(mix);
    return mix;
}

} // namespace luminars::audio
