#include "app/application.h"
#include "core/zb_main_data.h"
#include "drive/cricket/match_robot.h"
#include "engine/base/clock.h"
#include "engine/base/data_folder.h"
#include "engine/base/files.h"
#include "gameplay/scene_start.h"
#include "gameplay/zb_game_control.h"
#include "match/zb_match.h"
#include "scenes/test_scenes.h"
#include "widgets/scene_loader.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <fmt/format.h>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace luminars {
namespace {

using drive::Skill;

// Two kinds of match at four skills make 200 matches.
constexpr int matchesPerRow = 25;

// The first match as a new player meets it, and a chase for someone who no longer gets any help.
const TestMatch firstMatch{.testTutorial = true};
const TestMatch chase{.target = 45, .balls = 24, .useConfidence = true, .myOverall = 80};
// Its opponents range from clearly weaker to clearly stronger.
constexpr int weakestOpponent = 76;
constexpr int opponentRatings = 8;

template <class Work>
double MillisecondsOf(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> values, double share)
{
    std::ranges::sort(values);
    return values.empty() ? 0 : values[static_cast<size_t>(share * (values.size() - 1))];
}

double ResidentMegabytes()
{
    double total = 0;
    double pages = 0;
    std::ifstream("/proc/self/statm") >> total >> pages;
    return pages * sysconf(_SC_PAGESIZE) / (1 << 20);
}

// What the program holds of the heap, without the allocator's free blocks.
double HeapInUseMegabytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// The game without a window. It times every step.
struct Game {
    Game()
    {
        Files::isSyncing = false;
        Clock::UseVirtual(DateTime::FromDate(2027, 1, 31, 12));
        RegisterTestScenes();
        if (!application.Start({.dataFolder = folder.Path(), .scene = "empty"}, Application::Display::None))
            std::abort();
        ZBMainData::Setup();
    }

    void Prepare(TestMatch match, int seed)
    {
        match.opponentOverall = weakestOpponent + seed % opponentRatings;
        Random::Seed(seed);
        ZBMainData::file->userData.matchesPlayed = match.testTutorial ? 0 : 20;
        ZBMainData::file->userData.newness = match.testTutorial ? 0 : 1;
        match.Prepare();
    }

    void Open()
    {
        SceneLoader::LoadLevelMatch();
        application.GetEngine().Step(4);
    }

    void Step()
    {
        stepTimes.push_back(MillisecondsOf([this] { application.GetEngine().Step(); }));
        Invoke(afterStep);
    }

