/*
 * Runs pieces of work as transactions on one SQLite file, which it opens or creates when first
 * needed. Transact calls Attempt, which opens the file, sets how firmly writes reach the disk,
 * runs the work and commits it or rolls it back. A damaged file is set aside and the work is tried
 * once more on a new one. After a failure the connection is dropped, so the next call opens the
 * file again.
 */
#include "platform/local/backend_file.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "platform/local/database.h"

namespace luminars::platform {
namespace {

// Must equal the user_version that the schema sets at its end, or a newly made file would be
// rejected when it is next opened.
constexpr int64_t schemaVersion = 1;

constexpr Database::Sql schema = R"(
-- A person has a device hash; a computer-run rival has its position in the content's list instead.
CREATE TABLE players (
    id INTEGER PRIMARY KEY,
    device_hash TEXT UNIQUE,
    session_hash TEXT,
    created INTEGER,
    rival INTEGER UNIQUE,
    name TEXT UNIQUE COLLATE NOCASE);

-- The next unit of a refilling currency is counted from recharge_from.
CREATE TABLE balances (
    player INTEGER NOT NULL,
    currency TEXT NOT NULL,
    amount INTEGER NOT NULL,
    recharge_from INTEGER NOT NULL,
    PRIMARY KEY (player, currency)) WITHOUT ROWID;

CREATE TABLE items (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    player INTEGER NOT NULL,
    item TEXT NOT NULL,
    name TEXT NOT NULL,
    uses INTEGER NOT NULL,
    custom_data TEXT NOT NULL);
CREATE INDEX items_by_player ON items (player);

CREATE TABLE records (
    player INTEGER NOT NULL,
    key TEXT NOT NULL,
    is_public INTEGER NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (player, key));

CREATE TABLE friends (
    player INTEGER NOT NULL,
    friend INTEGER NOT NULL,
    tags TEXT NOT NULL DEFAULT '[]',
    PRIMARY KEY (player, friend)) WITHOUT ROWID;

CREATE TABLE events (
    id INTEGER PRIMARY KEY,
    player INTEGER NOT NULL,
    time INTEGER NOT NULL,
    name TEXT NOT NULL,
    body TEXT NOT NULL);
CREATE INDEX events_by_player ON events (player);

-- One leaderboard for each statistic. The rivals' scores on it are those of the hour rivals_hour.
CREATE TABLE boards (
    id INTEGER PRIMARY KEY,
    statistic TEXT NOT NULL UNIQUE,
    rivals_hour INTEGER);

-- A leaderboard runs in ascending order of place, which packs the value and the player into one number.
CREATE TABLE scores (
    player INTEGER NOT NULL,
    board INTEGER NOT NULL,
    value INTEGER NOT NULL,
    place INTEGER NOT NULL,
    PRIMARY KEY (player, board)) WITHOUT ROWID;
CREATE INDEX scores_by_place ON scores (board, place, value);

-- How many scores lie in each band of places, so that a position is found without counting everyone above it.
CREATE TABLE bands (
    board INTEGER NOT NULL,
    band INTEGER NOT NULL,
    scores INTEGER NOT NULL,
    PRIMARY KEY (board, band)) WITHOUT ROWID;

PRAGMA user_version = 1;
)";

// The player reads a general message, while the database's own words go into the details, which
// Report writes to the log.
BackendError Unavailable(const Database::Failure& failure)
{
    auto error = BackendError::Make(ErrorCode::ServiceUnavailable, "The backend's file cannot be used right now.");
    error.details["storage"] = {failure.message};
    return error;
}

} // namespace

BackendFile::BackendFile(std::filesystem::path file) : path(std::move(file)) {}

BackendFile::~BackendFile() = default;

// The work can run twice, the second time on a new and empty file, so it must not rely on what its
// first run left outside the database. Damage in the second attempt is returned as an error, with
// no third try.
std::optional<BackendError> BackendFile::Transact(Access access, const Work& work)
{
    auto error = Attempt(access, work);
    if (database->GetFailure() && database->GetFailure()->isDamage) {
        SetAside();
        error = Attempt(access, work);
    }
    // The next transaction starts from a fresh connection, whatever went wrong with this one.
    if (database->GetFailure())
        database.reset();
    return error;
}

