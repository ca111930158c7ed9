/*
 * Moves one clip's time forward each step and hands it to the clip's pose function. Play chooses
 * the clip and poses its beginning; Update then advances, loops or ends it. Both pose through
 * Sample, which holds the time to the clip's length.
 */
#include "engine/scene/animation.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"

#include <cmath>

namespace luminars {

Animation& Animation::Add(Clip clip)
{
    // A deque leaves its elements in place when it grows at the end, so `current` stays valid.
    clips.push_back(std::move(clip));
    return *this;
}

const Animation::Clip* Animation::Find(std::string_view name) const
{
    for (const Clip& clip : clips) {
        if (name.empty() || clip.name == name)
            return &clip;
    }
    return nullptr;
}

float Animation::Length(std::string_view name) const
{
    const Clip* clip = Find(name);
    return clip ? clip->length : 0;
}

void Animation::Play(std::string_view name)
{
    const Clip* clip = Find(name);
    if (!clip)
        return Log::Error("There is no animation clip \"{}\"", name);
    current = clip;
    time = 0;
    isPlaying = true;
    Sample();
}

void Animation::Stop()
{
    isPlaying = false;
}

void Animation::Sample()
{
    Sample(current ? std::string_view(current->name) : "", time);
}

void Animation::Sample(std::string_view name, float seconds)
{
    const Clip* clip = Find(name);
    if (clip && clip->pose)
        clip->pose(std::min(seconds, clip->length));
}

void Animation::OnEnable()
{
    if (playsOnEnable && !isPlaying && !clips.empty())
        Play();
}

void Animation::Update()
{
    if (!isPlaying)
        return;
    const Clip& clip = *current;
    time += Clock::step * speed;
    // The remainder is kept: at length 2, a time of 2.01 becomes 0.01.
    if (clip.isLooping && clip.length > 0)
        time = std::fmod(time, clip.length);
    const bool isFinished = !clip.isLooping && time >= clip.length;
    // Cleared before the event, so a handler may call Play and that clip keeps running.
    isPlaying = !isFinished;
    Sample();
    if (isFinished)
        OnFinished.Raise(clip.name);
}

} // namespace luminars
