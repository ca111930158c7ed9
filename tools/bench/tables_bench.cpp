#include "data/all_sheets.h"

#include <benchmark/benchmark.h>

namespace luminars {
namespace {

// The tables themselves are built once, so each round builds, and frees, a fresh set of their rows. Budget: 20 ms.
void BuildAllTables(benchmark::State& state)
{
    ZBData::BuildAll();
    for (auto _ : state) {
        ForEachSheet([](const char*, const auto& sheet) {
            auto rows = sheet.Build();
            benchmark::DoNotOptimize(rows.data());
        });
    }
}
BENCHMARK(BuildAllTables)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace luminars
