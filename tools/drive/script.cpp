/*
 * Flattens a script and its includes into one list of commands. Add reads a file line by line and
 * calls itself at an include, so the included commands land exactly where the include stood. Every
 * level appends to the same lists, and the first failure ends the whole reading.
 */
#include "drive/script.h"

#include "engine/base/files.h"
#include "engine/base/maths.h"
#include "engine/base/text.h"

#include <fmt/format.h>
#include <iostream>

namespace luminars::drive {
namespace {

constexpr std::string_view optionsMark = "// options:";
// Circular includes are caught by depth alone, so a file may be included twice side by side.
constexpr int deepestInclude = 16;

// Up to a comment.
std::vector<std::string> Words(std::string_view line)
{
    // There is always a last word to append to. Runs of blanks leave empty words, which are erased
    // at the end; a quoted empty text survives, as its quotes are kept.
    std::vector<std::string> words(1);
    bool isQuoted = false;
    // Slashes inside quotes are text: tap "a//b" // note gives tap and "a//b".
    for (size_t i = 0; i < line.size() && (isQuoted || !line.substr(i).starts_with("//")); ++i) {
        isQuoted ^= line[i] == '"';
        if (!isQuoted && std::isspace(static_cast<unsigned char>(line[i])))
            words.emplace_back();
        else
            words.back() += line[i];
    }
    std::erase(words, "");
    return words;
}

} // namespace

std::string Unquoted(std::string_view word)
{
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    const bool isQuoted = word.size() >= 2 && word.starts_with('"') && word.ends_with('"');
    return std::string(isQuoted ? word.substr(1, word.size() - 2) : word);
}

Status Script::Read(const std::filesystem::path& path)
{
    return Add(path, 0);
}

Status Script::Add(const std::filesystem::path& path, int depth)
{
    const std::optional<std::string> content =
        path == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : Files::Read(path);
    if (!content)
        return Status::Failure(fmt::format("cannot read {}", path.string()));
    if (depth > deepestInclude)
        return Status::Failure(fmt::format("{} includes itself", path.string()));

    const std::vector<std::string> texts = Split(*content, '\n');
    // Only the outermost file sets options; in an included one such a line is a mere comment. The
    // loop below skips it in either case, since it starts with slashes.
    if (depth == 0 && texts.front().starts_with(optionsMark)) {
        for (const std::string& word : Words(texts.front().substr(optionsMark.size())))
            options.push_back(Unquoted(word));
    }

    for (int i = 0; i < Count(texts); ++i) {
        const std::vector<std::string> words = Words(texts[i]);
        if (words.empty())
            continue;
        // The place counts from 1 within the line's own file, so it stays right for included
        // commands.
        ScriptLine line{fmt::format("{}:{}", path.filename().string(), i + 1), Join(words, " "), words.front(),
                        std::vector(words.begin() + 1, words.end())};
        if (line.command != "include" && line.command != "allow") {
            lines.push_back(std::move(line));
        } else if (line.arguments.size() != 1 || Unquoted(line.arguments[0]).empty()) {
            return Status::Failure(fmt::format("{}: write include FILE or allow \"TEXT\"", line.place));
        } else if (line.command == "allow") {
            allowedErrors.push_back(Unquoted(line.arguments[0]));
        } else if (Status status = Add(path.parent_path() / Unquoted(line.arguments[0]), depth + 1); !status) {
            return status;
        }
    }
    return Status::Ok();
}

} // namespace luminars::drive
