#pragma once

#include "engine/base/random.h"

#include <functional>
#include <map>
#include <string>

namespace luminars::fuzz {

// Something that takes text from outside the game.
struct Reader {
    std::function<std::string(RandomGenerator&)> makeInput;
    // Reads the input, and uses what was read as the game would. A fault ends the process.
    std::function<void(const std::string&)> read;
};

// How to prepare each reader, by its name. Open a data folder first.
const std::map<std::string, Reader (*)()>& Readers();

} // namespace luminars::fuzz
