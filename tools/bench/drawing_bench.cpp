/*
 * Measures drawing and stepping a small field, and posing a single figure. BuildField sets up the
 * global scene and lets it run for 60 steps, after which DrawField hands it to StepAndDraw, while
 * StepField only steps it. PoseFigure needs neither field nor engine.
 */
#include "bench/drawing_loop.h"
#include "engine/base/reset.h"
#include "engine/gfx/particles.h"
#include "engine/gfx/trail.h"
#include "engine/host/engine.h"
#include "engine/scene/scenes.h"
#include "support/test_figure.h"

#include <benchmark/benchmark.h>

namespace luminars {
namespace {

// Running figures in front of a stand, on a field that fills most of the picture.
void BuildField(int figureCount)
{
    ResetGlobals();
    Node& root = Scenes::Root();
    Node& eye = AddTestField(root).GetNode();
    eye.SetPosition({0, 4, -12});
    eye.LookAt({0, 1, 0});
    // Rows of five centred on x = 0, each row 4 further from the eye: figure 7 has i % 5 = 2 and i
    // / 5 = 1, so it stands at (0, 0, 4).
    for (int i = 0; i < figureCount; ++i)
        AddTestFigure(root, {(i % 5 - 2) * 2.5f, 0, i / 5 * 4.0f});

    const gfx::Bitmap crowd = gfx::Bitmap::Generate({256, 256}, [](Vec2 uv) { return Color{uv.x, uv.y, 0.5f}; });
    gfx::AddMesh(root, "stand", gfx::Lathe({{68, 0}, {85, 12}}, 48).InsideOut().MapUv({0, 0}, {24, 1}),
                 {.texture = gfx::Texture::Make(crowd, {.repeat = true, .mipmaps = true}), .lit = false});
    root.CreateChild("sparks").AddComponent<gfx::Particles>(gfx::ParticleStyle{.rate = 150, .speed = {1, 4}});
    Scenes::Step(60);
}

void DrawField(benchmark::State& state, Engine::Edges edges)
{
    BuildField(state.range(0));
    // This also resets the globals, which the other benchmarks here do themselves.
    StepAndDraw(state, edges);
}
BENCHMARK_CAPTURE(DrawField, Rough, Engine::Edges::Rough)
    ->Arg(0)
    ->Arg(15)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(DrawField, Smooth, Engine::Edges::Smooth)->Arg(15)->Unit(benchmark::kMillisecond)->UseRealTime();

void StepField(benchmark::State& state)
{
    BuildField(15);
    Engine engine;
    for (auto _ : state)
        engine.Step();
    ResetGlobals();
}
BENCHMARK(StepField)->Unit(benchmark::kMicrosecond);

void PoseFigure(benchmark::State& state)
{
    ResetGlobals();
    gfx::Animator& animator = AddTestFigure(Scenes::Root());
    for (auto _ : state) {
        // The time moves on in each pass, so that no pass asks for the same moment as the one
        // before.
        animator.SetTime(animator.Time() + Clock::step);
        benchmark::DoNotOptimize(animator.SkinMatrices().data());
    }
    ResetGlobals();
}
BENCHMARK(PoseFigure)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace luminars
