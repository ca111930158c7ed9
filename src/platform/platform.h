#pragma once

#include "platform/ad_service.h"
#include "platform/analytics_log.h"
#include "platform/backend.h"
#include "platform/backend_content.h"
#include "platform/deployment_settings.h"
#include "platform/device.h"
#include "platform/game_services.h"
#include "platform/notification_service.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace luminars::platform {

struct PlatformOptions {
    std::filesystem::path dataFolder{};  // Empty: the services keep nothing on disk.
    std::filesystem::path backendFile{}; // Empty: "backend.db" in the data folder.
    DeploymentSettings settings{};
    std::shared_ptr<const BackendContent> content{}; // Null: the backend serves nothing.
    std::vector<AchievementDefinition> achievements{};
    std::vector<LeaderboardDefinition> leaderboards{};
    HostFunctions host{};
};

// Everything that the game asks of the world outside it.
struct Platform {
    explicit Platform(PlatformOptions options);

    DeploymentSettings settings;
    Device device;
    std::unique_ptr<Backend> backend;
    AdService ads;
    NotificationService notifications;
    GameServices gameServices;
    AnalyticsLog analytics;
};

// Replaces the installed platform. Calls that the old backend has not answered are dropped.
Platform& Install(PlatformOptions options);
// Lets the services write what they have pending, and closes the backend file. Call it before the game ends.
void Uninstall();

// The installed platform, as in `platform::Get().backend->GetCatalog(...)`. When none is installed,
// this installs one that lives in memory and serves no content.
Platform& Get();

} // namespace luminars::platform
