/*
 * Keeps a table of the driver's commands by name, and checks script lines against it. Each Command
 * enters itself when it is constructed, and Find, HelpForAll and Check read the table.
 */
#include "drive/command.h"

#include "engine/base/text.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>

namespace luminars::drive {
namespace {

// Built on first use, because commands at file scope in other sources may be constructed before
// anything in this one.
auto& Commands()
{
    static std::map<std::string_view, const Command*> commands;
    return commands;
}

} // namespace

Command::Command(std::string_view usage, std::string_view help, Handler handler, Effect effect)
    : usage(usage), help(help), handler(handler), effect(effect)
{
    Commands()[usage.substr(0, usage.find(' '))] = this;
}

const Command* Command::Find(std::string_view name)
{
    const auto found = Commands().find(name);
    return found == Commands().end() ? nullptr : found->second;
}

std::string Command::HelpForAll()
{
    std::string text;
    for (const auto& [name, command] : Commands())
        text += fmt::format("  {:<28}{}\n", command->usage, command->help);
    return text;
}

Status Command::Check(const ScriptLine& line)
{
    const Command* command = Find(line.command);
    if (!command)
        return Status::Failure(fmt::format("there is no command \"{}\"", line.command));
    // Each space in the usage stands for one argument and each bracket for an optional one. So
    // "bat [BALLS]" takes 0 or 1.
    const int most = static_cast<int>(std::ranges::count(command->usage, ' '));
    const int fewest = most - static_cast<int>(std::ranges::count(command->usage, '['));
    if (Count(line.arguments) < fewest || (Count(line.arguments) > most && !command->usage.ends_with("...")))
        return Status::Failure(fmt::format("write {}", command->usage));
    return Status::Ok();
}

} // namespace luminars::drive
