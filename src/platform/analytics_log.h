#pragma once

#include "engine/base/event.h"
#include "platform/backend_records.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace luminars::platform {

// Analytics never leave the machine: each event is one line of JSON in a file. A full file replaces
// the one before it, so that the two together stay small.
class AnalyticsLog {
public:
    static constexpr std::uintmax_t maxFileBytes = 256 * 1024;

    // With an empty path nothing is written.
    explicit AnalyticsLog(std::filesystem::path file);

    void Record(const std::string& name, const EventParameters& parameters);

    Event<const std::string&, const EventParameters&> OnRecorded;

private:
    std::filesystem::path file;
};

// The parameters as a JSON object.
std::string EventParametersJson(const EventParameters& parameters);

} // namespace luminars::platform
