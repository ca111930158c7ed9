/*
 * Builds a figure in code: a skeleton, a mesh bound to its bones, and two clips posed on it.
 * AddTestFigure puts these together under a node, and AddTestField supplies the ground and camera.
 * The bone names tie the parts together, so a bone renamed in the skeleton must be renamed in the
 * mesh and the poses too.
 */
#pragma once

#include "engine/gfx/animator.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/shapes.h"
#include "engine/gfx/sprite.h"

// A plain skinned figure on a field, for the engine's tests, its test scene and the benchmark.

namespace luminars {

// Joints are placed from the figure's origin on the ground, not from their parents: the hand is at
// 0.86, under a forearm at 1.12. Parents are added before the bones that name them.
inline gfx::SkeletonPtr TestSkeleton()
{
    auto skeleton = std::make_shared<gfx::Skeleton>();
    skeleton->Add("hips", {0, 0.95f, 0});
    skeleton->Add("chest", "hips", {0, 1.15f, 0});
    skeleton->Add("head", "chest", {0, 1.52f, 0});
    // L takes negative x and R positive, so one set of offsets serves both sides.
    for (const auto& [side, x] : {std::pair<std::string, float>{"L", -1}, {"R", 1}}) {
        skeleton->Add("arm" + side, "chest", {0.22f * x, 1.42f, 0});
        skeleton->Add("forearm" + side, "arm" + side, {0.22f * x, 1.12f, 0});
        skeleton->Add("hand" + side, "forearm" + side, {0.22f * x, 0.86f, 0});
        skeleton->Add("thigh" + side, "hips", {0.1f * x, 0.92f, 0});
        skeleton->Add("shin" + side, "thigh" + side, {0.1f * x, 0.5f, 0});
        skeleton->Add("foot" + side, "shin" + side, {0.1f * x, 0.08f, 0});
    }
    return skeleton;
}

// The mesh is modelled around the joints' resting places, so its heights must change along with
// those in TestSkeleton. It stores bone indexes from the skeleton passed in, and fits only
// skeletons with the same bone order.
inline gfx::MeshPtr TestFigureMesh(const gfx::Skeleton& skeleton)
{
    using namespace gfx;
    const Color shirt = Color::Rgb(0x1F62D8), trousers = Color::Rgb(0xF2F4F8), skin = Color::Rgb(0xC98B5E);
    const auto bone = [&](const std::string& name) { return skeleton.IndexOf(name); };

    MeshBuilder body;
    // The first and last rings have no radius, which closes the ends of the tube.
    body.Add(Tube({{{0, 0.84f, 0}, 0},
                   {{0, 0.9f, 0}, 0.18f, 0.12f},
                   {{0, 1.1f, 0}, 0.15f, 0.11f},
                   {{0, 1.38f, 0}, 0.2f, 0.13f},
                   {{0, 1.49f, 0}, 0.16f, 0.09f},
                   {{0, 1.54f, 0}, 0}},
                  12)
                 .Paint(shirt)
                 .BindBeyond(bone("chest"), {0, 1, 0}, {0, 1.3f, 0}));
    body.Add(Sphere(0.125f).Scale({0.9f, 1.1f, 1}).Move({0, 1.66f, 0}).Paint(skin).Bind(bone("head")));
    for (const auto& [side, x] : {std::pair<std::string, float>{"L", -1}, {"R", 1}}) {
        // Makes an arm or a leg from its lower end, middle joint and upper end. The rings 0.07
        // either side of the joint give the skin vertices to bend with. For an arm of radius 0.06
        // the wrist is 0.036 wide in radius, the elbow 0.048, and the cap closes at 1.48.
        const auto limb = [](float across, std::array<float, 3> heights, float radius) {
            const auto [low, joint, high] = heights;
            return Tube({{{across, low - 0.02f, 0}, 0},
                         {{across, low, 0}, radius * 0.6f},
                         {{across, joint - 0.07f, 0}, radius * 0.8f},
                         {{across, joint, 0}, radius * 0.8f},
                         {{across, joint + 0.07f, 0}, radius * 0.9f},
                         {{across, high, 0}, radius},
                         {{across, high + radius, 0}, 0}});
        };
        // The two points lie 0.06 above and below the elbow at 1.12, so the change from upper arm
        // to forearm is centred on the joint. The knee at 0.5 is treated alike.
        body.Add(limb(0.22f * x, {0.86f, 1.12f, 1.42f}, 0.06f)
                     .Paint(shirt)
                     .Bind(bone("arm" + side))
                     .BindBeyond(bone("forearm" + side), {0, 1.18f, 0}, {0, 1.06f, 0}));
        body.Add(Sphere(0.052f, 8).Move({0.22f * x, 0.82f, 0}).Paint(skin).Bind(bone("hand" + side)));
        body.Add(limb(0.1f * x, {0.08f, 0.5f, 0.88f}, 0.088f)
                     .Paint(trousers)
                     .Bind(bone("thigh" + side))
                     .BindBeyond(bone("shin" + side), {0, 0.56f, 0}, {0, 0.44f, 0}));
        // The box is 0.09 high with its centre at 0.045, so the sole rests on the ground.
        body.Add(RoundedBox({0.11f, 0.09f, 0.26f}, 0.04f)
                     .Move({0.1f * x, 0.045f, 0.05f})
                     .Paint(shirt.Darker(0.6f))
                     .Bind(bone("foot" + side)));
    }
    return body.Build();
}

// "Run" loops; "Cheer" lasts a second and goes back to it.
inline gfx::ClipSetPtr TestClips()
{
    using namespace gfx;
    const SkeletonPtr skeleton = TestSkeleton();
    // The hips drop before the feet reach for their targets. The left foot is in front and low,
    // the right one behind and lifted.
    const Pose stride = Pose(skeleton)
                            .Move("hips", {0, -0.08f, 0})
                            .Turn("chest", {12, 12, 0})
                            .Reach("footL", {-0.1f, 0.1f, 0.35f}, worldForward)
                            .Reach("footR", {0.1f, 0.35f, -0.5f}, worldForward)
                            .Turn("armL", {45, 0, -8})
                            .Turn("forearmL", {-70, 0, 0})
                            .Turn("armR", {-45, 0, 8})
                            .Turn("forearmR", {-85, 0, 0});
    const Pose cheer = Pose(skeleton).Turn("armL", {0, 0, -150}).Turn("armR", {0, 0, 150});

    auto clips = std::make_shared<ClipSet>(skeleton);
    // The mirrored pose at 0.35 is half of the 0.7 loop, so a single stride serves for both legs.
    clips->Add("Run", Clip().Key(0, stride).Key(0.35f, stride.Mirrored()).Loop(0.7f));
    // The two equal keys hold the arms up from 0.4 to 1.
    clips->Add("Cheer", Clip().Key(0, Pose(skeleton)).Key(0.4f, cheer).Key(1, cheer).Then("Run"));
    return clips;
}

inline gfx::Animator& AddTestFigure(Node& parent, Vec3 position = {})
{
    // Built at the first call and shared by all figures after it. The mesh takes its skeleton from
    // the clips, so the bone indexes of both agree.
    static const gfx::ClipSetPtr clips = TestClips();
    static const gfx::MeshPtr mesh = TestFigureMesh(*clips->GetSkeleton());
    Node& figure = parent.CreateChild("figure");
    figure.SetLocalPosition(position);
    figure.AddComponent<gfx::BlobShadow>(0.55f);
    gfx::AddSkinnedMesh(figure, "body", mesh);
    return figure.AddComponent<gfx::Animator>(clips);
}

// Mown grass under a sky, and a camera that looks at whoever stands at the origin.
inline gfx::Camera& AddTestField(Node& parent)
{
    // One picture holds a light and a dark stripe, half each. The mapping runs it up to 20 along
    // one axis, which needs the repeating texture; mipmaps keep distant stripes from flickering.
    const gfx::Bitmap stripes = gfx::Bitmap::Generate(
        {4, 64}, [](Vec2 uv) { return uv.y < 0.5f ? Color::Rgb(0x3FA446) : Color::Rgb(0x37963F); });
    gfx::AddMesh(parent, "field", gfx::Disc(70).MapUv({0, 0}, {1, 20}),
                 {.texture = gfx::Texture::Make(stripes, {.repeat = true, .mipmaps = true}), .lit = false});

    Node& eye = parent.CreateChild("camera");
    // The position is set before LookAt, which depends on it. The target is at the height of the
    // hips.
    eye.SetPosition({2.2f, 1.5f, 2.8f});
    eye.LookAt({0, 0.95f, 0});
    auto& camera = eye.AddComponent<gfx::Camera>();
    camera.fieldOfView = 40;
    camera.environment.sky = gfx::Sky{};
    camera.environment.towardsSun = {0.1f, 0.75f, 0.65f};
    return camera;
}

} // namespace luminars
