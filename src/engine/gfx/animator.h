#pragma once

#include "engine/base/event.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/renderer.h"

#include <optional>
#include <set>

namespace luminars::gfx {

// Plays a ClipSet for the skinned meshes on and under its node, fading from one clip to the next. A step only moves
// the time on; the pose is worked out when it is drawn or asked for. A name that the set lacks is logged and ignored.
class Animator : public Component {
public:
    explicit Animator(ClipSetPtr clips);

    const ClipSetPtr& Clips() const { return clips; }
    // Starts the new set's first clip, unless it is the set in use.
    void SetClips(ClipSetPtr newClips);

    // Does nothing if that clip is under way, so it may be called in every step. The fade is the clip's own by default.
    void Play(std::string_view name, std::optional<float> fadeSeconds = {});
    void Restart(std::string_view name, std::optional<float> fadeSeconds = {});

    // Asks for a clip at the end of this step, or of the first in which the node is active. It starts again unless it
    // is a loop that is playing already. Of several triggers in one step, the last wins.
    void SetTrigger(std::string_view name);
    // Withdraws a trigger that has not been acted on.
    void ResetTrigger(std::string_view name);

    // For ClipSet::Alias and Clip::SpeedFrom.
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float fallback = 0) const;

    // The clip started last, and how far into it the animator is. A loop's time keeps counting.
    const std::string& CurrentClip() const { return tracks.back().name; }
    float Time() const { return tracks.back().time; }
    void SetTime(float seconds);
    // A loop never finishes.
    bool IsFinished() const;

    const Pose& GetPose();
    // In the world.
    Vec3 BonePosition(BoneRef bone);
    // Where in the world a point of the model at rest is now, if it follows that bone.
    Vec3 Carry(BoneRef bone, Vec3 restPoint);
    const std::vector<Mat4>& SkinMatrices();
    // A new child node that moves with a bone. For a mesh it is cheaper to bind it to the bone and skin it.
    Node& Attach(BoneRef bone, std::string nodeName);

    float speed = 1;
    TimeSource timeSource;
    // Has the last word on the pose, after the clips are blended: to look at the ball, or bring the bat to it.
    std::function<void(Pose&)> adjustPose;
    // With the name of a clip that has reached its end.
    Event<const std::string&> OnFinished;

private:
    // A clip that is playing. Each fades in over those before it.
    struct Track {
        std::string name;
        const Clip* clip = nullptr;
        float time = 0;
        float fadeTime = 0;
        float weight = 1;
    };

    void LateUpdate() override;
    std::unique_ptr<Component> CloneSelf() const override;

    void Advance(float seconds);
    void MoveAttachments();

    ClipSetPtr clips;
    std::vector<Track> tracks;
    std::vector<std::string> triggers;
    std::map<std::string, float, std::less<>> parameters;
    std::set<std::string> missingNames;
    Pose pose;
    std::vector<Mat4> skinMatrices;
    bool isPoseStale = true;
    bool isSkinStale = true;
};

} // namespace luminars::gfx
