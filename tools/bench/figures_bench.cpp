/*
 * Measures what thirteen dressed cricketers cost in a stadium: drawing them, dressing them again
 * and posing them, besides painting one kit and rendering pictures of kits. All but the last start
 * from BuildDelivery, which resets the globals, fills the scene and returns pointers to figures
 * that the scene owns. Those pointers are therefore used only before the next reset.
 */
#include "art/figure/cricketer_creator.h"
#include "art/ground/ground_layout.h"
#include "art/ground/stadium.h"
#include "art/pictures/picture_names.h"
#include "bench/drawing_loop.h"
#include "core/cricketer.h"
#include "data/sheet_kits.h"
#include "data/sheet_team.h"
#include "engine/base/reset.h"
#include "engine/gfx/camera.h"
#include "engine/host/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pictures.h"

#include <benchmark/benchmark.h>

namespace luminars {
namespace {

// The sheet must hold at least thirteen cricketers. They are copied once into a static vector,
// because the figures are given pointers to its elements, which have to stay where they are from
// one benchmark to the next.
const std::vector<Cricketer>& Thirteen()
{
    static const std::vector<Cricketer> cricketers(ZBData::zBCricketer.begin(),
                                                   std::next(ZBData::zBCricketer.begin(), 13));
    return cricketers;
}

// A delivery seen from behind the bowler, with the whole field in the picture.
std::vector<CricketerCreator*> BuildDelivery()
{
    ResetGlobals();
    art::AddPictures();
    Node& root = Scenes::Root();
    art::Stadium::AddTo(root, art::Venue::Day);
    auto& camera = root.CreateChild("camera").AddComponent<gfx::Camera>();
    camera.environment = art::Stadium::Lighting(art::Venue::Day);
    camera.fieldOfView = 40;
    camera.GetNode().SetPosition({0, 4.5f, -17});
    camera.GetNode().LookAt({0, 0, 5});

    std::vector<CricketerCreator*> figures;
    const auto add = [&](Vec3 position, Equipment equipment, std::string_view clip) {
        CricketerCreator& figure = CricketerCreator::AddTo(root);
        // The number of figures so far is the index of the next cricketer, so push_back has to
        // come after this. The four calls and the loop of nine below use up all thirteen; one more
        // would read past the end. The team is picked by using equipment.bat as an offset into the
        // sheet.
        figure.Create(&Thirteen()[figures.size()], *std::next(ZBData::team.begin(), equipment.bat), equipment);
        figure.GetNode().SetPosition(position);
        figure.GetNode().LookAt({0, 0, 0});
        figure.SetAnimationTrigger(clip);
        figures.push_back(&figure);
    };
    add({0.3f, 0, art::ground::poppingCreaseZ}, Equipment::Batter(), "Idle");
    add({1.5f, 0, -art::ground::poppingCreaseZ}, Equipment::Batter(), "RunnerIdle");
    add({-1, 0, -art::ground::stumpsZ}, Equipment::Bare(), "BowlerRunning");
    add({-0.5f, 0, 13}, Equipment::Keeper(), "ReadyKeeper");
    // Three rows, at z = 14, 23 and 32. For i = 4, x is -0.5 * 4 = -2 and z is 14 + 1 * 9 = 23,
    // and as 4 is even the clip is RunningLoop.
    for (int i = 0; i < 9; ++i)
        add({(i - 4.5f) * 4, 0, 14.0f + i % 3 * 9}, Equipment::CapOnly(), i % 2 ? "ReadyFielder" : "RunningLoop");
    Scenes::Step(30);
    return figures;
}

void DrawStadiumWithFigures(benchmark::State& state, Engine::Edges edges)
{
    BuildDelivery();
    StepAndDraw(state, edges);
}
BENCHMARK_CAPTURE(DrawStadiumWithFigures, Rough, Engine::Edges::Rough)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawStadiumWithFigures, Smooth, Engine::Edges::Smooth)->Unit(benchmark::kMillisecond)->UseRealTime();

void DressThirteenAgain(benchmark::State& state)
{
    const std::vector<CricketerCreator*> figures = BuildDelivery();
    for (auto _ : state) {
        for (CricketerCreator* figure : figures) {
            // Each figure gets back the cricketer, team and equipment it already has, so only the
            // cost of dressing is measured, not a change of looks.
            figure->Create(figure->MyCricketer(), figure->MyTeam(), figure->GetEquipment());
            benchmark::DoNotOptimize(figure->kitCreator.KitTexture());
        }
    }
    ResetGlobals();
}
BENCHMARK(DressThirteenAgain)->Unit(benchmark::kMicrosecond);

void PoseThirteen(benchmark::State& state)
{
    const std::vector<CricketerCreator*> figures = BuildDelivery();
    for (auto _ : state) {
        // The step of the whole scene is timed together with the thirteen poses.
        Scenes::Step();
        for (CricketerCreator* figure : figures)
            benchmark::DoNotOptimize(figure->GetAnimator().SkinMatrices().data());
    }
    ResetGlobals();
}
BENCHMARK(PoseThirteen)->Unit(benchmark::kMicrosecond);

void PaintOneKit(benchmark::State& state)
{
    const art::KitDesign design = BuildDelivery().front()->kitCreator.Design();
    for (auto _ : state)
        benchmark::DoNotOptimize(art::PaintKit(design));
    ResetGlobals();
}
BENCHMARK(PaintOneKit)->Unit(benchmark::kMillisecond);

void PhotographKit(benchmark::State& state)
{
    art::AddPictures();
    size_t next = 0;
    for (auto _ : state) {
        // The index wraps round, so the kits are taken in turn: if there were ten, next = 3 and
        // next = 13 would pick the same one. The sheet must not be empty, as the remainder would
        // then divide by zero.
        const ZBKit& kit = *std::next(ZBData::kits.begin(), next++ % ZBData::kits.Length());
        benchmark::DoNotOptimize(ui::Pictures::Render(kit.LoadTextureFromResources(), {160, 160}));
    }
    ResetGlobals();
}
BENCHMARK(PhotographKit)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace luminars
