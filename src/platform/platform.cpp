/*
 * Holds the one installed platform and wires its services to their files. Install destroys the old
 * platform before building the next, Get builds a default one on first use, and the reset hook
 * drops whatever is installed.
 */
#include "platform/platform.h"

#include "engine/base/reset.h"
#include "platform/local/local_backend.h"

namespace luminars::platform {
namespace {

std::unique_ptr<Platform> installed;
const ResetHook resetHook{[] { installed.reset(); }};

std::filesystem::path FileIn(const PlatformOptions& options, std::string_view name)
{
    // Appending a name to an empty folder would give a relative path, and files would land in the
    // working directory. An empty path instead tells a service to stay in memory.
    return options.dataFolder.empty() ? std::filesystem::path() : options.dataFolder / name;
}

} // namespace

Platform::Platform(PlatformOptions options)
    : settings(std::move(options.settings)), device(FileIn(options, "device-id"), std::move(options.host)),
      backend(std::make_unique<LocalBackend>(
          options.backendFile.empty() ? FileIn(options, "backend.db") : options.backendFile, options.content)),
      notifications(FileIn(options, "notifications.json")),
      gameServices(FileIn(options, "achievements.json"), std::move(options.achievements),
                   std::move(options.leaderboards)),
      analytics(FileIn(options, "analytics.jsonl"))
{
}

Platform& Install(PlatformOptions options)
{
    // The old services write their files before the new ones read them.
    installed.reset();
    installed = std::make_unique<Platform>(std::move(options));
    return *installed;
}

void Uninstall()
{
    installed.reset();
}

Platform& Get()
{
    return installed ? *installed : Install({});
}

} // namespace luminars::platform
