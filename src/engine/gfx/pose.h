#pragma once

#include "engine/gfx/skeleton.h"

#include <vector>

namespace luminars::gfx {

// How every bone of a skeleton stands. Poses are values, and are easiest made from one another:
//
//     const Pose crouch = Pose(skeleton).Move("hips", {0, -0.3f, 0}).Turn("spine", {25, 0, 0})
//                             .Reach("footL", {-0.2f, 0.08f, 0}, worldForward);
//     const Pose lookingUp = Pose(crouch).Turn("head", {-30, 0, 0});
class Pose {
public:
    // How one bone differs from rest, in its parent's axes.
    struct Joint {
        Vec3 offset{};
        Quat rotation = noRotation;
    };

    // At rest.
    explicit Pose(SkeletonPtr skeleton);

    const SkeletonPtr& GetSkeleton() const { return skeleton; }
    Joint& operator[](BoneRef bone) { return joints[skeleton->IndexOf(bone)]; }
    const Joint& operator[](BoneRef bone) const { return joints[skeleton->IndexOf(bone)]; }

    // Relative to rest and to the parent. Turn and Move replace what was there; TurnBy adds to it.
    Pose& Turn(BoneRef bone, Vec3 degrees);
    Pose& TurnBy(BoneRef bone, Vec3 degrees);
    Pose& Move(BoneRef bone, Vec3 offset);

    // In the model's space, given how the bone's parents stand now.
    Vec3 Position(BoneRef bone) const;
    Quat Rotation(BoneRef bone) const;
    // Where a point of the model at rest has gone, if it follows that bone.
    Vec3 Carry(BoneRef bone, Vec3 restPoint) const;
    Pose& Place(BoneRef bone, Vec3 position);
    Pose& Orient(BoneRef bone, Quat rotation);
    // Bends the two bones above `end` so that it comes to `target`, or as near as it can, with the elbow or knee
    // pointing towards `bend`. `end` keeps the way it faces.
    Pose& Reach(BoneRef end, Vec3 target, Vec3 bend);

    // Goes a share of the way to another pose.
    Pose& BlendTo(const Pose& other, float share);
    // With left and right changed over.
    Pose Mirrored() const;

    // For each bone, what takes the model at rest to this pose.
    void WriteSkinMatrices(std::vector<Mat4>& matrices) const;

private:
    struct Placement {
        Vec3 position{};
        Quat rotation = noRotation;
    };

    Placement PlacementOf(int bone) const;
    Placement Below(const Placement& parent, int bone) const;

    SkeletonPtr skeleton;
    std::vector<Joint> joints;
};

} // namespace luminars::gfx
