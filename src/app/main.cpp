/*
 * Runs the game from the command line: it fills an Options, starts an Application with a window
 * and stays in the engine's Run until that returns. Errors go to stderr, and the exit code tells a
 * mistyped command from a failed start.
 */
#include "app/application.h"
#include "engine/base/build_info.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

using namespace luminars;

namespace {

constexpr int wrongUsage = 2;

} // namespace

int main(int argc, char** argv)
{
    Options options;
    CLI::App commandLine("Luminars: collect cricketers, build a club, and bat ball by ball.", "luminars");
    commandLine.set_version_flag("--version", fmt::format("Luminars {}", GameVersion()), "Print the version and exit");
    AddSharedOptions(commandLine, options);
    commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Asking for help or the version also ends parsing with an exception. CLI::Success is
        // itself a ParseError, so it has to be caught first.
        return commandLine.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "luminars: {}. See luminars --help.\n", error.what());
        return wrongUsage;
    }

    Application application;
    if (const Status status = application.Start(options, Application::Display::Window); !status) {
        fmt::print(stderr, "luminars: {}\n", status.error);
        return EXIT_FAILURE;
    }
    application.GetEngine().Run();
    return EXIT_SUCCESS;
}
