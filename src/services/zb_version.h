#pragma once

#include <string_view>

namespace luminars {

// The build's version, as the player and the backend's version check know it.
struct ZBVersion {
    static constexpr std::string_view version = "1.0.1.1318";
    static constexpr int androidCode = 1318;
};

// The build codes that the backend asks for; 0 where it names none.
struct VersionsRequired {
    int required = 0;
    int recommended = 0;
};

} // namespace luminars
