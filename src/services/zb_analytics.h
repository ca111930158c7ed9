#pragma once

#include "platform/backend_records.h"

#include <string>

namespace luminars {

// Passes each analytics event to the engine's log of them and to the backend, as the server settings allow.
class ZBAnalytics {
public:
    static constexpr const char* PARAM_VERSION = "app_version";

    // Reads the two switches. Events before this are only logged.
    static void Setup();
    // As in TrackEvent("OpenPack", {{"pack", id}, {"cards", 5}}).
    static void TrackEvent(const std::string& id, platform::EventParameters parameters = {});

    static inline bool useEngineAnalytics = false;
    static inline bool useBackendAnalytics = false;
};

} // namespace luminars
