/*
 * Builds keyframed clips, samples them into poses and files them by name. Sample brings the time
 * into the clip, has SampleKeys run a Curve through the four keys around it for each bone, and
 * then applies the adjustments in the order they were added. Keys go in before Loop, which may
 * drop the last one and fixes the length. In a ClipSet, Resolve turns an alias into a clip's name,
 * and Find looks that up.
 */
#include "engine/gfx/clip.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace luminars::gfx {
namespace {

// The curve between the middle two of four keys. Its slope at a key is the harmonic mean of the slopes on either side,
// or level where they disagree, which is what keeps it from overshooting.
class Curve {
public:
    Curve(const std::array<float, 4>& times, float time)
    {
        const float span = times[2] - times[1];
        const float t = InverseLerp(times[1], times[2], time);
        // Restates the change over a neighbouring interval in terms of the middle one: keys at 0,
        // 0.1 and 0.3 give a span of 0.2 and a scale of 2. Where an end key is repeated the scale
        // is 0, so the slope there is level.
        beforeScale = times[1] > times[0] ? span / (times[1] - times[0]) : 0;
        afterScale = times[3] > times[2] ? span / (times[3] - times[2]) : 0;
        rise = t * t * (3 - 2 * t);
        // Both slope weights vanish at t = 0 and t = 1, so the curve passes exactly through its
        // keys.
        leaving = t * (1 - t) * (1 - t);
        arriving = t * t * (t - 1);
    }

    template <class Vector>
    Vector Through(const Vector& before, const Vector& from, const Vector& to, const Vector& after) const
    {
        Vector result = from;
        for (int i = 0; i < Vector::length(); ++i) {
            const float change = to[i] - from[i];
            result[i] += change * rise + Slope((from[i] - before[i]) * beforeScale, change) * leaving +
                         Slope(change, (after[i] - to[i]) * afterScale) * arriving;
        }
        return result;
    }

private:
    // Slopes 1 and 3 give 1.5; 2 and -1 give 0. The test also avoids dividing by zero.
    static float Slope(float a, float b) { return a * b > 0 ? 2 * a * b / (a + b) : 0; }

    float beforeScale, afterScale, rise, leaving, arriving;
};

// Of the two quaternions for a rotation, the one nearer to `other`.
Quat Nearest(Quat rotation, Quat other)
{
    // Negating a quaternion leaves its rotation unchanged, but interpolating towards the farther
    // one would turn the long way round.
    return glm::dot(rotation, other) < 0 ? -rotation : rotation;
}

} // namespace

Clip& Clip::Key(float time, const Pose& pose)
{
    // SampleKeys searches by time, so the keys must be sorted, and equal times would leave an
    // interval without length.
    assert(keys.empty() || time > keys.back().time);
    keys.push_back({time, pose});
    length = std::max(length, time);
    return *this;
}

Clip& Clip::Loop(float loopLength)
{
    // A last key at the very end only repeats the first.
    if (keys.size() > 1 && keys.back().time >= keys.front().time + loopLength)
        keys.pop_back();
    // Loop(0.6) on keys at 0, 0.3 and 0.6 keeps the first two.
    length = loopLength;
    isLooping = loopLength > 0;
    return *this;
}

Clip& Clip::Then(std::string clip)
{
    next = std::move(clip);
    return *this;
}

Clip& Clip::FadeIn(float seconds)
{
    fadeTime = seconds;
    return *this;
}

Clip& Clip::SpeedFrom(std::string parameter)
{
    speedParameter = std::move(parameter);
    return *this;
}

Clip& Clip::Adjust(std::function<void(Pose&, float)> adjustment)
{
    adjustments.push_back(std::move(adjustment));
    return *this;
}

Clip Clip::Mirrored() const
{
    Clip mirrored = *this;
    for (Keyframe& key : mirrored.keys)
        key.pose = key.pose.Mirrored();
    for (auto& adjustment : mirrored.adjustments) {
        // The adjustment expects the unmirrored figure, so the pose is turned back for it and
        // mirrored again afterwards.
        adjustment = [original = adjustment](Pose& pose, float time) {
            pose = pose.Mirrored();
            original(pose, time);
            pose = pose.Mirrored();
        };
    }
    return mirrored;
}

