/*
 * Keeps a copy of each message logged during its lifetime, with errors in a second list as well.
 */
#pragma once

#include "engine/base/log.h"
#include "engine/base/text.h"

#include <algorithm>

namespace luminars {

// Collects what is logged while it exists.
class LogCapture {
public:
    LogCapture()
    {
        Log::OnMessage.Subscribe(scope, [this](Log::Level level, std::string_view message) {
            lines.emplace_back(message);
            if (level == Log::Level::Error)
                errors.emplace_back(message);
        });
    }

    bool Has(std::string_view part) const
    {
        return std::ranges::any_of(lines, [&](const std::string& line) { return ContainsText(line, part); });
    }

    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    // Declared last, so it is destroyed first, and the subscription ends before the lists it
    // writes to are gone.
    Scope scope;
};

} // namespace luminars
