#pragma once

#include "engine/gfx/pose.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace luminars::gfx {

class Animator;

// One movement of a skeleton: poses at times, with smooth curves through them that never overshoot.
//
//     Clip().Key(0, stance).Key(0.15f, backlift).Key(0.25f, contact).Key(0.6f, followThrough).Then("Idle")
//     Clip().Key(0, stride).Key(0.3f, stride.Mirrored()).Loop(0.6f)
class Clip {
public:
    // Keys are added in order of time. A bone turns the short way, so keep it under half a turn between two.
    Clip& Key(float time, const Pose& pose);
    // Runs on from the last key back to the first, which comes again at `loopLength`.
    Clip& Loop(float loopLength);
    // Plays another clip when this one ends. Without one, it holds its last pose.
    Clip& Then(std::string clip);
    // How long it takes to blend into this clip.
    Clip& FadeIn(float seconds);
    // Plays at the speed of one of the animator's float parameters, once that has been set.
    Clip& SpeedFrom(std::string parameter);
    // Changes the pose after the keys have been sampled: for breathing, or to keep hands on a bat between keys.
    Clip& Adjust(std::function<void(Pose& pose, float time)> adjustment);

    // With left and right changed over.
    Clip Mirrored() const;

    float Length() const { return length; }
    bool IsLooping() const { return isLooping; }
    const std::string& Next() const { return next; }
    float FadeTime() const { return fadeTime; }
    const std::string& SpeedParameter() const { return speedParameter; }

    // Overwrites a pose of the same skeleton.
    void Sample(float time, Pose& pose) const;

private:
    struct Keyframe {
        float time;
        Pose pose;
    };

    void SampleKeys(float time, Pose& pose) const;

    std::vector<Keyframe> keys;
    std::vector<std::function<void(Pose&, float)>> adjustments;
    float length = 0;
    bool isLooping = false;
    float fadeTime = 0.15f;
    std::string next;
    std::string speedParameter;
};

// The clips of one kind of figure, by name. It is built once and shared by every Animator that plays it.
class ClipSet {
public:
    explicit ClipSet(SkeletonPtr skeleton) : skeleton(std::move(skeleton)) {}

    // The first clip added is the one an animator starts with.
    ClipSet& Add(std::string name, Clip clip);
    // Lets another name, such as a trigger's, stand for a clip, or for one chosen by the animator's parameters.
    ClipSet& Alias(std::string name, std::string clip);
    ClipSet& Alias(std::string name, std::function<std::string(const Animator&)> choose);

    // With left and right changed over in every clip.
    ClipSet Mirrored() const;

    const SkeletonPtr& GetSkeleton() const { return skeleton; }
    const std::string& FirstClip() const { return firstClip; }
    const std::map<std::string, Clip, std::less<>>& Clips() const { return clips; }
    // Whether the name is a clip's or an alias.
    bool Has(std::string_view name) const;
    // The name of the clip that `name` stands for.
    std::string Resolve(std::string_view name, const Animator& animator) const;
    const Clip* Find(std::string_view clip) const;

private:
    SkeletonPtr skeleton;
    std::string firstClip;
    std::map<std::string, Clip, std::less<>> clips;
    std::map<std::string, std::function<std::string(const Animator&)>, std::less<>> aliases;
};

using ClipSetPtr = std::shared_ptr<const ClipSet>;

} // namespace luminars::gfx
