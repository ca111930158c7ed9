/*
 * Wraps one SQLite connection so that callers can issue statements in a row without testing each
 * one. Opening, preparing, binding and stepping all report to Check, which keeps the first
 * failure. From then on Prepare hands out no statement, so queries come back empty and Run answers
 * 0 until Rollback clears the failure. Prepared statements are cached for the life of the
 * connection, and rows are copied out, so a result stays valid while other statements run.
 */
#include "platform/local/database.h"

#include <sqlite3.h>

namespace luminars::platform {
namespace {

// Another game that shares the file holds it for a few milliseconds at a time.
constexpr int busyTimeoutMilliseconds = 2000;
constexpr int mostRetries = 5;
// With five retries this adds up to about 100 ms of sleep before the change of journal mode is
// given up.
constexpr int retryMilliseconds = 20;

Row ReadRow(sqlite3_stmt* statement)
{
    // A column that is neither an integer nor text keeps its empty value, and so counts as null.
    std::vector<Row::Value> values(sqlite3_column_count(statement));
    for (int column = 0; Row::Value & value : values) {
        if (const int type = sqlite3_column_type(statement, column); type == SQLITE_INTEGER) {
            value = int64_t{sqlite3_column_int64(statement, column)};
        } else if (type == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            value = std::string(text, sqlite3_column_bytes(statement, column));
        }
        ++column;
    }
    return Row(std::move(values));
}

} // namespace

int64_t Row::Int64(size_t column) const
{
    const auto* number = std::get_if<int64_t>(&values[column]);
    return number ? *number : 0;
}

std::string Row::Text(size_t column) const
{
    const auto* text = std::get_if<std::string>(&values[column]);
    return text ? *text : std::string();
}

Database::Database(const std::filesystem::path& file)
{
    // An absolute path cannot be mistaken for one of SQLite's special names.
    std::error_code ignored;
    const std::string name = file.empty() ? ":memory:" : std::filesystem::absolute(file, ignored).string();
    // Without SQLite's own mutex, the connection must not be used by two threads at once.
    constexpr int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (Check(sqlite3_open_v2(name.c_str(), &connection, flags, nullptr)))
        sqlite3_busy_timeout(connection, busyTimeoutMilliseconds);
}

Database::~Database()
{
    // SQLite refuses to close a connection that still has statements. An entry whose preparation
    // failed is null, which finalize ignores.
    for (const auto& [sql, statement] : statements)
        sqlite3_finalize(statement);
    sqlite3_close(connection);
}

void Database::UseWriteAheadLog()
{
    if (failure)
        return;
    // When two connections make this change at once, SQLite fails one of them instead of letting it wait.
    const auto change = [this] {
        return sqlite3_exec(connection, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    };
    int result = change();
    for (int retries = 0; result == SQLITE_BUSY && retries < mostRetries; ++retries) {
        sqlite3_sleep(retryMilliseconds);
        result = change();
    }
    Check(result);
}

void Database::RunScript(Sql sql)
{
    if (!failure)
        Check(sqlite3_exec(connection, sql.text, nullptr, nullptr, nullptr));
}

int Database::Run(Sql sql, Parameters parameters)
{
    Query(sql, parameters);
    // A 0 can mean that no row matched or that the database failed; GetFailure tells them apart.
    return failure ? 0 : sqlite3_changes(connection);
}

std::vector<Row> Database::Query(Sql sql, Parameters parameters)
{
    sqlite3_stmt* statement = Prepare(sql);
    if (!statement)
        return {};

    int position = 0;
    for (const auto& parameter : parameters) {
        if (const auto* text = std::get_if<std::string_view>(&parameter)) {
            // An empty view may hold a null pointer, which SQLite would bind as NULL instead of
            // empty text.
            const char* bytes = text->empty() ? "" : text->data();
            // SQLITE_STATIC makes no copy of the text. The caller's parameters outlive this call,
            // and the bindings are cleared before it returns.
            Check(sqlite3_bind_text64(statement, ++position, bytes, text->size(), SQLITE_STATIC, SQLITE_UTF8));
        } else {
            Check(sqlite3_bind_int64(statement, ++position, std::get<int64_t>(parameter)));
        }
    }

    std::vector<Row> rows;
    while (!failure) {
        if (const int result = sqlite3_step(statement); !Check(result) || result == SQLITE_DONE)
            break;
        rows.push_back(ReadRow(statement));
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // Rows read before a failure are dropped, so that no caller works with part of a result.
    if (failure)
        rows.clear();
    return rows;
}

std::optional<Row> Database::QueryRow(Sql sql, Parameters parameters)
{
    auto rows = Query(sql, parameters);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

std::optional<int64_t> Database::QueryInt(Sql sql, Parameters parameters)
{
    const auto row = QueryRow(sql, parameters);
    // An aggregate such as sum over no rows yields one row holding NULL, which also becomes
    // nullopt.
    return row && !row->IsNull(0) ? std::optional(row->Int64(0)) : std::nullopt;
}

int64_t Database::LastInsertedId() const
{
    return sqlite3_last_insert_rowid(connection);
}

void Database::Rollback()
{
    // The failure must go first, or RunScript would do nothing. SQLite may have ended the
    // transaction by itself, and a second ROLLBACK would be an SQLITE_ERROR, which Check takes for
    // damage.
    failure.reset();
    if (!sqlite3_get_autocommit(connection))
        RunScript("ROLLBACK");
}

void Database::ReportDamage(std::string message)
{
    if (!failure)
        failure = {.isDamage = true, .message = std::move(message)};
}

bool Database::HasMoved() const
{
    int hasMoved = 0;
    sqlite3_file_control(connection, "main", SQLITE_FCNTL_HAS_MOVED, &hasMoved);
    return hasMoved != 0;
}

bool Database::Check(int result)
{
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return true;
    // The statements are fixed, so a plain error means that a table or a column has gone.
    const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    // Later failures often just follow from the first. The message is copied at once, because the
    // next call on the connection may replace it.
    if (!failure)
        failure = {isDamage, sqlite3_errmsg(connection)};
    return false;
}

sqlite3_stmt* Database::Prepare(Sql sql)
{
    if (failure)
        return nullptr;
    // The key is the literal's address, not its characters. A failed preparation leaves null here,
    // so the statement is prepared anew after a Rollback.
    sqlite3_stmt*& statement = statements[sql.text];
    if (!statement)
        Check(sqlite3_prepare_v3(connection, sql.text, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    return statement;
}

} // namespace luminars::platform
