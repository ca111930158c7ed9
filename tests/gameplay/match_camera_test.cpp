#include "art/figure/cricketer_creator.h"
#include "art/figure/figure_renderer.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/mesh.h"
#include "gameplay/match_cameras.h"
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

Overhang OverhangOf(CricketerCreator& creator, const gfx::View& view)
{
    const std::vector<Capsule> shapes = FigureShapes(creator);
    Overhang most;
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
                    const Mat4 skin =
                        bones[vertex.bones[0]] * (1 - vertex.boneBlend) + bones[vertex.bones[1]] * vertex.boneBlend;
                    position = Vec3(skin * Vec4(position, 1));
                }
                const Vec3 world(toWorld * Vec4(position, 1));
                float outside = std::numeric_limits<float>::max();
                int nearest = -1;
                for (int i = 0; i < Count(shapes); ++i) {
                    const float gap = DistanceToSegment(world, shapes[i].from, shapes[i].to) - shapes[i].radius;
                    if (gap < outside) {
                        outside = gap;
                        nearest = i;
                    }
                }
                if (outside > most.metres)
                    most = {outside, world, nearest};
            }
        });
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
        EXPECT_LE(overhang.metres, leeway) << fmt::format("{} reaches {:.2f} m outside shape {}, at {:.2f},{:.2f},{:.2f}",
                                                           name, overhang.metres, overhang.nearest, overhang.at.x,
                                                           overhang.at.y, overhang.at.z);
}

} // namespace
} // namespace luminars
