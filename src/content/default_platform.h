#pragma once

#include "platform/platform.h"

#include <filesystem>

namespace luminars::content {

struct DefaultPlatformOptions {
    std::filesystem::path dataFolder{};  // Empty: nothing is kept on disk.
    std::filesystem::path backendFile{}; // Empty: the data folder's own.
    platform::HostFunctions host{};
    // Served as well as, or in place of, the default title data: "versionSoft", for example.
    platform::TitleData titleData{};
};

// Makes and installs the whole platform: the backend with the default content, the achievements and the other
// services, with the settings in the data folder's "deployment.json" if it has one. Open the preferences first.
platform::Platform& InstallDefaultPlatform(DefaultPlatformOptions options);

} // namespace luminars::content
