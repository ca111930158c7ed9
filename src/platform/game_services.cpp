/*
 * Counts the player's steps towards achievements and announces the moment one is completed.
 * Progress is loaded at construction, changed by Increment and written back by Store, with
 * hasChanged marking what the file does not hold yet. Requests to show a view are passed on as
 * events.
 */
#include "platform/game_services.h"

#include "platform/state_file.h"

#include <algorithm>
#include <utility>

namespace luminars::platform {
namespace {

// Runs are counted ball by ball, which is too often to wait for the disk.
constexpr float storeDelaySeconds = 20;

} // namespace

// Progress is loaded through the member `file`, which is declared first and so is already set; the
// parameter has been moved from by then.
GameServices::GameServices(std::filesystem::path stateFile, std::vector<AchievementDefinition> achievements,
                           std::vector<LeaderboardDefinition> offeredLeaderboards)
    : file(std::move(stateFile)), definitions(std::move(achievements)), leaderboards(std::move(offeredLeaderboards)),
      progress(LoadState<decltype(progress)>(file))
{
}

GameServices::~GameServices()
{
    Store();
}

void GameServices::Authenticate(std::function<void(SignInStatus)> onResult)
{
    scope.OnNextStep([onResult = std::move(onResult)] { Invoke(onResult, SignInStatus::Success); });
}

void GameServices::Unlock(const std::string& id)
{
    // Increment caps the sum at the definition's steps, so the largest int completes an
    // achievement of whatever length.
    Increment(id, std::numeric_limits<int>::max());
}

void GameServices::Increment(const std::string& id, int steps)
{
    const auto definition = std::ranges::find(definitions, id, &AchievementDefinition::id);
    if (definition == definitions.end() || steps <= 0)
        return;
    int& done = progress[id];
    if (done >= definition->steps)
        return;
    // The sum is made in 64 bits because Unlock adds 2,147,483,647: with 49 of 50 steps done an
    // int would overflow, while here the result is capped at 50.
    done = static_cast<int>(std::min<int64_t>(int64_t{done} + steps, definition->steps));
    // If a change was already waiting, its timer will store this one too, so a run of small steps
    // starts a single timer.
    const bool isStorePending = std::exchange(hasChanged, true);
    if (done == definition->steps) {
        // Completion is stored at once, before listeners hear of it. A timer still running then
        // finds nothing to write, or stores later changes a little early.
        Store();
        OnUnlocked.Raise(*definition);
    } else if (!isStorePending) {
        scope.After(storeDelaySeconds, [this] { Store(); });
    }
}

std::vector<Achievement> GameServices::Achievements() const
{
    std::vector<Achievement> achievements;
    for (const auto& definition : definitions) {
        const auto done = progress.find(definition.id);
        // The stored count can exceed the steps if the definition now asks for fewer, so it is
        // clamped for display.
        achievements.push_back(
            {definition, done == progress.end() ? 0 : std::clamp(done->second, 0, definition.steps)});
    }
    return achievements;
}

void GameServices::ShowAchievements()
{
    OnShowAchievements.Raise();
}

void GameServices::ShowLeaderboards()
{
    OnShowLeaderboards.Raise();
}

void GameServices::Store()
{
    if (std::exchange(hasChanged, false))
        StoreState(file, progress);
}

} // namespace luminars::platform
