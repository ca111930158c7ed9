/*
 * Measures three leaderboard queries against a file of 100,000 players. CrowdedFile fills the file
 * on its first call, and the rows share it. Each run then signs in one more player, adds ten
 * friends and times nothing but the question.
 */
#include "engine/base/data_folder.h"
#include "engine/base/random.h"
#include "engine/base/reset.h"
#include "platform/local/leaderboards.h"
#include "support/backend_player.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace luminars::platform {
namespace {

constexpr int playerCount = 100'000;

// As on a real board, most players have few trophies and many have the same number.
const std::filesystem::path& CrowdedFile()
{
    // Statics are destroyed in reverse order, so the folder outlives the path that lies in it.
    static const TemporaryFolder folder;
    static const std::filesystem::path path = [] {
        const auto file = folder.Path() / "backend.db";
        BackendFile(file).Transact(Access::Write, [](Database& database) {
            const BackendContent content;
            RandomGenerator random(1);
            for (int player = 1; player <= playerCount; ++player) {
                database.Run("INSERT INTO players (id, name) VALUES (?1, 'player' || ?1)", {player});
                // A random exponent crowds the low end, and the integer division rounds down to
                // tens: a value of 0.5 gives 141, stored as 140.
                const int trophies = static_cast<int>(std::pow(20'000.0f, random.Value())) / 10 * 10;
                leaderboards::UpdateStatistics({database, content, {}, player}, {{"Trophies", trophies}});
            }
            return std::nullopt;
        });
        return file;
    }();
    return path;
}

// The one who asks has no trophies, so is last of all: the dearest position to find.
template <class Method, class... Args>
void LeaderboardOf100000(benchmark::State& state, Method method, Args... args)
{
    ResetGlobals();
    BackendPlayer player(CrowdedFile(), nullptr, "device");
    player.SignIn();
    // The friends are player9000, player18000 and so on up to player90000, named as in
    // CrowdedFile.
    for (int index = 1; index <= 10; ++index)
        player.Do(&Backend::AddFriend, "player" + std::to_string(index * 9000));

    for (auto _ : state) {
        const auto answer = player.Ask<Leaderboard>(method, "Trophies", args...);
        // Ten is the least to expect in each row: two of them ask for ten entries, and the third
        // has ten friends to list.
        if (!answer.result || answer.result->size() < 10) {
            state.SkipWithError("the leaderboard did not come");
            break;
        }
        state.counters["lastPosition"] = answer.result->back().position;
    }
}
BENCHMARK_CAPTURE(LeaderboardOf100000, top, &Backend::GetLeaderboard, 0, 10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LeaderboardOf100000, around, &Backend::GetLeaderboardAroundPlayer, 10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LeaderboardOf100000, friends, &Backend::GetFriendLeaderboard, 30)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace luminars::platform
