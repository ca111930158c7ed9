/*
 * Puts a posed cricketer and its shadow into a draw list. Submit drops a figure that is out of
 * view, picks a level of detail from its size in the picture, and hands outfit, kit and skin
 * matrices to SubmitFigure, which chooses the meshes to suit. Built meshes stay in a cache, so
 * figures with the same detail and looks share them and differ only in material, transform and
 * bones. The shadow is placed from the pose, not from the meshes.
 */
#include "art/figure/figure_renderer.h"

#include "art/figure/figure_rig.h"
#include "art/figure/kit_patterns.h"
#include "core/zb_kit.h"
#include "core/zb_util.h"
#include "engine/gfx/draw_list.h"

namespace luminars::art {
namespace {

// Wide enough for a raised bat or a leap.
const gfx::Bounds figureBounds{{0, 1.1f, 0}, 1.8f};
// The share of the picture's height that a standing figure must take up for each level of detail.
constexpr float closeFrom = 0.48f;
constexpr float middleFrom = 0.13f;
// Half the height of a standing figure. Submit measures size with this instead of the radius of
// figureBounds, which leaves room for a raised bat.
constexpr float halfHeight = 0.92f;
// Over whatever is painted on the ground.
constexpr int shadowOrder = 1000;
// Pads often have the colour of the trousers, and should stand out from them.
constexpr float padSheen = 0.16f;

// Each mesh is modelled when it is first seen, and kept.
template <class... Variant>
const gfx::Mesh& MeshOf(gfx::MeshBuilder (*model)(Variant...), Variant... variant)
{
    // Models with the same parameter types share one map, so the function pointer has to be part
    // of the key. Entries of a std::map stay put, which keeps earlier references good as more
    // meshes come in.
    static std::map<std::tuple<decltype(model), Variant...>, gfx::MeshPtr> meshes;
    gfx::MeshPtr& mesh = meshes[{model, variant...}];
    if (!mesh)
        mesh = model(variant...).Build();
    return *mesh;
}

// Pure black would show no form at all.
Color Lifted(Color color)
{
    return color.Lighter(0.06f);
}

} // namespace

void Outfit::Tint(const ZBKit& kit)
{
    pads = ZBUtil::TryParseColor(kit.colorPads).value_or(pads);
    helmet = ZBUtil::TryParseColor(kit.colorHelmet).value_or(helmet);
    cap = ZBUtil::TryParseColor(kit.colorCap).value_or(cap);
}

void SubmitFigure(gfx::DrawList& list, const Outfit& outfit, ZBKitCreator& kit, Detail detail, const Mat4& toWorld,
                  std::span<const Mat4> bones)
{
    const auto add = [&](const gfx::Mesh& mesh, const gfx::Material& material) {
        if (mesh.TriangleCount() > 0)
            list.AddMesh(mesh, material, toWorld, bones);
    };
    const Equipment& worn = outfit.equipment;
    const Looks& looks = kit.Design().looks;
    const float shine = detail == Detail::Close ? 1 : 0;

    gfx::Material painted{.texture = kit.KitTexture()};
    // A negative determinant means that the transform mirrors the figure. The texture is then read
    // at 1 - u, so 0.2 reads from 0.8.
    if (glm::determinant(glm::mat3(toWorld)) < 0) {
        painted.uvOffset.x = 1;
        painted.uvScale.x = -1;
    }
    add(MeshOf(ModelBody, detail, looks.isFemale), painted);
    add(MeshOf(ModelHair, detail, looks.hairStyle, worn.helmet || worn.cap),
        {.color = Sunlit(looks.hair), .gloss = 0.12f * shine});
    if (worn.gloves)
        add(MeshOf(worn.bat ? ModelBattingGloves : ModelKeepingGloves, detail), {});
    else
        add(MeshOf(ModelHands, detail), painted);

    // A helmet wins where the equipment has both.
    if (worn.helmet) {
        add(MeshOf(ModelHelmet, detail), {.color = Lifted(outfit.helmet), .gloss = 0.45f * shine});
        add(MeshOf(ModelGrille, detail), {});
    } else if (worn.cap) {
        add(MeshOf(ModelCap, detail), {.color = Lifted(outfit.cap)});
    }
    // The badge contrasts with the hat's own colour, before Lifted: dark above a brightness of
    // 0.6, otherwise white.
    if (detail == Detail::Close && (worn.helmet || worn.cap)) {
        const bool isHatLight = Brightness(worn.helmet ? outfit.helmet : outfit.cap) > 0.6f;
        add(MeshOf(ModelBadge, worn.helmet), {.color = isHatLight ? Color::Rgb(0x1C2D5C) : Color::White()});
    }
    if (worn.pads)
        add(MeshOf(ModelPads, detail), {.color = outfit.pads.Lighter(padSheen), .doubleSided = true});
    if (outfit.hasShoes)
        add(MeshOf(ModelShoes, detail), {});
    if (worn.bat)
        add(MeshOf(ModelBat, detail), {});
}

void FigureRenderer::Submit(gfx::DrawList& list)
{
    const Mat4& toWorld = GetNode().WorldMatrix();
    const gfx::Bounds bounds = gfx::Transformed(figureBounds, toWorld);
    if (!list.view.Sees(bounds))
        return;
    // Swaps the radius of 1.8 for 0.92 but keeps the transform's scale: at double size, 3.6
    // becomes 1.84.
    const float size = list.view.ApparentSize({bounds.centre, bounds.radius * halfHeight / figureBounds.radius});
    const Detail detail = size >= closeFrom ? Detail::Close : size >= middleFrom ? Detail::Middle : Detail::Far;
    SubmitFigure(list, outfit, figure.kitCreator, detail, toWorld, figure.GetAnimator().SkinMatrices());
    SubmitShadow(list, detail);
}

// A soft pool under the body, and a darker one where each foot is near the ground.
void FigureRenderer::SubmitShadow(gfx::DrawList& list, Detail detail) const
{
    const gfx::Material material{.texture = gfx::Texture::SoftDot(),
                                 .lit = false,
                                 .blend = gfx::Blend::Alpha,
                                 .depth = gfx::Depth::Decal,
                                 .doubleSided = true,
                                 .order = shadowOrder};
    const Mat4& toWorld = GetNode().WorldMatrix();
    const auto pool = [&](Vec3 over, float radius, float opacity) {
        // Only x and z come from the bone, so the pool stays just above the figure's ground plane
        // during a leap. Using the transform's own axes makes it turn and scale with the figure.
        list.AddQuad(material, Vec3(toWorld * Vec4(over.x, 0.004f, over.z, 1)), Vec3(toWorld[0]) * radius,
                     Vec3(toWorld[2]) * radius, Color::Black().WithAlpha(opacity));
    };
    const gfx::Pose& pose = figure.GetAnimator().GetPose();
    pool(pose.Position(bone::spine), 0.66f, 0.32f);
    if (detail == Detail::Far)
        return;
    for (const Side side : bothSides) {
        const Vec3 foot =
            (pose.Position(bone::Of(bone::foot, side)) + pose.Position(bone::Of(bone::toes, side))) / 2.0f;
        // Fades as the foot rises: 0.32 at a height of 0.05, 0.16 at 0.175 and nothing at 0.3.
        pool(foot, 0.24f, 0.32f * InverseLerp(0.3f, 0.05f, foot.y));
    }
}

} // namespace luminars::art
