#include "art/pictures/picture_names.h"
#include "art/pictures/portrait.h"
#include "engine/ui/pictures.h"

#include <benchmark/benchmark.h>

namespace luminars {
namespace {

// What a screen pays the first time that it shows a picture, at the picture's usual size in a 1280x720 window.
void DrawPicture(benchmark::State& state, const std::string& name, glm::ivec2 size)
{
    art::AddPictures();
    for (auto _ : state)
        benchmark::DoNotOptimize(ui::Pictures::Render(name, size));
}

BENCHMARK_CAPTURE(DrawPicture, frame, "Cards/card_luminar", {140, 196})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawPicture, portrait, art::Portrait().Picture(), {104, 104})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawPicture, crest, "TeamLogos/textures/basic/tigers", {96, 96})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawPicture, pack, "Packs/playerPackLuminar", {180, 252})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawPicture, scenery, art::picture::stadium, {1280, 720})->Unit(benchmark::kMillisecond);

} // namespace
} // namespace luminars
