#pragma once

#include "engine/base/status.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace luminars {

// Whole-file reading and writing that never throws and never leaves half a file.
class Files {
public:
    enum class Previous { Drop, Keep };
    enum class Stage { Create, Write, Sync, KeepPrevious, Rename };

    static bool Exists(const std::filesystem::path& path);
    static std::optional<std::string> Read(const std::filesystem::path& path);

    // Writes a temporary file, syncs it and renames it over `path`. Whatever fails, and whenever the process dies,
    // `path` holds either the old content or the new. With Previous::Keep the old content moves to PreviousOf(path).
    static Status Replace(const std::filesystem::path& path, std::string_view content,
                          Previous previous = Previous::Drop);
    static std::filesystem::path PreviousOf(const std::filesystem::path& path);

    // Renames a damaged file to a name that is not taken, and returns that name.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);
    // Adds a line at the end, creating the file if need be. A line may be lost, but the file is never cut short.
    static Status AppendLine(const std::filesystem::path& path, std::string_view line);

    // From now on what this process writes stays in its memory, where it alone reads it, and the disk is left as it
    // is. The driver looks ahead in a forked copy of the game this way, without disturbing the game itself.
    static void KeepWritesInMemory();
    static bool IsKeepingWritesInMemory();

    // Tests and benchmarks turn off waiting for the disk.
    static inline bool isSyncing = true;
    // For tests: asked before each stage of Replace, which fails there as on a full disk when it returns true.
    static inline std::function<bool(Stage)> failsAt;
};

} // namespace luminars
