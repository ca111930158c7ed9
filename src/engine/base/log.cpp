/*
 * Formats log messages and passes each to the open file, if there is one, and then to the
 * OnMessage handlers.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace luminars {

namespace {

constexpr size_t maxFileSize = 1024 * 1024;
// With the current file this makes two of at most 1 MiB each, so the log stays near 2 MiB.
constexpr size_t olderFilesKept = 1;

std::unique_ptr<spdlog::logger> logger;

spdlog::level::level_enum FileLevel(Log::Level level)
{
    if (level == Log::Level::Info)
        return spdlog::level::info;
    return level == Log::Level::Warning ? spdlog::level::warn : spdlog::level::err;
}

} // namespace

void Log::Write(Level level, std::string_view message)
{
    if (logger)
        logger->log(FileLevel(level), message);
    OnMessage.Raise(level, message);
}

void Log::WriteFormatted(Level level, fmt::string_view format, fmt::format_args args)
{
    Write(level, fmt::vformat(format, args));
}

void Log::OpenFile(const std::filesystem::path& path)
{
    // The game can do without its log, so neither a file that will not open nor a full disk stops it.
    try {
        auto file = std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, maxFileSize, olderFilesKept);
        logger = std::make_unique<spdlog::logger>("", std::move(file));
        logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
        // Without this, the library would print its own write errors to stderr.
        logger->set_error_handler([](const std::string&) {});
        // Info is the lowest level written, so each line is flushed at once and is not lost in a
        // crash.
        logger->flush_on(spdlog::level::info);
    } catch (const spdlog::spdlog_ex&) {
        logger.reset();
    }
}

void Log::CloseFile()
{
    logger.reset();
}

} // namespace luminars
