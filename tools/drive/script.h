#pragma once

#include "engine/base/status.h"

#include <filesystem>
#include <string>
#include <vector>

namespace luminars::drive {

// One command of a journey.
struct ScriptLine {
    // Such as "first_match.journey:12".
    std::string place;
    std::string text;
    std::string command;
    // Split at blanks outside quotes; the quotes stay.
    std::vector<std::string> arguments;
};

// A journey with its includes filled in.
struct Script {
    // "-" is the standard input. Includes are looked for beside the file that names them.
    Status Read(const std::filesystem::path& path);

    // From a first line such as: // options: --scene lobby --seed 7
    std::vector<std::string> options;
    std::vector<ScriptLine> lines;
    // The errors that may be logged anywhere in the journey.
    std::vector<std::string> allowedErrors;

private:
    Status Add(const std::filesystem::path& path, int depth);
};

std::string Unquoted(std::string_view word);

} // namespace luminars::drive
