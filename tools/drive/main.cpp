/*
 * Merges the options of the command line with those on a script's first line, then runs the
 * journey and turns its result into the exit code. The command line is parsed twice by the same
 * function: first to learn the script's path, and again once the script is read, with the script's
 * words in front. Both passes write into the same options object, so a value from the first pass
 * stays unless the second sets it again.
 */
#include "drive/command.h"
#include "drive/journey.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

using namespace luminars;
using namespace luminars::drive;

namespace {

// Differs from EXIT_FAILURE, which a failed journey gives, so that a caller can tell a bad option
// or an unreadable script from a journey that went wrong.
constexpr int wrongUsage = 2;

// Of an option that is given twice, the last counts. Gives the exit code if the program should end.
std::optional<int> Parse(std::vector<std::string> words, DriveOptions& options, std::string& scriptPath)
{
    CLI::App commandLine("Plays Luminars from a script, without a display, on a virtual clock.", "luminars-drive");
    // An option copies these defaults when it is added, so this must come before the first one.
    commandLine.option_defaults()->take_last();
    commandLine.footer("Commands, one a line. A TARGET is \"visible text\", #name, #name[2]/\"text in it\" or x,y.\n" +
                       Command::HelpForAll() +
                       "  include FILE, allow \"TEXT\"  shared steps; an error that may be logged");
    AddSharedOptions(commandLine, options.game);
    commandLine.add_option("--seed", options.seed, "The seed of all chance (default: 1)");
    const auto takeNow = [&](const std::string& text) {
        const std::optional<DateTime> now = DateTime::ParseIso(text);
        if (!now)
            throw CLI::ValidationError("--now", fmt::format("\"{}\" is not a time such as 2027-01-31T12:00Z", text));
        options.now = *now;
    };
    commandLine.add_option_function<std::string>("--now", takeNow,
                                                 "The time at the start (default: 2027-01-31T12:00Z)");
    // Turns off the shared rule that the last counts, so that each KEY=VALUE is kept. Without
    // allow_extra_args(false), an option that fills a vector would also swallow the script path
    // after it.
    const auto takesPairs = [](CLI::Option* option) {
        option->type_name("KEY=VALUE")->allow_extra_args(false)->take_all()->check([](const std::string& text) {
            return text.find('=') == text.npos ? "write KEY=VALUE" : "";
        });
    };
    takesPairs(commandLine.add_option("--setting", options.settings, "Overrides a server setting"));
    // Splits at the first equals sign, so a=b=c gives the key a the value b=c.
    const auto takeTitleData = [&](const std::vector<std::string>& pairs) {
        for (const std::string& pair : pairs)
            options.game.titleData[pair.substr(0, pair.find('='))] = pair.substr(pair.find('=') + 1);
    };
    takesPairs(commandLine.add_option_function<std::vector<std::string>>(
        "--title-data", takeTitleData, "Has the backend serve a value, such as versionSoft"));
    commandLine.add_option("--start-from", options.startFrom, "A prepared data folder to copy, relative to the script")
        ->type_name("DIR");
    commandLine.add_option("script", scriptPath, "The journey to run, or - for the standard input (the default)");
    try {
        // CLI11 takes a vector of words from its back. The vector is a copy, so the caller's stays
        // in order for the second pass.
        std::ranges::reverse(words);
        commandLine.parse(words);
    } catch (const CLI::Success& request) {
        return commandLine.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "luminars-drive: {}. See luminars-drive --help.\n", error.what());
        return wrongUsage;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> words(argv + 1, argv + argc);
    DriveOptions options;
    std::string scriptPath = "-";
    if (const auto exitCode = Parse(words, options, scriptPath))
        return *exitCode;

    Script script;
    if (const Status status = script.Read(scriptPath); !status) {
        fmt::print(stderr, "luminars-drive: {}.\n", status.error);
        return wrongUsage;
    }
    // The script's own options go first, so that the command line wins.
    words.insert(words.begin(), script.options.begin(), script.options.end());
    if (const auto exitCode = Parse(words, options, scriptPath))
        return *exitCode;
    // Waits for the second pass, since the script itself may name the folder. An absolute folder
    // replaces the script's path in this join, and for the standard input the folder stays
    // relative to the working directory.
    if (!options.startFrom.empty())
        options.startFrom = std::filesystem::path(scriptPath).parent_path() / options.startFrom;

    return RunJourney(script, options) ? EXIT_SUCCESS : EXIT_FAILURE;
}