    TemporaryFolder folder;
    Application application;
    drive::Robot robot{[this] { Step(); }};
    std::vector<double> stepTimes;
    Action afterStep;
};

// What came of each ball, as a share of all of them in percent, and of the matches.
void PlayMatches(benchmark::State& state, const TestMatch& kind, Skill skill)
{
    Game game;
    std::map<std::string, int> outcomes{{"0s", 0}, {"1s", 0}, {"2s", 0},     {"3s", 0},
                                        {"4s", 0}, {"6s", 0}, {"bowled", 0}, {"caught", 0}};
    int seed = 0;
    int wins = 0;
    int balls = 0;
    int runs = 0;
    for (auto _ : state) {
        game.Prepare(kind, ++seed);
        game.Open();
        if (const Status status = drive::MatchRobot(game.robot, skill, seed).Play(); !status) {
            state.SkipWithError(fmt::format("seed {}: {}", seed, status.error).c_str());
            return;
        }

        const ZBMatch& match = *drive::FindMatch()->match;
        const Inning& inning = match.GetInning();
        for (int ball = 0; ball < Count(inning.ballsPlayed); ++ball) {
            if (inning.ballsPlayed[ball] == ZBBallData::BallResult::Runs)
                ++outcomes[fmt::format("{}s", inning.runsPlayed[ball])];
        }
        for (const ZBBatter& batter : inning.battingTeam.batters) {
            if (batter.IsOut())
                ++outcomes[batter.outStatus == ZBBatter::HowOut::Caught ? "caught" : "bowled"];
        }
        wins += match.DidPlayerWinMatch();
        balls += Count(inning.ballsPlayed);
        runs += inning.battingTeam.GetScore();
        game.stepTimes.clear();
    }

    std::string label = fmt::format("won {:2}/{}, {:.2f} runs a ball;", wins, seed, static_cast<double>(runs) / balls);
    for (const auto& [outcome, count] : outcomes)
        label += fmt::format(" {} {:4.1f}%", outcome, 100.0 * count / balls);
    state.SetLabel(label);
}

const bool areRowsRegistered = [] {
    for (const auto& [name, kind] : {std::pair("first", &firstMatch), std::pair("chase", &chase)}) {
        for (const Skill skill : {Skill::perfect, Skill::good, Skill::novice, Skill::idle}) {
            const std::string title = fmt::format("PlayMatches/{}/{}", name, EnumName(skill));
            benchmark::RegisterBenchmark(
                title.c_str(), [kind = kind, skill](benchmark::State& state) { PlayMatches(state, *kind, skill); })
                ->Iterations(matchesPerRow)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

// Every step of a chase, and every tenth frame. The budgets are 0.3 ms and 2 ms for a step, and 16.7 ms for a frame.
void MatchStepsAndFrames(benchmark::State& state)
{
    Game game;
    std::vector<double> frameTimes;
    int mostTriangles = 0;
    game.afterStep = [&] {
        if (Clock::StepCount() % 10 != 0)
            return;
        frameTimes.push_back(MillisecondsOf([&] {
            const gfx::DrawStats stats = game.application.GetEngine().DrawUnseen(Engine::Edges::Rough);
            mostTriangles = std::max(mostTriangles, stats.triangles);
        }));
    };
    for (auto _ : state) {
        game.Prepare(chase, 1);
        game.Open();
        if (!drive::MatchRobot(game.robot, Skill::good, 1).Play(12))
            state.SkipWithError("a ball did not end");
    }
    state.counters["step_ms"] = Percentile(game.stepTimes, 0.5);
    state.counters["step_p99_ms"] = Percentile(game.stepTimes, 0.99);
    state.counters["frame_ms"] = Percentile(frameTimes, 0.5);
    state.counters["frame_p99_ms"] = Percentile(frameTimes, 0.99);
    state.counters["most_triangles"] = mostTriangles;
}
BENCHMARK(MatchStepsAndFrames)->Iterations(1)->Unit(benchmark::kSecond);

// To the first frame with everyone dressed, a hundred times. The budgets are 0.5 s, and 300 MB that do not grow.
// Resident memory wavers by a few megabytes from one load to the next, so the growth compares the medians of loads
// 21 to 40 and 81 to 100. The heap in use tells a leak from memory that the allocator keeps.
void LoadMatch(benchmark::State& state)
{
    constexpr int warmLoads = 20;
    constexpr int comparedLoads = 20;

    Game game;
    game.application.GetEngine().DrawUnseen(Engine::Edges::Rough);
    std::vector<double> resident;
    for (auto _ : state) {
        game.Prepare(chase, Count(resident) + 1);
        const double milliseconds = MillisecondsOf([&] {
            game.Open();
            game.application.GetEngine().DrawUnseen(Engine::Edges::Rough);
        });
        resident.push_back(ResidentMegabytes());
        if (resident.size() == 1)
            state.counters["first_ms"] = milliseconds;
        if (resident.size() == warmLoads) {
            state.counters["MB_after_20"] = resident.back();
            state.counters["heap_MB_after_20"] = HeapInUseMegabytes();
        }
    }
    state.counters["MB_at_end"] = resident.back();
    state.counters["heap_MB_at_end"] = HeapInUseMegabytes();
    if (resident.size() >= warmLoads + 2 * comparedLoads) {
        const auto median = [&](auto first) { return Percentile({first, first + comparedLoads}, 0.5); };
        state.counters["MB_growth"] = median(resident.end() - comparedLoads) - median(resident.begin() + warmLoads);
    }
}
BENCHMARK(LoadMatch)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace luminars
