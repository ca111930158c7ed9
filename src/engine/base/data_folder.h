#pragma once

#include "engine/base/status.h"

#include <filesystem>

namespace luminars {

// The folder that holds one player's save, preferences and log.
class DataFolder {
public:
    // The user's XDG data folder for the game.
    static std::filesystem::path Default();

    // Creates the folder, takes its lock and opens the preferences and the log in it. Fails, with a line for the
    // player, when it cannot be written or another copy of the game is using it.
    static Status Open(const std::filesystem::path& path);
    static void Close();
    // In a forked copy of the game: gives up the copy's share of the lock, which stays with the game that took it, so
    // that a copy that outlives the game does not keep the next one out. The copy must write nothing to the folder.
    static void ForgetLock();

    // Empty while none is open.
    static const std::filesystem::path& Path();
};

// A fresh folder that is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace luminars
