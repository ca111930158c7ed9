#include "art/figure/cricketer_creator.h"
#include "art/figure/figure_renderer.h"
#include "art/figure/figure_rig.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/mesh.h"
#include "engine/ui/canvas.h"
#include "engine/ui/world_anchor.h"
#include "gameplay/match_cameras.h"
#include "gameplay/ui/zb_ui_control.h"
#include "gameplay/zb_game_batter.h"
#include "gameplay/zb_game_fielder.h"
#include "gameplay/zb_game_fielders_parent.h"
#include "support/match_scene_fixture.h"

#include <fmt/format.h>

namespace luminars {
namespace {

using drive::Skill;

class MatchCamera : public MatchSceneFixture {};

float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to)
{
    const Vec3 along = to - from;
    const float length = glm::dot(along, along);
    const float share = length > 1e-8f ? Clamp01(glm::dot(point - from, along) / length) : 0;
    return glm::distance(point, from + along * share);
}

// How far the figure as drawn reaches out of the shapes the camera keeps clear of, and where.
struct Overhang {
    float metres = 0;
    Vec3 at{};
    // Of the shape it is nearest.
    int nearest = -1;
};

// Every point of the figure as it is drawn now, but for his bat when it is left out.
std::vector<Vec3> DrawnPoints(CricketerCreator& creator, const gfx::View& view, bool withBat = true)
{
    std::vector<Vec3> points;
    for (gfx::Renderer* renderer : gfx::Renderer::Active()) {
        auto* figure = dynamic_cast<art::FigureRenderer*>(renderer);
        if (!figure || &figure->GetNode() != &creator.GetNode())
            continue;
        gfx::DrawList list(view);
        figure->Submit(list);
        list.VisitSolidMeshes([&](const gfx::Mesh& mesh, const Mat4& toWorld, std::span<const Mat4> bones) {
            for (const gfx::Vertex& vertex : mesh.Vertices()) {
                Vec3 position = vertex.position;
                if (!bones.empty()) {
                    if (!withBat && vertex.bones[0] == art::bone::bat && vertex.bones[1] == art::bone::bat)
                        continue;
                    const Mat4 skin =
                        bones[vertex.bones[0]] * (1 - vertex.boneBlend) + bones[vertex.bones[1]] * vertex.boneBlend;
                    position = Vec3(skin * Vec4(position, 1));
                }
                points.emplace_back(toWorld * Vec4(position, 1));
            }
        });
    }
    return points;
}

Overhang OverhangOf(CricketerCreator& creator, const gfx::View& view)
{
    const std::vector<Capsule> shapes = FigureShapes(creator);
    Overhang most;
    for (const Vec3 point : DrawnPoints(creator, view)) {
        float outside = std::numeric_limits<float>::max();
        int nearest = -1;
        for (int i = 0; i < Count(shapes); ++i) {
            const float gap = DistanceToSegment(point, shapes[i].from, shapes[i].to) - shapes[i].radius;
            if (gap < outside) {
                outside = gap;
                nearest = i;
            }
        }
        if (outside > most.metres)
            most = {outside, point, nearest};
    }
    return most;
}

// Whatever a figure does, at the crease, in the run-up or in the field, nothing of him as he is drawn is outside
// what the follow view keeps its line to the ball clear of.
TEST_F(MatchCamera, TheShapesTheCameraAvoidsHoldEveryFigureAsDrawn)
{
    constexpr float leeway = 0.02f;
    std::map<std::string, Overhang> worst;
    Scope watching;
    int step = 0;
    watching.EveryStep([&] {
        ZBGameControl* control = drive::FindMatch();
        const gfx::Camera* camera = gfx::Camera::Main();
        if (!control || !camera || ++step % 4 != 0)
            return true;
        const auto measure = [&](const std::string& name, CricketerCreator* creator) {
            if (!creator || !creator->IsActiveInHierarchy())
                return;
            const Overhang overhang = OverhangOf(*creator, camera->GetView());
            Overhang& kept = worst[name];
            if (overhang.metres > kept.metres)
                kept = overhang;
        };
        measure("the striker", control->creatorBatter1.Get());
        measure("the non-striker", control->creatorBatter2.Get());
        measure("the bowler", control->creatorBowler.Get());
        if (control->gameFielders) {
            for (const ZBGameFielder& fielder : control->gameFielders->fielders)
                measure("a fielder", &fielder.Creator());
        }
        return true;
    });
    Open({.balls = 60});
    for (const Skill skill : {Skill::good, Skill::novice, Skill::perfect, Skill::idle, Skill::good})
        ASSERT_TRUE(Bat(skill, 6));
    ASSERT_FALSE(worst.empty());
    for (const auto& [name, overhang] : worst)
        EXPECT_LE(overhang.metres, leeway)
            << fmt::format("{} reaches {:.2f} m outside shape {}, at {:.2f},{:.2f},{:.2f}", name, overhang.metres,
                           overhang.nearest, overhang.at.x, overhang.at.y, overhang.at.z);
}

// The ring on the ball goes off with it after the shot, and never lies over the striker as the ball leaves his bat,
// whatever the zone, the height and the timing of the shot.
TEST_F(MatchCamera, TheRingOnTheBallLeavesTheStrikerInSightAtContact)
{
    constexpr int framesWatched = 12;
    Open({.balls = 60});
    const auto& indicator = *dynamic_cast<ui::Element*>(Control().uiControl->Find("timingIndicator"));
    const auto& ring = *dynamic_cast<ui::Element*>(Control().uiControl->Find("indicatorImage"));
    // How many points of him as he is drawn, but for his bat, lie under the band of the ring as it shows now.
    const auto underRing = [&] {
        // As it is placed when the picture is drawn.
        ui::WorldAnchor::PlaceAll();
        if (!ring.IsActiveInHierarchy() || indicator.alpha < 0.1f)
            return 0;
        const ui::Rect shown = ring.CanvasRect();
        const float outer = shown.size.x / 2 * 58 / 52, inner = shown.size.x / 2 * 17 / 26;
        int under = 0;
        const gfx::Camera& camera = *Control().mainCamera;
        for (const Vec3 point : DrawnPoints(*Control().creatorBatter1, camera.GetView(), false)) {
            const std::optional<Vec2> pixel = camera.WorldToScreen(point);
            const float distance = pixel ? glm::distance(ui::Canvas::FromPixels(*pixel), shown.Center()) : 0;
            under += pixel && distance >= inner && distance <= outer ? 1 : 0;
        }
        return under;
    };
    int shots = 0;
    for (const float secondsLate : {0.0f, 0.04f}) {
        for (int degrees = -160; degrees <= 160; degrees += 40) {
            for (const bool isLofted : {false, true}) {
                const std::string shot = fmt::format("{} degrees, {}, {} s late", degrees,
                                                     isLofted ? "lofted" : "along the ground", secondsLate);
                bool isHit = false;
                Scope listening;
                ZBGameBatter::OnHitBall.Subscribe(listening, [&](const StructHitBall&) { isHit = true; });
                ASSERT_TRUE(player.AwaitDelivery()) << shot;
                player.Swing(float(degrees), isLofted, secondsLate);
                robot.Until([&] { return isHit || Control().CurrentState() != State::BallDelivery; });
                for (int frame = 0; isHit && frame < framesWatched; ++frame) {
                    robot.Step();
                    EXPECT_EQ(underRing(), 0) << shot << ", " << frame << " frames after the shot";
                }
                shots += isHit ? 1 : 0;
                ASSERT_TRUE(Bat(Skill::idle, 1));
            }
        }
    }
    EXPECT_GT(shots, 30);
}

} // namespace
} // namespace luminars
