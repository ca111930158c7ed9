#pragma once

#include "engine/base/event.h"

#include <filesystem>
#include <fmt/core.h>
#include <string_view>

namespace luminars {

// The game's log. It never writes to the terminal.
class Log {
public:
    enum class Level { Info, Warning, Error };

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        WriteFormatted(Level::Info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        WriteFormatted(Level::Warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        WriteFormatted(Level::Error, format, fmt::make_format_args(args...));
    }

    static void Write(Level level, std::string_view message);

    // From now on lines also go to this file, which is kept to a limited size.
    static void OpenFile(const std::filesystem::path& path);
    static void CloseFile();

    static inline Event<Level, std::string_view> OnMessage;

private:
    static void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args);
};

} // namespace luminars
