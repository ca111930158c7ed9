/*
 * Keeps a pose as one offset and turn per bone, in the parent's axes, and works out model space
 * from that when asked. Below adds one joint to its parent's placement, and PlacementOf repeats
 * this from the root down. Nothing is cached, so an answer reflects the joints as they stand now.
 * Place, Orient and Reach go the other way, taking the parent's turn out before they store
 * anything, so a parent has to be set before its children.
 */
#include "engine/gfx/pose.h"

#include "engine/base/log.h"

#include <array>

namespace luminars::gfx {
namespace {

// A direction square to `axis`, as near to `wanted` as there is one.
Vec3 SquareTo(Vec3 axis, Vec3 wanted)
{
    // Takes out the part of the candidate that lies along `axis`, which must have length 1.
    // Nothing is left if `wanted` is zero or runs along the axis. If forward runs along it too, up
    // is square to it.
    for (const Vec3 candidate : {Normalized(wanted), worldForward}) {
        if (const Vec3 square = candidate - axis * glm::dot(candidate, axis); SquaredLength(square) > 1e-6f)
            return glm::normalize(square);
    }
    return worldUp;
}

// The turn that takes a bone from one direction to another and the axis of its hinge with it.
Quat TurnWithHinge(Vec3 from, Vec3 fromHinge, Vec3 to, Vec3 toHinge)
{
    // Read from the right: out of the frame of the old direction and hinge, then into the frame of
    // the new ones.
    return LookRotation(to, toHinge) * glm::inverse(LookRotation(from, fromHinge));
}

} // namespace

// The count is read through the member, as the parameter has been moved from by then. This needs
// `skeleton` declared before `joints`.
Pose::Pose(SkeletonPtr skeleton) : skeleton(std::move(skeleton)), joints(this->skeleton->BoneCount()) {}

Pose& Pose::Turn(BoneRef bone, Vec3 degrees)
{
    (*this)[bone].rotation = Euler(degrees);
    return *this;
}

Pose& Pose::TurnBy(BoneRef bone, Vec3 degrees)
{
    Quat& rotation = (*this)[bone].rotation;
    // The new turn goes on the left, so it comes after the old one and about the parent's axes.
    rotation = Euler(degrees) * rotation;
    return *this;
}

Pose& Pose::Move(BoneRef bone, Vec3 offset)
{
    (*this)[bone].offset = offset;
    return *this;
}

Vec3 Pose::Position(BoneRef bone) const
{
    return PlacementOf(skeleton->IndexOf(bone)).position;
}

Quat Pose::Rotation(BoneRef bone) const
{
    return PlacementOf(skeleton->IndexOf(bone)).rotation;
}

Vec3 Pose::Carry(BoneRef bone, Vec3 restPoint) const
{
    const int index = skeleton->IndexOf(bone);
    const Placement placement = PlacementOf(index);
    return placement.position + placement.rotation * (restPoint - (*skeleton)[index].restPosition);
}

Pose& Pose::Place(BoneRef bone, Vec3 position)
{
    const int index = skeleton->IndexOf(bone);
    const Placement parent = PlacementOf((*skeleton)[index].parent);
    // Below already counts the present offset, so only the shortfall is added. Under an unturned
    // parent, a bone at height 1.2 that should be at 1.5 gets 0.3 more.
    joints[index].offset += glm::inverse(parent.rotation) * (position - Below(parent, index).position);
    return *this;
}

Pose& Pose::Orient(BoneRef bone, Quat rotation)
{
    const int index = skeleton->IndexOf(bone);
    joints[index].rotation = glm::normalize(glm::inverse(PlacementOf((*skeleton)[index].parent).rotation) * rotation);
    return *this;
}

Pose& Pose::Reach(BoneRef end, Vec3 target, Vec3 bend)
{
    const Skeleton& bones = *skeleton;
    const int tip = bones.IndexOf(end);
    const int middle = bones[tip].parent;
    const int upper = middle == Skeleton::none ? Skeleton::none : bones[middle].parent;
    if (upper == Skeleton::none) {
        Log::Error("Bone {} cannot reach: it has no two bones above it", bones[tip].name);
        return *this;
    }

    // Offsets count towards the lengths, so a limb stretched by Move reaches further.
    const Vec3 upperAtRest = bones[middle].restPosition - bones[upper].restPosition + joints[middle].offset;
    const Vec3 lowerAtRest = bones[tip].restPosition - bones[middle].restPosition + joints[tip].offset;
    const float upperLength = glm::length(upperAtRest);
    const float lowerLength = glm::length(lowerAtRest);
    const Vec3 start = Position(upper);
    const Vec3 direction = Normalized(target - start);
    if (direction == Vec3(0))
        return *this;

    // The triangle of the two bones and the line to the target.
    const float distance =
        Clamp(glm::distance(start, target), std::abs(upperLength - lowerLength), upperLength + lowerLength);
    // The law of cosines. Bones of 3 and 4 with the target 5 away give 1.8 along the line and 2.4
    // aside. A target 9 away is clamped to 7, which gives 3 and 0, a straight limb.
    const float along = (distance * distance + upperLength * upperLength - lowerLength * lowerLength) / (2 * distance);
    const float aside = std::sqrt(std::max(0.0f, upperLength * upperLength - along * along));
    const Vec3 side = SquareTo(direction, bend);
    const Vec3 upperNow = direction * along + side * aside;
    // In this order the hinge has the same sense as the upper bone crossed with the lower one,
    // which is how the hinge at rest is found below.
    const Vec3 hinge = glm::cross(side, direction);

    // A limb that is bent at rest shows which way its hinge lies. A straight one is twisted as little as can be.
    Vec3 hingeAtRest = Normalized(glm::cross(upperAtRest / upperLength, lowerAtRest / lowerLength));
    if (hingeAtRest == Vec3(0)) {
        const Quat toParent = glm::inverse(PlacementOf(bones[upper].parent).rotation);
        hingeAtRest = Quat(glm::normalize(toParent * upperNow), upperAtRest / upperLength) * (toParent * hinge);
    }

    // Read before the bones above turn, since they carry the tip with them. Then upper goes before
    // middle and middle before tip, as Orient measures against the parent's present turn.
    const Quat facing = Rotation(tip);
    Orient(upper, TurnWithHinge(upperAtRest, hingeAtRest, upperNow, hinge));
    Orient(middle, TurnWithHinge(lowerAtRest, hingeAtRest, direction * distance - upperNow, hinge));
    return Orient(tip, facing);
}

Pose& Pose::BlendTo(const Pose& other, float share)
{
    // Joints are matched by index, so both poses need the same skeleton.
    for (size_t i = 0; i < joints.size(); ++i) {
        joints[i].offset = Lerp(joints[i].offset, other.joints[i].offset, share);
        joints[i].rotation = Slerp(joints[i].rotation, other.joints[i].rotation, share);
    }
    return *this;
}

Pose Pose::Mirrored() const
{
    Pose mirrored(skeleton);
    for (int i = 0; i < Count(joints); ++i) {
        const auto& [offset, rotation] = joints[i];
        // A mirror across x keeps turns about x and reverses those about y and z: a nod stays,
        // while a lean of 20 degrees becomes one of -20.
        mirrored.joints[skeleton->MirrorOf(i)] = {{-offset.x, offset.y, offset.z},
                                                  {rotation.w, rotation.x, -rotation.y, -rotation.z}};
    }
    return mirrored;
}

void Pose::WriteSkinMatrices(std::vector<Mat4>& matrices) const
{
    std::array<Placement, Skeleton::maxBones> placements;
    matrices.resize(joints.size());
    for (int i = 0; i < Count(joints); ++i) {
        const Skeleton::Bone& bone = (*skeleton)[i];
        // Parents must come before their children in the skeleton, or this would read a placement
        // that is not filled in yet.
        placements[i] = Below(bone.parent == Skeleton::none ? Placement{} : placements[bone.parent], i);
        matrices[i] = glm::mat4_cast(placements[i].rotation);
        // The same sum as in Carry, as a matrix: the bone's rest position goes to where the bone
        // is now. At rest it comes to no movement.
        matrices[i][3] = Vec4(placements[i].position - placements[i].rotation * bone.restPosition, 1);
    }
}

Pose::Placement Pose::PlacementOf(int bone) const
{
    return bone == Skeleton::none ? Placement{} : Below(PlacementOf((*skeleton)[bone].parent), bone);
}

Pose::Placement Pose::Below(const Placement& parent, int index) const
{
    const Skeleton::Bone& bone = (*skeleton)[index];
    Vec3 fromParent = bone.restPosition + joints[index].offset;
    if (bone.parent != Skeleton::none)
        fromParent -= (*skeleton)[bone.parent].restPosition;
    return {parent.position + parent.rotation * fromParent, parent.rotation * joints[index].rotation};
}

} // namespace luminars::gfx
