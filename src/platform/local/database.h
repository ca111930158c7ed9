#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace luminars::platform {

// One row of a query's result. A column of another type than asked for reads as 0 or as empty text.
class Row {
public:
    using Value = std::variant<std::monostate, int64_t, std::string>;

    explicit Row(std::vector<Value> values) : values(std::move(values)) {}

    bool IsNull(size_t column) const { return std::holds_alternative<std::monostate>(values[column]); }
    int64_t Int64(size_t column) const;
    int Int(size_t column) const { return static_cast<int>(Int64(column)); }
    std::string Text(size_t column) const;

private:
    std::vector<Value> values;
};

// A connection to an SQLite file. After the first failure statements do nothing and find nothing until Rollback, so a
// transaction is written straight through and checked once at its end.
class Database {
public:
    // A statement must be a literal, so that outside input can only ever be a parameter.
    struct Sql {
        consteval Sql(const char* text) : text(text) {}
        const char* text;
    };
    using Parameters = std::initializer_list<std::variant<int64_t, std::string_view>>;

    struct Failure {
        bool isDamage = false; // The file itself is at fault, rather than the disk or another connection.
        std::string message;
    };

    // An empty path opens a database in memory.
    explicit Database(const std::filesystem::path& file);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    // Lets other connections read while one writes. The file remembers it.
    void UseWriteAheadLog();

    // Runs several statements without parameters.
    void RunScript(Sql sql);
    // Answers how many rows were changed.
    int Run(Sql sql, Parameters parameters = {});
    std::vector<Row> Query(Sql sql, Parameters parameters = {});
    std::optional<Row> QueryRow(Sql sql, Parameters parameters = {});
    // The first column of the first row.
    std::optional<int64_t> QueryInt(Sql sql, Parameters parameters = {});
    int64_t LastInsertedId() const;

    void Rollback();

    const std::optional<Failure>& GetFailure() const { return failure; }
    void ReportDamage(std::string message);
    // Whether the file was renamed or deleted since it was opened.
    bool HasMoved() const;

private:
    bool Check(int result);
    sqlite3_stmt* Prepare(Sql sql);

    sqlite3* connection = nullptr;
    std::unordered_map<const char*, sqlite3_stmt*> statements;
    std::optional<Failure> failure;
};

} // namespace luminars::platform
