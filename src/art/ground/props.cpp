/*
 * Builds the ball and the wicket and animates the wicket's fall. The wicket is one skinned mesh:
 * the skeleton has a bone for each stump and bail, WicketMesh binds the parts to them, and the
 * clips move them through BreakWicket. Skeleton, clips and the two models are made once and
 * shared, so changing one changes it for every instance, while each wicket has an animator of its
 * own.
 */
#include "art/ground/props.h"

#include "art/ground/ground_layout.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/shapes.h"

namespace luminars::art {
namespace {

using gfx::MeshBuilder;

constexpr float stumpRadius = 0.034f;
// Puts the outer faces of the outer stumps exactly at the edges of stumpsWidth: 0.46 / 2 - 0.034 =
// 0.196 from the middle.
constexpr float stumpSpacing = ground::stumpsWidth / 2 - stumpRadius;
constexpr float bailRadius = 0.018f;
constexpr float fallSeconds = 1.5f;

// The values serve as bone indices, so they must match the order of the Add calls in
// WicketSkeleton. The stumps must stay consecutive too, since WicketMesh places them by their
// distance from MiddleStump.
enum WicketBone { Base, OffStump, MiddleStump, LegStump, OffBail, LegBail };

// Stumps turn about their middles, like the bails.
const gfx::SkeletonPtr& WicketSkeleton()
{
    static const gfx::SkeletonPtr skeleton = [] {
        auto bones = std::make_shared<gfx::Skeleton>();
        bones->Add("base", {0, 0, 0});
        // The off stump's bone is at half height because it tumbles through the air. The other two
        // have theirs at the foot, about which they lean.
        bones->Add("offStump", Base, {-stumpSpacing, ground::stumpsHeight / 2, 0});
        bones->Add("middleStump", Base, {0, 0, 0});
        bones->Add("legStump", Base, {stumpSpacing, 0, 0});
        bones->Add("offBail", Base, {-stumpSpacing / 2, ground::stumpsHeight + bailRadius / 2, 0});
        bones->Add("legBail", Base, {stumpSpacing / 2, ground::stumpsHeight + bailRadius / 2, 0});
        return bones;
    }();
    return skeleton;
}

gfx::MeshPtr WicketMesh()
{
    constexpr float height = ground::stumpsHeight;
    const auto length = [](float from, float to, uint32_t color) {
        return gfx::Lathe({{stumpRadius, from * height}, {stumpRadius, to * height}}, 6).Paint(Color::Rgb(color));
    };
    // Neighbouring bands share their limits, as fractions of the height, so a limit has to be
    // changed in both or a gap opens.
    MeshBuilder stump = length(0, 0.42f, 0xFFF6DC);
    stump.Add(length(0.42f, 0.72f, 0x1F62DC)).Add(length(0.72f, 0.77f, 0xB6F23C));
    // The profile runs in to the axis over the last 0.015, which closes the top.
    stump.Add(gfx::Lathe({{stumpRadius, 0.77f * height}, {stumpRadius, height - 0.015f}, {0, height}}, 6)
                  .Paint(Color::Rgb(0xFFF6DC)));

    MeshBuilder wicket;
    // Each bone gets a copy, so `stump` itself stays unmoved for the next one.
    for (const int bone : {OffStump, MiddleStump, LegStump})
        wicket.Add(MeshBuilder(stump).Move({(bone - MiddleStump) * stumpSpacing, 0, 0}).Bind(bone));
    // The 0.004 taken off each end leaves a gap of 0.008 between the bails above the middle stump.
    constexpr float half = stumpSpacing / 2 - 0.004f;
    for (const int bone : {OffBail, LegBail}) {
        MeshBuilder bail =
            gfx::Lathe({{0.006f, -half}, {bailRadius, -half / 2}, {bailRadius, half / 2}, {0.006f, half}}, 5);
        wicket.Add(
            bail.Turn({0, 0, 90}).Move((*WicketSkeleton())[bone].restPosition).Paint(Color::Rgb(0xFF5468)).Bind(bone));
    }
    return wicket.Build();
}

// Sends a bone through the air to lie `travel` away after a small bounce, having turned by `tumble` degrees.
void Throw(gfx::Pose& pose, int bone, float progress, Vec2 travel, float rise, Vec3 tumble)
{
    constexpr float landing = 0.75f;
    const float drop = (*pose.GetSkeleton())[bone].restPosition.y - stumpRadius;
    const float flight = Clamp01(progress / landing);
    const float bounce = InverseLerp(landing, 1, progress);
    // The first term is an arc that peaks at `rise` halfway through the flight; the second brings
    // the part down by `drop`, so that it lands with its middle one stump radius above the turf.
    // The off stump, for one, drops 0.425 - 0.034 = 0.391. The last term is a bounce of at most
    // 0.1.
    const float height = 4 * rise * flight * (1 - flight) - drop * flight * flight + 0.4f * bounce * (1 - bounce);
    // The flight covers 88% of the way and the slide after landing the rest, slowing to a stop.
    const Vec2 along = travel * (0.88f * flight + 0.12f * bounce * (2 - bounce));
    pose.Move(bone, {along.x, height, along.y}).Turn(bone, tumble * flight);
}

void BreakWicket(gfx::Pose& pose, float time)
{
    // A damped swing from 0 to 1 that overshoots: after about 0.1 seconds it reaches 1.23, so the
    // middle stump leans nearly 25 degrees before it settles at 20.
    const float shudder = 1 - std::exp(-14 * time) * std::cos(30 * time);
    // Each time is divided by that part's own duration, which must not exceed fallSeconds, or the
    // clip would end before the part came to rest.
    Throw(pose, OffStump, time / 1.1f, {-0.7f, 2.3f}, 0.65f, {450, -25, 0});
    Throw(pose, OffBail, time / fallSeconds, {-1.1f, 3}, 1.3f, {200, 500, 720});
    Throw(pose, LegBail, time / 1.3f, {0.9f, 1.9f}, 1, {300, -320, -900});
    pose.Turn(MiddleStump, Vec3(20, 0, -5) * shudder).Turn(LegStump, Vec3(4, 0, -6) * shudder);
}

gfx::ClipSetPtr WicketClips()
{
    const gfx::Pose whole(WicketSkeleton());
    auto clips = std::make_shared<gfx::ClipSet>(WicketSkeleton());
    clips->Add("Reset", gfx::Clip().Key(0, whole).FadeIn(0));
    // The two equal keys only give the clip its length; BreakWicket supplies the motion. Without a
    // fade the wicket breaks at the moment of the hit.
    clips->Add("Bowled_OffStump", gfx::Clip().Key(0, whole).Key(fallSeconds, whole).FadeIn(0).Adjust(BreakWicket));
    return clips;
}

gfx::MeshPtr BallMesh()
{
    constexpr float radius = ground::ballRadius;
    constexpr float seam = radius * 0.09f;
    MeshBuilder ball = gfx::Sphere(radius, 14);
    // The band stands 1% proud of the ball, or the surface would hide it.
    ball.Add(gfx::Lathe({{radius * 1.01f, -seam}, {radius * 1.01f, seam}}, 14).Paint(Color::Rgb(0xE5485D)));
    return ball.Turn({0, 0, 75}).Build();
}

} // namespace

Node& AddBall(Node& parent)
{
    static const gfx::MeshPtr mesh = BallMesh();
    // It is brighter than white, so that even its shaded side stands out.
    return gfx::AddMesh(parent, "ballModel", mesh, {.color = {1.35f, 1.35f, 1.3f}}).GetNode();
}

gfx::Animator& AddStumps(Node& parent, std::string name)
{
    static const gfx::MeshPtr mesh = WicketMesh();
    static const gfx::ClipSetPtr clips = WicketClips();
    Node& node = parent.CreateChild(std::move(name));
    gfx::Animator& animator = node.AddComponent<gfx::Animator>(clips);
    gfx::AddSkinnedMesh(node, "wicket", mesh);
    // The shadow hangs on the node and not on a bone, so it stays in place when the wicket breaks.
    gfx::AddMesh(node, "shadow", gfx::Plane({ground::stumpsWidth * 2, 0.6f}),
                 {.color = Color::Black().WithAlpha(0.35f),
                  .texture = gfx::Texture::SoftDot(),
                  .lit = false,
                  .blend = gfx::Blend::Alpha,
                  .depth = gfx::Depth::Decal});
    return animator;
}

} // namespace luminars::art
