#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace zindora::server {

/// A connection of its own to the service's database, for the social areas (teams, mail and the
/// simulated players) that keep their tables beside the players' documents. Every value reaches
/// SQLite as a bound parameter, never inside the SQL text. Not locked: its owner serialises calls.
class SqlDatabase {
public:
    class Statement;

    /// Opens the existing database file in WAL mode with foreign keys on. Throws `Error`.
    explicit SqlDatabase(const std::filesystem::path& file);
    ~SqlDatabase();
    SqlDatabase(const SqlDatabase&) = delete;
    SqlDatabase& operator=(const SqlDatabase&) = delete;

    /// Runs fixed SQL text without parameters, such as a schema. Throws `Error`.
    void Execute(const char* sql);
    [[nodiscard]] sqlite3* Handle() const { return _db; }

private:
    sqlite3* _db = nullptr;
};

/// One prepared statement. Columns and parameters count as SQLite counts them.
class SqlDatabase::Statement {
public:
    Statement(const SqlDatabase& database, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, std::int64_t number);
    Statement& Bind(int index, int number) { return Bind(index, static_cast<std::int64_t>(number)); }
    Statement& BindNull(int index);
    Statement& Bind(int index, const std::optional<std::int64_t>& number);
    /// True while there is a row.
    bool Step();
    /// Steps once and expects no row.
    void Run();
    void Reset();
    [[nodiscard]] bool IsNull(int column) const;
    [[nodiscard]] std::int64_t Int(int column) const;
    [[nodiscard]] std::string Text(int column) const;
    [[nodiscard]] std::optional<std::int64_t> OptionalInt(int column) const;
    /// Rows the last write changed.
    [[nodiscard]] int Changes() const;

private:
    [[noreturn]] void Fail() const;

    sqlite3* _db;
    sqlite3_stmt* _statement = nullptr;
};

/// A write transaction that rolls back unless committed.
class SqlTransaction {
public:
    explicit SqlTransaction(SqlDatabase& database);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;
    void Commit();

private:
    SqlDatabase& _database;
    bool _open = true;
};

}  // namespace zindora::server
