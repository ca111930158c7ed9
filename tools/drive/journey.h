#pragma once

#include "app/options.h"
#include "drive/script.h"
#include "engine/base/date_time.h"

namespace luminars::drive {

struct DriveOptions {
    Options game;
    uint64_t seed = 1;
    DateTime now = DateTime::FromDate(2027, 1, 31, 12);
    // Each is KEY=VALUE.
    std::vector<std::string> settings;
    // A folder whose files the data folder starts with.
    std::filesystem::path startFrom;
};

// Runs each stretch between restarts in a process of its own. A failure is printed, with what is on the screen.
bool RunJourney(const Script& script, DriveOptions options);

} // namespace luminars::drive
