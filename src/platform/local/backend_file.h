#pragma once

#include "platform/backend_error.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace luminars::platform {

class Database;

// What a transaction does to the file. A durable write also waits for the disk, so that a power cut cannot undo it.
enum class Access { Read, Write, DurableWrite };

// The file that holds the backend's tables. It is opened, or created, by the first transaction, and several games may
// have it open at once.
class BackendFile {
public:
    using Work = std::function<std::optional<BackendError>(Database&)>;

    // An empty path keeps the tables in memory.
    explicit BackendFile(std::filesystem::path path);
    ~BackendFile();

    // Commits the work unless it, or the database, fails. A file that turns out to be damaged is moved aside, and the
    // work is run again on a new one.
    std::optional<BackendError> Transact(Access access, const Work& work);

    // Once set, each transaction is undone at its end, so that the file stays as it was. The driver looks ahead in a
    // forked copy of the game this way, while the game itself holds the file.
    static inline bool isUndoingAll = false;

private:
    std::optional<BackendError> Attempt(Access access, const Work& work);
    void Open();
    void SetAside();

    std::filesystem::path path;
    std::unique_ptr<Database> database;
};

} // namespace luminars::platform
