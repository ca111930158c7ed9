/*
 * Opens and closes the player's data folder, with a file lock that keeps two copies of the game
 * out of the same one. Open takes the lock before it opens the log and the preferences, and Close
 * releases it after both are done with. Temporary folders are made and removed here too.
 */
#include "engine/base/data_folder.h"

#include "engine/base/log.h"
#include "engine/base/preferences.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace luminars {

namespace fs = std::filesystem;

namespace {

fs::path openFolder;
// The system gives the lock up when the process ends, however that happens.
int lockFile = -1;

fs::path AbsoluteFromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    // A relative path counts as unset, as the XDG rules ask.
    return value && value[0] == '/' ? value : "";
}

} // namespace

fs::path DataFolder::Default()
{
    const fs::path dataHome = AbsoluteFromEnvironment("XDG_DATA_HOME");
    return (dataHome.empty() ? AbsoluteFromEnvironment("HOME") / ".local/share" : dataHome) / "luminars";
}

Status DataFolder::Open(const fs::path& path)
{
    // Needed even to reopen the same folder, since a second descriptor would conflict with this
    // process's own lock.
    Close();
    const auto unwritable = [&](std::string_view why) {
        return Status::Failure(fmt::format("The data folder {} cannot be written: {}", path.string(), why));
    };

    std::error_code error;
    const fs::path folder = fs::absolute(path, error);
    if (!error)
        fs::create_directories(folder, error);
    if (error)
        return unwritable(error.message());
    // If access is refused, lockFile stays -1 and errno still holds the reason reported below.
    if (access(folder.c_str(), W_OK) == 0)
        lockFile = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFile < 0)
        return unwritable(std::strerror(errno));
    if (flock(lockFile, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // openFolder is still empty at this point, so this merely closes the descriptor.
        Close();
        return Status::Failure(fmt::format("Another copy of the game is already using {}", path.string()));
    }

    // From here on, a path that is not empty tells Close that there are preferences and a log to
    // finish.
    openFolder = folder;
    Log::OpenFile(folder / "luminars.log");
    Preferences::Open(folder / "preferences.json");
    return Status::Ok();
}

void DataFolder::Close()
{
    if (!openFolder.empty()) {
        Preferences::Save();
        Preferences::Open({});
        Log::CloseFile();
        openFolder.clear();
    }
    // Released last, so that another copy cannot get in while files are still being written.
    if (lockFile >= 0)
        close(std::exchange(lockFile, -1));
}

// The lock belongs to the open file, which every copy shares, so closing a copy's descriptor leaves it taken.
void DataFolder::ForgetLock()
{
    if (lockFile >= 0)
        close(std::exchange(lockFile, -1));
}

const fs::path& DataFolder::Path()
{
    return openFolder;
}

TemporaryFolder::TemporaryFolder()
{
    std::string name = fs::temp_directory_path() / "luminars-XXXXXX";
    // mkdtemp replaces the X's in the string itself, so `name` then holds the real path.
    if (!mkdtemp(name.data()))
        throw fs::filesystem_error("cannot make a temporary folder", name, {errno, std::generic_category()});
    path = name;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code error;
    // The error is dropped because a destructor must not throw.
    fs::remove_all(path, error);
}

} // namespace luminars
