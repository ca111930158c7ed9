/*
 * Renders a figure wearing a given kit and delivers the picture as a texture to a callback, or as
 * a bitmap to the picture catalogue. RenderKit and RenderKits start timed steps: CreateSnapshots
 * awaits CreateSnapshot for one kit after another, and that calls back with a texture painted by
 * Photograph. The catalogue reaches Photograph directly, by the kit's id.
 */
#include "art/figure/render_kit_icon.h"

#include "art/figure/figure_renderer.h"
#include "art/figure/figure_rig.h"
#include "art/figure/kit_patterns.h"
#include "core/zb_kit.h"
#include "data/sheet_kits.h"
#include "data/sheet_storage.h"
#include "engine/base/log.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/render_target.h"
#include "engine/ui/pictures.h"

#include <glm/gtc/matrix_transform.hpp>

namespace luminars {
namespace {

constexpr float secondsToSnapshot = 0.5f;
// Together with the wait before each picture, this has three kits called back at about 0.5, 2 and
// 3.5 seconds.
constexpr float secondsBetweenKits = 1;

// The catalogue asks for a few pixels to learn whether a picture exists, which is not worth starting GL for.
constexpr int smallestPhotograph = 16;

// It needs no scene, so it can be done in the middle of drawing one.
gfx::Bitmap Photograph(const ZBKit& kit, glm::ivec2 size)
{
    if (size.y < smallestPhotograph)
        return gfx::Bitmap(size, kit.GetColor(0));

    ZBKitCreator painter;
    painter.SetKit("PLAYER", 21, &kit, nullptr, nullptr);
    art::Outfit outfit{.equipment = Equipment::CapOnly()};
    outfit.Tint(kit);

    art::Posture posture;
    posture.Hips({0, 0.975f, 0}, {0, -10, 0}).Chest({-3, -10, 0}).Head({4, -18, 0});
    posture.Swing(art::Left, -4, 14, 20).Swing(art::Right, -4, 14, 20);
    gfx::Pose pose(art::FigureSkeleton());
    posture.Solve(pose);
    std::vector<Mat4> bones;
    pose.WriteSkinMatrices(bones);

    // From 4 away, 16.4 degrees take in 2 * 4 * tan(8.2) = 1.15 of height around 1.33, so about
    // 0.75 to 1.91. The aspect of 1 expects a square size.
    gfx::DrawList list({{0, 1.33f, 4}, Euler(0, 180, 0), glm::perspectiveLH_NO(Radians(16.4f), 1.0f, 1.0f, 10.0f)});
    art::SubmitFigure(list, outfit, painter, art::Detail::Close, Mat4(1), bones);
    gfx::RenderTarget film(size, gfx::RenderTarget::Kind::Scene);
    film.Draw([&] { list.Draw({.towardsSun = {0.45f, 0.5f, 0.75f}}); });
    return film.Read();
}

} // namespace

void RenderKitIcon::RenderKit(const ZBKit& kit, OnRendered onComplete)
{
    scope.Run(CreateSnapshot(&kit, std::move(onComplete)));
}

void RenderKitIcon::RenderKits(std::vector<const ZBKit*> kits, OnRendered onComplete)
{
    Log::Info("Start rendering all kits!");
    scope.Run(CreateSnapshots(std::move(kits), std::move(onComplete)));
}

// The row is read after the wait, so it has to outlive the steps. The callback is taken by value
// because a reference could dangle by then.
Steps RenderKitIcon::CreateSnapshot(const ZBKit* kit, OnRendered onComplete)
{
    co_await Seconds(secondsToSnapshot);
    const glm::ivec2 size(iconSize);
    // The painter gets a copy of the kit and so doesn't need the row later.
    if (onComplete)
        onComplete(gfx::Texture::Painted(size, [size, shown = *kit] { return Photograph(shown, size); }), *kit);
}

Steps RenderKitIcon::CreateSnapshots(std::vector<const ZBKit*> kits, OnRendered onComplete)
{
    for (const ZBKit* kit : kits) {
        Log::Info("Start kit: {}", kit->id);
        co_await CreateSnapshot(kit, onComplete);
        Log::Info("CreateSnapshot: {}", kit->id);
        co_await Seconds(secondsBetweenKits);
    }
}

void art::AddKitPictures()
{
    ui::Pictures::AddSvgFamily(ZBData::storage.KitPatterns().path + "/v3/", [](std::string_view id) {
        // Pure red, green and blue keep the three kit colours apart. The id is checked first
        // because ClothSvg would draw a plain shirt for a wrong one.
        const std::array channels{Color{1, 0, 0}, Color{0, 1, 0}, Color{0, 0, 1}};
        return Contains(KitPatternIds(), id) ? std::optional(ClothSvg(id, channels)) : std::nullopt;
    });
    ui::Pictures::AddBitmapFamily(ZBData::storage.KitRenders().path + "/", Vec2(RenderKitIcon::iconSize),
                                  [](std::string_view id, glm::ivec2 size) {
                                      const ZBKit* kit = ZBData::kits.Find(id);
                                      return kit ? std::optional(Photograph(*kit, size)) : std::nullopt;
                                  });
}

} // namespace luminars