void Clip::Sample(float time, Pose& pose) const
{
    // Rounding down wraps negative times too: with a length of 0.6, 1.5 becomes 0.3 and -0.1
    // becomes 0.5.
    time = isLooping ? time - length * std::floor(time / length) : Clamp(time, 0, length);
    if (keys.empty())
        pose = Pose(pose.GetSkeleton());
    else
        SampleKeys(time, pose);
    for (const auto& adjustment : adjustments)
        adjustment(pose, time);
}

void Clip::SampleKeys(float time, Pose& pose) const
{
    const int count = Count(keys);
    // Counts the keys at or before `time`, so that entries 1 and 2 below are the keys on either
    // side of it.
    const int passed = static_cast<int>(std::ranges::upper_bound(keys, time, {}, &Keyframe::time) - keys.begin());
    std::array<const Pose*, 4> poses{};
    std::array<float, 4> times{};
    for (int i = 0; i < 4; ++i) {
        const int index = passed - 2 + i;
        // Indices past either end borrow keys from a neighbouring lap. With keys at 0 and 0.3 in a
        // loop of 0.6, time 0.4 uses 0, 0.3, 0.6 and 0.9. Without looping, the end key repeats.
        const int laps = isLooping ? FloorToInt(static_cast<float>(index) / count) : 0;
        const Keyframe& key = keys[Clamp(index - laps * count, 0, count - 1)];
        poses[i] = &key.pose;
        times[i] = key.time + laps * length;
    }

    const Curve curve(times, time);
    for (int bone = 0; bone < pose.GetSkeleton()->BoneCount(); ++bone) {
        const Pose::Joint& before = (*poses[0])[bone];
        const Pose::Joint& from = (*poses[1])[bone];
        const Pose::Joint& to = (*poses[2])[bone];
        const Pose::Joint& after = (*poses[3])[bone];
        // Signs are matched outwards from `from`, each to its already matched neighbour.
        // Interpolating by component loses unit length, hence the normalising.
        const Quat toRotation = Nearest(to.rotation, from.rotation);
        pose[bone] = {curve.Through(before.offset, from.offset, to.offset, after.offset),
                      glm::normalize(curve.Through(Nearest(before.rotation, from.rotation), from.rotation, toRotation,
                                                   Nearest(after.rotation, toRotation)))};
    }
}

ClipSet& ClipSet::Add(std::string name, Clip clip)
{
    // Must copy the name before it is moved from below.
    if (clips.empty())
        firstClip = name;
    clips.insert_or_assign(std::move(name), std::move(clip));
    return *this;
}

ClipSet& ClipSet::Alias(std::string name, std::string clip)
{
    return Alias(std::move(name), [clip = std::move(clip)](const Animator&) { return clip; });
}

ClipSet& ClipSet::Alias(std::string name, std::function<std::string(const Animator&)> choose)
{
    aliases.insert_or_assign(std::move(name), std::move(choose));
    return *this;
}

ClipSet ClipSet::Mirrored() const
{
    ClipSet mirrored = *this;
    for (auto& [name, clip] : mirrored.clips)
        clip = clip.Mirrored();
    return mirrored;
}

bool ClipSet::Has(std::string_view name) const
{
    return clips.contains(name) || aliases.contains(name);
}

// Follows a single step: an alias must yield a clip's name, not another alias. An alias wins over
// a clip of the same name, and an unknown name comes back unchanged.
std::string ClipSet::Resolve(std::string_view name, const Animator& animator) const
{
    const auto alias = aliases.find(name);
    return alias == aliases.end() ? std::string(name) : alias->second(animator);
}

// Ignores aliases, so resolve the name first. Null if there is no such clip.
const Clip* ClipSet::Find(std::string_view clip) const
{
    const auto found = clips.find(clip);
    return found == clips.end() ? nullptr : &found->second;
}

} // namespace luminars::gfx
