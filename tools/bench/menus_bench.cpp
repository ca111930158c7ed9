#include "app/application.h"
#include "engine/base/data_folder.h"
#include "engine/base/files.h"
#include "menus/menu_system_controller.h"
#include "scenes/test_scenes.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>

namespace luminars {
namespace {

constexpr int longestStart = 600;
constexpr int settlingSteps = 90;

bool IsOnHub()
{
    return MenuSystemController::Instance() && Menus().menuSystem->IsCurrent(ScreenType::Menu_MainHubScreen);
}

// The game with a club of 300 cards.
class Game {
public:
    Game()
    {
        Files::isSyncing = true;
        Start("rich-club");
        RunToHub();
    }

    void Stop() { application.reset(); }

    void Start(const std::string& scene = "main")
    {
        Stop();
        RegisterTestScenes();
        application.emplace();
        isRunning = static_cast<bool>(
            application->Start({.dataFolder = folder.Path(), .scene = scene}, Application::Display::None));
    }

    bool RunToHub()
    {
        for (int step = 0; isRunning && step < longestStart && !IsOnHub(); ++step)
            Step();
        return IsOnHub();
    }

    void Step(int count = 1) { application->GetEngine().Step(count); }
    void Draw() { application->GetEngine().DrawUnseen(Engine::Edges::Rough); }

private:
    TemporaryFolder folder;
    std::optional<Application> application;
    bool isRunning = false;
};

// The mean hides a cold start of the driver, which shows in one run only, so the slowest run is reported too.
class Slowest {
public:
    explicit Slowest(benchmark::State& state) : state(state) {}
    ~Slowest() { state.counters["slowest_ms"] = slowest.count(); }

    void Start() { start = Clock::now(); }
    void Stop() { slowest = std::max(slowest, Milliseconds(Clock::now() - start)); }

private:
    using Clock = std::chrono::steady_clock;
    using Milliseconds = std::chrono::duration<double, std::milli>;

    benchmark::State& state;
    Clock::time_point start;
    Milliseconds slowest{};
};

// The budget for the first frame is 500 ms. This leaves out making the GL context, and the process's caches are warm.
void StartUp(benchmark::State& state, bool isUntilHub)
{
    Game game;
    Slowest slowest(state);
    for (auto _ : state) {
        state.PauseTiming();
        game.Stop();
        state.ResumeTiming();
        slowest.Start();
        game.Start();
        game.Step();
        game.Draw();
        if (isUntilHub) {
            if (!game.RunToHub()) {
                state.SkipWithError("the hub never opened");
                break;
            }
            game.Draw();
        }
        slowest.Stop();
    }
}
BENCHMARK_CAPTURE(StartUp, FirstFrame, false)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(StartUp, Hub, true)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// From the request to the first frame of a screen that has not been opened before. The budget is 50 ms.
void OpenScreen(benchmark::State& state, ScreenType screen)
{
    Game game;
    Slowest slowest(state);
    for (auto _ : state) {
        state.PauseTiming();
        game.Start();
        game.RunToHub();
        game.Step(settlingSteps);
        game.Draw();
        state.ResumeTiming();
        slowest.Start();
        if (!Menus().menuSystem->GoToMenu(screen)) {
            state.SkipWithError("the screen did not open");
            break;
        }
        game.Step();
        game.Draw();
        slowest.Stop();
    }
}

const bool areScreensListed = [] {
    using enum ScreenType;
    for (const ScreenType screen :
         {Menu_Popup_Settings, Menu_MySquad, Menu_MySquadXI, Menu_CustomiseTeam, Menu_SeriesChallenges, Menu_Season,
          Menu_GoldBuy, Menu_DailyRewards, Menu_TeamCollection}) {
        benchmark::RegisterBenchmark(("OpenScreen/" + std::string(NameOf(screen))).c_str(), OpenScreen, screen)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    }
    return true;
}();

// The budgets are 0.3 ms for the step and 16.7 ms with the frame.
void Hub(benchmark::State& state, bool isDrawn)
{
    Game game;
    game.Step(settlingSteps);
    game.Draw();
    for (auto _ : state) {
        game.Step();
        if (isDrawn)
            game.Draw();
    }
}
BENCHMARK_CAPTURE(Hub, Step, false)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Hub, Frame, true)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace luminars
