#pragma once

#include "engine/base/vector.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace luminars::gfx {

class Skeleton;
using SkeletonPtr = std::shared_ptr<const Skeleton>;

// Names a bone, by its index or by its name.
struct BoneRef {
    BoneRef(int index) : index(index) {}
    BoneRef(const char* name) : name(name) {}
    BoneRef(std::string_view name) : name(name) {}
    BoneRef(const std::string& name) : name(name) {}

    int index = -1;
    std::string_view name;
};

// Joints in a tree, placed where they are in the model at rest. At rest no bone is turned, so every bone's axes are
// the model's. Bones whose names differ only in a last letter of L or R are each other's mirror images.
class Skeleton {
public:
    static constexpr int maxBones = 64;
    static constexpr int none = -1;

    struct Bone {
        std::string name;
        int parent = none;
        Vec3 restPosition{};
    };

    // Both return the bone's index, which counts up from 0.
    int Add(std::string name, Vec3 restPosition);
    int Add(std::string name, BoneRef parent, Vec3 restPosition);

    int BoneCount() const { return Count(bones); }
    const Bone& operator[](BoneRef bone) const { return bones[IndexOf(bone)]; }
    // A bone that does not exist is logged as an error and stands for the first.
    int IndexOf(BoneRef bone) const;
    // The same bone if it has no mirror image.
    int MirrorOf(int bone) const;

private:
    int Find(std::string_view name) const;

    std::vector<Bone> bones;
};

} // namespace luminars::gfx
