#pragma once

#include "engine/base/event.h"

#include <filesystem>
#include <functional>
#include <string>

namespace luminars::platform {

enum class HapticImpact { Soft, Medium, Heavy };

// What the window system does for the platform. Each may be empty.
struct HostFunctions {
    std::function<void(const std::string& text)> copyToClipboard{};
    std::function<bool(const std::string& url)> openUrl{};
};

// The machine that the game runs on: its identity, sharing, links and haptics.
class Device {
public:
    // The id is kept in `idFile`; with an empty path it lasts for this run.
    Device(const std::filesystem::path& idFile, HostFunctions host);

    // Random, made on the first run. It is the key to the player's account: never log or show it.
    const std::string& Id() const { return id; }

    // Sharing copies the text to the clipboard.
    void Share(const std::string& text);
    // Opens an http, https or mailto address outside the game. Anything else is logged and refused.
    bool OpenLink(const std::string& url) const;
    // A desktop has nothing to vibrate.
    void PlayHaptic(HapticImpact /*impact*/) const {}

    // For a view that tells the player that the text was copied.
    Event<const std::string&> OnShared;

private:
    std::string id;
    HostFunctions host;
};

} // namespace luminars::platform
