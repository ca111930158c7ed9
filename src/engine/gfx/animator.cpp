/*
 * Plays clips as a stack of tracks, oldest first, and blends them into one pose. Play, Restart and
 * triggers push a track at the back, LateUpdate moves times and weights on, and GetPose samples
 * only when the pose is stale. A new pose in turn marks the skin matrices stale. The stack is
 * never empty once constructed, and its front track always has full weight, which the blending
 * relies on.
 */
#include "engine/gfx/animator.h"

#include "engine/base/log.h"

namespace luminars::gfx {
namespace {

// With time stopped no fade ever ends, so the oldest are dropped.
constexpr int maxTracks = 4;

// Marks a child of an animator as moving with one of its bones.
class BoneAttachment : public Component {
public:
    explicit BoneAttachment(int bone) : bone(bone) {}

    const int bone;

private:
    std::unique_ptr<Component> CloneSelf() const override { return std::make_unique<BoneAttachment>(*this); }
};

// What a set with no clips plays.
const Clip& RestClip()
{
    // Static, because tracks keep a plain pointer to it.
    static const Clip rest;
    return rest;
}

} // namespace

Animator::Animator(ClipSetPtr clips) : pose(clips->GetSkeleton())
{
    SetClips(std::move(clips));
}

void Animator::SetClips(ClipSetPtr newClips)
{
    if (newClips == clips)
        return;
    clips = std::move(newClips);
    const Clip* first = clips->Find(clips->FirstClip());
    // Tracks point at clips of their set, so a new set replaces them all, without a fade.
    tracks = {{clips->FirstClip(), first ? first : &RestClip()}};
    pose = Pose(clips->GetSkeleton());
    isPoseStale = true;
}

void Animator::Play(std::string_view name, std::optional<float> fadeSeconds)
{
    // The name is resolved before comparing, so an alias that now leads to another clip does cause
    // a change. A clip that has ended starts again.
    if (clips->Resolve(name, *this) != CurrentClip() || IsFinished())
        Restart(name, fadeSeconds);
}

void Animator::Restart(std::string_view name, std::optional<float> fadeSeconds)
{
    std::string clipName = clips->Resolve(name, *this);
    const Clip* clip = clips->Find(clipName);
    if (!clip) {
        // The insertion succeeds only the first time, so a name asked for in every step is logged
        // once.
        if (missingNames.insert(clipName).second)
            Log::Warning("There is no clip {} to play", clipName);
        return;
    }

    const float fadeTime = fadeSeconds.value_or(clip->FadeTime());
    // Without a fade nothing older can show, so all tracks go. Otherwise a last track still at
    // weight 0, which has not been seen, makes way for the new one, and a full stack loses its
    // oldest.
    if (fadeTime <= 0)
        tracks.clear();
    else if (tracks.back().weight == 0)
        tracks.pop_back();
    else if (Count(tracks) == maxTracks)
        tracks.erase(tracks.begin());
    tracks.push_back({std::move(clipName), clip, 0, fadeTime, tracks.empty() ? 1.0f : 0.0f});
    // Dropping the oldest can bring a half-faded track to the front, where it needs full weight
    // because nothing lies beneath it.
    tracks.front().weight = 1;
    isPoseStale = true;
}

void Animator::SetTrigger(std::string_view name)
{
    // Removing the name first moves a repeated trigger to the end, where LateUpdate looks for the
    // winner.
    ResetTrigger(name);
    triggers.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name)
{
    std::erase(triggers, name);
}

void Animator::SetFloat(std::string_view name, float value)
{
    parameters.insert_or_assign(std::string(name), value);
}

float Animator::GetFloat(std::string_view name, float fallback) const
{
    const auto found = parameters.find(name);
    return found == parameters.end() ? fallback : found->second;
}

void Animator::SetTime(float seconds)
{
    tracks.back().time = seconds;
    isPoseStale = true;
}

bool Animator::IsFinished() const
{
    const Track& track = tracks.back();
    return !track.clip->IsLooping() && track.time >= track.clip->Length();
}

const Pose& Animator::GetPose()
{
    // The flag is cleared before the work, so a call to GetPose from within adjustPose returns the
    // pose so far instead of recursing.
    if (!std::exchange(isPoseStale, false))
        return pose;
    tracks.front().clip->Sample(tracks.front().time, pose);
    // Each track covers the blend of those before it by its eased weight: 0.25 counts as about
    // 0.16.
    for (size_t i = 1; i < tracks.size(); ++i) {
        Pose next = pose;
        tracks[i].clip->Sample(tracks[i].time, next);
        pose.BlendTo(next, glm::smoothstep(0.0f, 1.0f, tracks[i].weight));
    }
    if (adjustPose)
        adjustPose(pose);
    isSkinStale = true;
    return pose;
}

Vec3 Animator::BonePosition(BoneRef bone)
{
    return GetNode().LocalToWorld(GetPose().Position(bone));
}

Vec3 Animator::Carry(BoneRef bone, Vec3 restPoint)
{
    return GetNode().LocalToWorld(GetPose().Carry(bone, restPoint));
}

const std::vector<Mat4>& Animator::SkinMatrices()
{
    // This must come first, as it is what marks the matrices stale.
    GetPose();
    if (std::exchange(isSkinStale, false))
        pose.WriteSkinMatrices(skinMatrices);
    return skinMatrices;
}

Node& Animator::Attach(BoneRef bone, std::string nodeName)
{
    Node& node = GetNode().CreateChild(std::move(nodeName));
    node.AddComponent<BoneAttachment>(clips->GetSkeleton()->IndexOf(bone));
    // Puts the node in place at once, without waiting for the next LateUpdate.
    MoveAttachments();
    return node;
}

// This is late so that whatever the game asks for in a step shows in that step's frame.
void Animator::LateUpdate()
{
    if (!triggers.empty()) {
        // The whole list is taken, so the triggers that lost are discarded and not kept for the
        // next step.
        const std::string name = std::exchange(triggers, {}).back();
        if (tracks.back().clip->IsLooping())
            Play(name);
        else
            Restart(name);
    }

    // Comparing before and after reports an end once. A clip of no length counts as finished at
    // time 0, so its end waits until time has moved.
    const bool wasFinished = IsFinished() && Time() > 0;
    Advance(StepOf(timeSource) * speed);
    std::optional<std::string> finished;
    if (!wasFinished && IsFinished() && Time() > 0) {
        // The name is copied because Restart may remove the track that holds it.
        finished = CurrentClip();
        if (const std::string& next = tracks.back().clip->Next(); !next.empty())
            Restart(next);
    }
    MoveAttachments();
    // Raised last, so a clip that a listener starts is not replaced by the one that follows on.
    if (finished)
        OnFinished.Raise(*finished);
}

std::unique_ptr<Component> Animator::CloneSelf() const
{
    auto clone = std::make_unique<Animator>(*this);
    // Listeners of the original must not hear from the copy. The copy does keep adjustPose.
    clone->OnFinished.Clear();
    return clone;
}

void Animator::Advance(float seconds)
{
    size_t firstSeen = 0;
    for (size_t i = 0; i < tracks.size(); ++i) {
        Track& track = tracks[i];
        const float passed = seconds * GetFloat(track.clip->SpeedParameter(), 1);
        track.time += passed;
        // The absolute value lets a fade progress while a clip runs backwards. A weight below 1
        // occurs only with a fade time above 0, so the division holds.
        if (track.weight < 1)
            track.weight = Clamp01(track.weight + std::abs(passed) / track.fadeTime);
        if (track.weight == 1)
            firstSeen = i;
    }
    // A track at full weight hides all those before it, so they can go.
    tracks.erase(tracks.begin(), tracks.begin() + firstSeen);
    isPoseStale = true;
}

void Animator::MoveAttachments()
{
    for (Node* child : GetNode().Children()) {
        if (const auto* attachment = child->Get<BoneAttachment>()) {
            child->SetLocalPosition(GetPose().Position(attachment->bone));
            child->SetLocalRotation(GetPose().Rotation(attachment->bone));
        }
    }
    // Later changes in this step, to what adjustPose reads, must still reach the frame.
    isPoseStale = true;
}

} // namespace luminars::gfx
