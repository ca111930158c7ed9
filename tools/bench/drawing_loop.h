#pragma once

#include "engine/base/reset.h"
#include "engine/host/engine.h"

#include <benchmark/benchmark.h>

namespace luminars {

// Steps and draws the scene that is set up, without a window, and then clears it away. The first frame compiles the
// shaders and models and paints whatever is new, so it is not timed; what it drew is counted.
inline void StepAndDraw(benchmark::State& state, Engine::Edges edges)
{
    Engine engine;
    const gfx::DrawStats stats = engine.DrawUnseen(edges);
    for (auto _ : state) {
        engine.Step();
        engine.DrawUnseen(edges);
    }
    state.counters["triangles"] = stats.triangles;
    state.counters["draws"] = stats.drawCalls;
    ResetGlobals();
}

} // namespace luminars
