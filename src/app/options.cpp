/*
 * Describes the shared command line options and writes their values into an Options as they are
 * parsed. An option that is not given leaves its default in place. The callbacks hold a reference
 * to that Options, so it must live until parsing is over.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <fmt/format.h>
#include <glm/common.hpp>

namespace luminars {
namespace {

constexpr int largestSide = 8192;

// From "1280x720".
glm::ivec2 ParseSize(const std::string& text)
{
    glm::ivec2 size{0, 0};
    const char* end = text.data() + text.size();
    const char* afterWidth = std::from_chars(text.data(), end, size.x).ptr;
    // For "1280x720" the first number stops at the x and the second must reach the end, so
    // "1280x720p" is refused. For "1280" the character looked at is the string's closing null,
    // which is no x.
    const bool isWellFormed = *afterWidth == 'x' && std::from_chars(afterWidth + 1, end, size.y).ptr == end;
    // A size is within the limits if clamping leaves it unchanged: 9000x720 would become 8192x720,
    // so it is refused.
    if (!isWellFormed || size != glm::clamp(size, Screen::smallestSize, glm::ivec2(largestSide))) {
        throw CLI::ValidationError("--size",
                                   fmt::format("\"{}\" is not a size from {}x{} to {}x{}", text, Screen::smallestSize.x,
                                               Screen::smallestSize.y, largestSide, largestSide));
    }
    return size;
}

} // namespace

void AddSharedOptions(CLI::App& commandLine, Options& options)
{
    const auto add = [&](const char* name, const char* value, const char* help,
                         const std::function<void(const std::string&)>& take) {
        commandLine.add_option_function<std::string>(name, take, help)->type_name(value);
    };
    add("--data-dir", "DIR", "The folder for the save, the preferences and the log",
        [&options](const std::string& path) { options.dataFolder = path; });
    add("--backend-db", "FILE", "The backend's database; players who share one can meet in the game",
        [&options](const std::string& path) { options.backendFile = path; });
    add("--scene", "NAME", "The scene to start in (default: main)",
        [&options](const std::string& name) { options.scene = name; });
    add("--size", "WxH", "The size of the window (default: 1280x720)",
        [&options](const std::string& size) { options.size = ParseSize(size); });
}

} // namespace luminars
