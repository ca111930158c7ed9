/*
 * Keeps the bones in one list and turns names or indices into places in it. A bone's parent stands
 * before it in that list, so one pass from the front meets parents first.
 */
#include "engine/gfx/skeleton.h"

#include "engine/base/log.h"

#include <algorithm>
#include <cassert>

namespace luminars::gfx {

int Skeleton::Add(std::string name, Vec3 restPosition)
{
    assert(BoneCount() < maxBones);
    bones.push_back({std::move(name), none, restPosition});
    return BoneCount() - 1;
}

int Skeleton::Add(std::string name, BoneRef parent, Vec3 restPosition)
{
    const int parentIndex = IndexOf(parent);
    const int index = Add(std::move(name), restPosition);
    // The parent is looked up before the bone is added. In an empty skeleton the failed lookup
    // gives 0, which is also the new bone's index, so this test makes it a root and not its own
    // parent.
    bones[index].parent = parentIndex < index ? parentIndex : none;
    return index;
}

int Skeleton::IndexOf(BoneRef bone) const
{
    const int index = bone.name.empty() ? bone.index : Find(bone.name);
    if (HasIndex(bones, index))
        return index;
    Log::Error("The skeleton has no bone {}", bone.name.empty() ? std::to_string(index) : std::string(bone.name));
    return 0;
}

int Skeleton::MirrorOf(int bone) const
{
    std::string name = bones[bone].name;
    if (!name.ends_with('L') && !name.ends_with('R'))
        return bone;
    name.back() = name.back() == 'L' ? 'R' : 'L';
    const int other = Find(name);
    return other == none ? bone : other;
}

int Skeleton::Find(std::string_view name) const
{
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? none : static_cast<int>(found - bones.begin());
}

} // namespace luminars::gfx
