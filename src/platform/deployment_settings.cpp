/*
 * Reads the installation's settings from a JSON file over the built-in defaults.
 */
#include "platform/deployment_settings.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/serialize.h"

namespace luminars::platform {

DeploymentSettings DeploymentSettings::Load(const std::filesystem::path& file)
{
    DeploymentSettings settings;
    const auto text = Files::Read(file);
    if (const Status status = text ? FromJson(*text, settings) : Status::Ok(); !status) {
        Log::Error("Ignoring {}: {}", file.filename().string(), status.error);
        // The parser may have filled some fields before it failed, so fresh defaults are returned
        // rather than a half-read mixture.
        return {};
    }
    return settings;
}

} // namespace luminars::platform
