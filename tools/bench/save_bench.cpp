#include "engine/base/data_folder.h"
#include "engine/base/files.h"
#include "engine/base/reset.h"
#include "services/zb_backend.h"
#include "support/built_in_roster.h"
#include "support/full_save.h"

#include <benchmark/benchmark.h>

namespace luminars {

namespace {

constexpr int cards = 300;
constexpr int ballsPlayed = 100;

// A data folder with a seasoned player's save in it, written without waiting for the disk.
class SeasonedGame {
public:
    explicit SeasonedGame(benchmark::State& state)
    {
        Files::isSyncing = false;
        if (const Status opened = DataFolder::Open(folder.Path()); !opened)
            state.SkipWithError(opened.error.c_str());
        ResetGlobals();
        Random::Seed(1);
        ZBMainData::Setup();
        LoadBuiltInRoster();
        FillSave(cards, ballsPlayed);
        state.counters["bytes"] = Files::Read(ZBMainData::FilePathES()).value_or("").size();
    }

    ~SeasonedGame()
    {
        ResetGlobals();
        DataFolder::Close();
    }

private:
    TemporaryFolder folder;
};

// The budget is 3 ms.
void WriteSave(benchmark::State& state)
{
    const SeasonedGame game(state);
    for (auto _ : state) {
        // A save that has not changed is not written.
        ++ZBMainData::file->userData.matchesPlayed;
        ZBMainData::SaveFile();
    }
}
BENCHMARK(WriteSave)->Unit(benchmark::kMillisecond);

void LoadSave(benchmark::State& state)
{
    const SeasonedGame game(state);
    for (auto _ : state)
        ZBMainData::LoadFile();
}
BENCHMARK(LoadSave)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace luminars
