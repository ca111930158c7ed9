#pragma once

#include "engine/host/screen.h"

#include <filesystem>
#include <map>
#include <string>

namespace CLI {
class App;
}

namespace luminars {

// How the game was asked to start.
struct Options {
    // Empty: the user's own data folder.
    std::filesystem::path dataFolder;
    // Empty: a file in the data folder.
    std::filesystem::path backendFile;
    std::string scene = "main";
    glm::ivec2 size = Screen::defaultSize;
    bool fullscreen = false;
    // What the backend serves besides its default title data. Only the test driver sets any.
    std::map<std::string, std::string> titleData;
};

// Adds --data-dir, --backend-db, --scene and --size, which the game and its test driver share.
void AddSharedOptions(CLI::App& commandLine, Options& options);

} // namespace luminars
