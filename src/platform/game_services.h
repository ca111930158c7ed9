#pragma once

#include "engine/base/event.h"
#include "engine/base/scope.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace luminars::platform {

enum class SignInStatus { Success, InternalError, Canceled };

struct AchievementDefinition {
    std::string id{};
    std::string title{};
    std::string description{};
    int steps = 1; // More than 1 for an achievement that is earned bit by bit.
};

struct Achievement {
    bool IsUnlocked() const { return progress >= definition.steps; }

    AchievementDefinition definition{};
    int progress = 0;
};

// One of the backend's leaderboards that the leaderboards view offers.
struct LeaderboardDefinition {
    std::string statistic{};
    std::string title{};
};

// The player's achievements, kept in a file, and the requests to show them or the leaderboards.
// The menus draw both views.
class GameServices {
public:
    // An empty path keeps the progress in memory.
    GameServices(std::filesystem::path file, std::vector<AchievementDefinition> achievements,
                 std::vector<LeaderboardDefinition> leaderboards);
    ~GameServices();

    // There is no account to sign in to, so this answers Success, on a later step.
    void Authenticate(std::function<void(SignInStatus)> onResult);

    // An id that has no definition is ignored.
    void Unlock(const std::string& id);
    void Increment(const std::string& id, int steps);

    std::vector<Achievement> Achievements() const;
    const std::vector<LeaderboardDefinition>& Leaderboards() const { return leaderboards; }

    void ShowAchievements();
    void ShowLeaderboards();

    Event<const AchievementDefinition&> OnUnlocked;
    Event<> OnShowAchievements;
    Event<> OnShowLeaderboards;

private:
    void Store();

    std::filesystem::path file;
    std::vector<AchievementDefinition> definitions;
    std::vector<LeaderboardDefinition> leaderboards;
    std::map<std::string, int> progress;
    bool hasChanged = false;
    Scope scope;
};

} // namespace luminars::platform