// Returns nothing on success, the work's own error if it refused, or Unavailable if the database
// failed.
std::optional<BackendError> BackendFile::Attempt(Access access, const Work& work)
{
    if (!database || database->HasMoved())
        Open();

    // SQLite does not let this setting change inside a transaction, so it comes before BEGIN. With
    // a write-ahead log, FULL syncs at each commit, while NORMAL may lose the latest commits in a
    // power cut but keeps the file consistent.
    if (!Files::isSyncing)
        database->RunScript("PRAGMA synchronous = OFF");
    else if (access == Access::DurableWrite)
        database->RunScript("PRAGMA synchronous = FULL");
    else
        database->RunScript("PRAGMA synchronous = NORMAL");

    // A writer takes the lock before it reads, so that what it read still holds when it writes.
    if (access == Access::Read)
        database->Run("BEGIN");
    else
        database->Run("BEGIN IMMEDIATE");

    // If the transaction could not begin, the work is not run, and the failure is returned below.
    const auto refusal = database->GetFailure() ? std::nullopt : work(*database);
    // When isUndoingAll is set, even work that succeeded leaves nothing in the file, though the
    // caller still gets a success.
    if (!refusal && isUndoingAll)
        database->Run("ROLLBACK");
    else if (!refusal)
        database->Run("COMMIT");
    // This is checked after COMMIT, so a failed commit is reported too. A database failure takes
    // precedence over a refusal, which may have come from a query that failed.
    if (const auto& failure = database->GetFailure())
        return Unavailable(*failure);
    if (refusal)
        database->Rollback();
    return refusal;
}

void BackendFile::Open()
{
    database.reset();
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    database = std::make_unique<Database>(path);
    // The usual case: the file already has the current tables.
    if (database->QueryInt("PRAGMA user_version") == schemaVersion)
        return;
    // Counts the tables and indexes of a file with another version number. None means a new, empty
    // file, which is filled below. Any at all means that the file holds something else, and it is
    // reported as damage rather than written over.
    if (database->QueryInt("SELECT count(*) FROM sqlite_schema, pragma_user_version WHERE user_version != ?",
                           {schemaVersion}) > 0)
        return database->ReportDamage("it is not a backend file of this version");

    // An empty file has nothing to lose, so creating the tables does not wait for the disk.
    database->RunScript("PRAGMA synchronous = OFF");
    // The journal mode cannot change inside a transaction, so this comes before BEGIN.
    database->UseWriteAheadLog();
    // Taking the write lock first makes the second version check reliable: two games may both have
    // seen an empty file, but the later one waits and then finds the tables made.
    database->RunScript("BEGIN IMMEDIATE");
    // Another game may have got here first.
    if (database->QueryInt("PRAGMA user_version") != schemaVersion)
        database->RunScript(schema);
    database->RunScript("COMMIT");
}

void BackendFile::SetAside()
{
    // Copied, because the failure belongs to the connection that is dropped at the end, and the
    // log line still needs its text.
    const std::string reason = database->GetFailure()->message;
    // If it has moved, another game that shares the file has already replaced it.
    const auto keptAs = database->HasMoved() || path.empty() ? std::nullopt : Files::MoveAside(path);
    if (keptAs) {
        std::error_code ignored;
        // The write-ahead log can hold commits that are not in the main file yet, so it keeps
        // company with the damaged file and stays away from the new one. The -shm file is just an
        // index to that log, which SQLite can rebuild.
        std::filesystem::rename(path.string() + "-wal", keptAs->string() + "-wal", ignored);
        std::filesystem::remove(path.string() + "-shm", ignored);
        Log::Warning("The backend's file is damaged ({}). It is kept as {}, and a new one is started.", reason,
                     keptAs->filename().string());
    }
    database.reset();
}

} // namespace luminars::platform
