/*
 * Measures two pieces of game logic without an engine or a scene: opening a pack and playing
 * through a tournament. Both first make a NewGame, which sets up the global save and roster that
 * the timed code relies on, and keep it until the timing is over.
 */
#include "core/master_cricketer_list.h"
#include "core/zb_main_data.h"
#include "data/sheet_international_tournaments.h"
#include "data/sheet_pack.h"
#include "data/sheet_team.h"
#include "data/sheet_zb_cricketer.h"
#include "engine/base/data_folder.h"
#include "engine/base/files.h"
#include "engine/base/reset.h"
#include "meta/zb_gacha.h"
#include "services/zb_backend.h"
#include "support/built_in_roster.h"
#include "support/tournament_runner.h"

#include <benchmark/benchmark.h>

namespace luminars {
namespace {

// A new player's save and the built-in roster, for as long as this lasts.
struct NewGame {
    explicit NewGame(benchmark::State& state)
    {
        // The folder is opened before the main data is set up.
        if (const Status opened = DataFolder::Open(folder.Path()); !opened)
            state.SkipWithError(opened.error.c_str());
        ResetGlobals();
        // With a fixed seed, the random draws follow the same sequence in each run.
        Random::Seed(1);
        ZBMainData::Setup();
        LoadBuiltInRoster();
    }

    ~NewGame()
    {
        // The folder member is destroyed only after this body, so it is closed while it still
        // exists.
        ResetGlobals();
        DataFolder::Close();
    }

    TemporaryFolder folder;
};

// The built-in pack that searches the roster most often. Budget: 1 ms.
void DrawLargestPack(benchmark::State& state)
{
    const NewGame game(state);
    const auto cricketerDraws = [](const ZBPack& pack) {
        return std::ranges::count(ZBGacha::GetGachaItemsFromPack(pack, ZBGacha::previewRoll), "Cricketer",
                                  &ZBGachaItem::id);
    };
    // Packs are compared by the number of Cricketer items in their preview roll; among equals the
    // first one wins.
    const ZBPack& pack = *std::ranges::max_element(ZBData::pack, {}, cricketerDraws);
    state.SetLabel(pack.id);
    for (auto _ : state)
        benchmark::DoNotOptimize(ZBGacha::OpenGacha(pack));
}
BENCHMARK(DrawLargestPack)->Unit(benchmark::kMillisecond);

// The built-in tournament with the most fixtures (91), from the draw to the champion. Budget: 20 ms.
void SimulateLargestTournament(benchmark::State& state)
{
    const NewGame game(state);
    const ZBTournamentData& cup = ZBData::internationalTournaments.WorldCup15();
    std::vector<const ZBTeam*> teams;
    for (const std::string& teamId : cup.teams)
        teams.push_back(&ZBData::team.Get(teamId));

    for (auto _ : state) {
        // A fresh tournament for each pass, as a completed one would leave the loop below nothing
        // to do.
        TournamentProgressData tournament;
        tournament.SetupNewProgress(cup, teams, teams[0]->Copy(), 20, ZBMatchData::Difficulty::Medium);
        // The callback simulates the player's own matches too, so that nothing waits for a match
        // to be played.
        while (!tournament.IsTournamentComplete())
            AdvanceTournament(tournament, [&](TournamentMatchData& own) { tournament.SimulateCompletedMatch(own); });
        benchmark::DoNotOptimize(tournament);
    }
}
BENCHMARK(SimulateLargestTournament)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace luminars
