/*
 * Times the way from an uninstalled platform to the store items, with a new data folder in each
 * pass or with one that the passes share. The untimed part resets the globals, opens the folder
 * and sets up the main data; the timed part then installs the platform on the same path, signs in
 * and loads.
 */
#include "content/default_platform.h"
#include "core/zb_main_data.h"
#include "engine/base/clock.h"
#include "engine/base/data_folder.h"
#include "engine/base/files.h"
#include "engine/base/reset.h"
#include "support/services_start_up.h"

#include <benchmark/benchmark.h>

namespace luminars {
namespace {

// From nothing installed to everything that the menus need, the stores included. The disk is waited for as in play.
void SignInAndDownload(benchmark::State& state)
{
    const bool isFirstRun = state.range(0) != 0;
    Files::isSyncing = true;
    Clock::UseVirtual(DateTime::FromDate(2027, 1, 31));
    std::optional<TemporaryFolder> folder;
    for (auto _ : state) {
        state.PauseTiming();
        ResetGlobals();
        DataFolder::Close();
        // With firstRun 0 only the first pass makes a folder, and the later ones find what it left
        // there.
        if (isFirstRun || !folder)
            folder.emplace();
        const bool isOpen = static_cast<bool>(DataFolder::Open(folder->Path()));
        ZBMainData::Setup();
        state.ResumeTiming();

        content::InstallDefaultPlatform({.dataFolder = folder->Path()});
        if (!isOpen || !SignInAndWait() || !LoadEverythingAndWait())
            state.SkipWithError("the game did not start");
        for (const char* store : {"StoreGold", "StoreCash", "StorePacks", "StoreEvent"})
            ZBBackend::GetStoreItems(store, {});
        Scheduler::Step();
    }
    ResetGlobals();
    DataFolder::Close();
}
BENCHMARK(SignInAndDownload)->ArgName("firstRun")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace luminars
