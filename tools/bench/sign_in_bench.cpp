/*
 * Times a start-up until sign-in, the general download and four stores have come through, for a
 * new player and for a returning one. A round resets the globals and opens the data folder off the
 * clock, then installs the platform and runs the three waits in turn. A returning player keeps one
 * folder through the rounds, so it still holds what the round before wrote.
 */
#include "content/default_platform.h"
#include "core/zb_main_data.h"
#include "engine/base/data_folder.h"
#include "engine/base/files.h"
#include "engine/base/reset.h"
#include "support/services_start_up.h"

#include <benchmark/benchmark.h>

namespace luminars {

namespace {

// The callbacks write to locals, so the wait must outlast the last answer. An empty store counts
// as answered but not as stocked: three stocked out of four gives false.
bool LoadStoresAndWait()
{
    const std::string stores[] = {ZBBackend::StoreGold, ZBBackend::StoreCash, ZBBackend::StorePacks(),
                                  ZBBackend::StoreEvent};
    size_t answered = 0;
    size_t stocked = 0;
    for (const std::string& store : stores) {
        ZBBackend::GetStoreItems(store, [&](const StorePackData& offers) {
            ++answered;
            stocked += !offers.data.empty();
        });
    }
    Scheduler::StepUntil([&] { return answered == std::size(stores); });
    return stocked == std::size(stores);
}

// From opening the backend to having the title data, roster, settings, news, balances and all four stores. It waits
// for the disk as in play, but not for frames. The budget is 100 ms.
void SignInAndDownload(benchmark::State& state, bool isNewPlayer)
{
    Files::isSyncing = true;
    std::optional<TemporaryFolder> folder;
    for (auto _ : state) {
        state.PauseTiming();
        ResetGlobals();
        DataFolder::Close();
        // The old folder is closed by now, as emplace destroys it before making the new one.
        if (isNewPlayer || !folder)
            folder.emplace();
        const Status opened = DataFolder::Open(folder->Path());
        ZBMainData::Setup();
        state.ResumeTiming();

        content::InstallDefaultPlatform({.dataFolder = folder->Path()});
        if (!opened || !SignInAndWait() || !LoadEverythingAndWait() || !LoadStoresAndWait()) {
            state.SkipWithError("the start-up did not finish");
            break;
        }
    }
    state.counters["cricketers"] = MasterCricketerList::All().size();
    ResetGlobals();
    DataFolder::Close();
}
// Real time, because processor time would leave out the waits for the disk.
BENCHMARK_CAPTURE(SignInAndDownload, NewPlayer, true)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SignInAndDownload, ReturningPlayer, false)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

} // namespace luminars
