#include "server/sql_database.h"

#include <sqlite3.h>

#include "engine/core/error.h"

namespace zindora::server {
namespace {

constexpr int kBusyMilliseconds = 5000;

}  // namespace

SqlDatabase::SqlDatabase(const std::filesystem::path& file) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &_db, flags, nullptr) != SQLITE_OK) {
        const std::string why = _db != nullptr ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        throw Error("cannot open {}: {}", file.string(), why);
    }
    sqlite3_busy_timeout(_db, kBusyMilliseconds);
    try {
        Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;");
    } catch (...) {
        sqlite3_close(_db);
        throw;
    }
}

SqlDatabase::~SqlDatabase() {
    sqlite3_close(_db);
}

void SqlDatabase::Execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string why = message != nullptr ? message : sqlite3_errmsg(_db);
        sqlite3_free(message);
        throw Error("the service's database failed: {}", why);
    }
}

SqlDatabase::Statement::Statement(const SqlDatabase& database, std::string_view sql)
    : _db(database.Handle()) {
    if (sqlite3_prepare_v2(_db, sql.data(), static_cast<int>(sql.size()), &_statement, nullptr) != SQLITE_OK)
        Fail();
}

SqlDatabase::Statement::~Statement() {
    sqlite3_finalize(_statement);
}

SqlDatabase::Statement& SqlDatabase::Statement::Bind(int index, std::string_view text) {
    if (sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK) {
        Fail();
    }
    return *this;
}

SqlDatabase::Statement& SqlDatabase::Statement::Bind(int index, std::int64_t number) {
    if (sqlite3_bind_int64(_statement, index, number) != SQLITE_OK) Fail();
    return *this;
}

SqlDatabase::Statement& SqlDatabase::Statement::BindNull(int index) {
    if (sqlite3_bind_null(_statement, index) != SQLITE_OK) Fail();
    return *this;
}

SqlDatabase::Statement& SqlDatabase::Statement::Bind(int index, const std::optional<std::int64_t>& number) {
    return number ? Bind(index, *number) : BindNull(index);
}

bool SqlDatabase::Statement::Step() {
    const int result = sqlite3_step(_statement);
    if (result == SQLITE_ROW) return true;
    if (result != SQLITE_DONE) Fail();
    return false;
}

void SqlDatabase::Statement::Run() {
    if (Step()) throw Error("a statement of the service gave a row where none was expected");
}

void SqlDatabase::Statement::Reset() {
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
}

bool SqlDatabase::Statement::IsNull(int column) const {
    return sqlite3_column_type(_statement, column) == SQLITE_NULL;
}

std::int64_t SqlDatabase::Statement::Int(int column) const {
    return sqlite3_column_int64(_statement, column);
}

std::string SqlDatabase::Statement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    return text == nullptr
               ? std::string()
               : std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column)));
}

std::optional<std::int64_t> SqlDatabase::Statement::OptionalInt(int column) const {
    if (IsNull(column)) return std::nullopt;
    return Int(column);
}

int SqlDatabase::Statement::Changes() const {
    return sqlite3_changes(_db);
}

void SqlDatabase::Statement::Fail() const {
    throw Error("the service's database failed: {}", sqlite3_errmsg(_db));
}

SqlTransaction::SqlTransaction(SqlDatabase& database) : _database(database) {
    _database.Execute("BEGIN IMMEDIATE");
}

SqlTransaction::~SqlTransaction() {
    if (_open) sqlite3_exec(_database.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqlTransaction::Commit() {
    _database.Execute("COMMIT");
    _open = false;
}

}  // namespace zindora::server
