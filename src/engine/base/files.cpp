/*
 * Reads, replaces, appends to and moves aside whole files, and reports failure through return
 * values. Replace builds the new content in a temporary file beside the target and lets a rename
 * switch them, so its steps must keep their order: write, sync, keep the previous content, rename,
 * sync the directory. Reading and writing first look at the shared overlay: once
 * KeepWritesInMemory has made one, writes end there, and reads turn to the disk just for paths it
 * does not hold.
 */
#include "engine/base/files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
#include <map>
#include <memory>
#include <unistd.h>

namespace luminars {

namespace fs = std::filesystem;

namespace {

// What KeepWritesInMemory holds: each file written, or nothing for one that is gone.
using Overlay = std::map<fs::path, std::optional<std::string>>;
std::unique_ptr<Overlay> overlay;

// The result has three cases: null when the overlay has no entry and the disk decides, an empty
// optional for a file that is gone, and text otherwise. Paths are compared as spelled, so "a" and
// "./a" are separate entries.
const std::optional<std::string>* InMemory(const fs::path& path)
{
    if (!overlay)
        return nullptr;
    const auto found = overlay->find(path);
    return found == overlay->end() ? nullptr : &found->second;
}

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    Descriptor(const Descriptor&) = delete;

    ~Descriptor()
    {
        if (number >= 0)
            close(number);
    }

    const int number;
};

// A refused stage sets errno as a full disk would, so that SystemFailure can report it like a real
// failure.
bool MayDo(Files::Stage stage)
{
    const bool fails = Files::failsAt && Files::failsAt(stage);
    if (fails)
        errno = ENOSPC;
    return !fails;
}

// Reads errno, so it must come straight after the failing call, before another one changes it.
Status SystemFailure(std::string_view verb, const fs::path& path)
{
    return Status::Failure(fmt::format("cannot {} {}: {}", verb, path.string(), std::strerror(errno)));
}

fs::path WithSuffix(fs::path path, std::string_view suffix)
{
    return path += suffix;
}

Status WriteWhole(const fs::path& path, std::string_view content)
{
    if (!MayDo(Files::Stage::Create))
        return SystemFailure("create", path);
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (file.number < 0)
        return SystemFailure("create", path);
    while (!content.empty()) {
        // A write may take just a part: of 10 bytes, 6 may go out and the next turn sends the
        // other 4. An interrupted write gives -1, removes nothing and is tried again.
        const ssize_t written = MayDo(Files::Stage::Write) ? write(file.number, content.data(), content.size()) : -1;
        if (written < 0 && errno != EINTR)
            return SystemFailure("write", path);
        content.remove_prefix(std::max<ssize_t>(written, 0));
    }
    if (!MayDo(Files::Stage::Sync) || (Files::isSyncing && fsync(file.number) != 0))
        return SystemFailure("sync", path);
    return Status::Ok();
}

// Gives the file a second name, so that there is no moment at which the first is missing.
Status KeepAsPrevious(const fs::path& path)
{
    const fs::path previous = Files::PreviousOf(path);
    const fs::path temporary = WithSuffix(previous, ".tmp");
    if (!MayDo(Files::Stage::KeepPrevious))
        return SystemFailure("write", previous);

    std::error_code error;
    // A leftover from a run that died must go first, since a hard link cannot be made over an
    // existing name.
    fs::remove(temporary, error);
    fs::create_hard_link(path, temporary, error);
    if (error)
        fs::copy_file(path, temporary, error);
    if (!error)
        fs::rename(temporary, previous, error);
    return error ? Status::Failure(fmt::format("cannot write {}: {}", previous.string(), error.message()))
                 : Status::Ok();
}

} // namespace

bool Files::Exists(const fs::path& path)
{
    if (const auto* content = InMemory(path))
        return content->has_value();
    std::error_code error;
    return fs::exists(path, error);
}

std::optional<std::string> Files::Read(const fs::path& path)
{
    if (const auto* content = InMemory(path))
        return *content;
    const Descriptor file(path, O_RDONLY);
    if (file.number < 0)
        return std::nullopt;
    std::string content;
    char block[16384];
    // A size of 0 marks the end, so an empty file yields an empty text, while a failure yields
    // nothing.
    while (const ssize_t size = read(file.number, block, sizeof block)) {
        if (size > 0)
            content.append(block, size);
        else if (errno != EINTR)
            return std::nullopt;
    }
    return content;
}

Status Files::Replace(const fs::path& path, std::string_view content, Previous previous)
{
    if (overlay) {
        // The old text must be taken before the assignment to `path` overwrites it.
        if (previous == Previous::Keep && Exists(path))
            (*overlay)[PreviousOf(path)] = Read(path);
        (*overlay)[path] = std::string(content);
        return Status::Ok();
    }
    const fs::path temporary = WithSuffix(path, ".tmp");
    Status status = WriteWhole(temporary, content);
    if (status && previous == Previous::Keep && Exists(path))
        status = KeepAsPrevious(path);
    if (status && (!MayDo(Stage::Rename) || rename(temporary.c_str(), path.c_str()) != 0))
        status = SystemFailure("replace", path);

    // Syncing the directory is what makes the rename itself last through a power cut. A bare file
    // name has no parent, so "." is used.
    if (!status)
        unlink(temporary.c_str());
    else if (isSyncing)
        fsync(Descriptor(path.has_parent_path() ? path.parent_path() : ".", O_RDONLY | O_DIRECTORY).number);
    return status;
}

fs::path Files::PreviousOf(const fs::path& path)
{
    return WithSuffix(path, ".previous");
}

std::optional<fs::path> Files::MoveAside(const fs::path& path)
{
    fs::path aside = WithSuffix(path, ".damaged");
    for (int number = 2; Exists(aside); ++number)
        aside = WithSuffix(path, fmt::format(".damaged{}", number));
    // The empty entry hides the file from later reads, though it still lies on the disk.
    if (overlay) {
        if (!Exists(path))
            return std::nullopt;
        (*overlay)[aside] = Read(path);
        (*overlay)[path] = std::nullopt;
        return aside;
    }
    return rename(path.c_str(), aside.c_str()) == 0 ? std::optional(aside) : std::nullopt;
}

Status Files::AppendLine(const fs::path& path, std::string_view line)
{
    if (overlay) {
        (*overlay)[path] = Read(path).value_or("") + std::string(line) + '\n';
        return Status::Ok();
    }
    const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
    const std::string whole = std::string(line) + '\n';
    if (file.number < 0 || write(file.number, whole.data(), whole.size()) != static_cast<ssize_t>(whole.size()))
        return SystemFailure("write", path);
    return Status::Ok();
}

void Files::KeepWritesInMemory()
{
    if (!overlay)
        overlay = std::make_unique<Overlay>();
}

bool Files::IsKeepingWritesInMemory()
{
    return overlay != nullptr;
}

} // namespace luminars
