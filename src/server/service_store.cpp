/*
 * Keeps users, token digests and each user's tables in one SQLite connection. The public calls
 * that touch the database hold `_mutex` throughout, and those that write run between BEGIN
 * IMMEDIATE and COMMIT, with a rollback on any exception. Opening sets up the connection, the
 * schema and the first user id, and may move a damaged file away and try once more. `Statement`
 * carries the prepared queries and turns SQLite's error codes into `Error`.
 */
#include "server/service_store.h"

#include <map>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "engine/core/secrets.h"

namespace zindora::server {
namespace {

// How long a call waits for a lock held by another connection, such as the one of `SocialService`,
// before it fails as busy.
constexpr int kBusyMilliseconds = 5000;
/// Ids that look like ids in the settings panel, and say nothing about how many players came first.
constexpr std::int64_t kFirstUserId = 1'000'001;

// Runs at every opening, hence IF NOT EXISTS. AUTOINCREMENT remembers the highest id given, so an
// erased user's id does not return. The UNIQUE constraints are what the ON CONFLICT clauses of
// `Login` and `Apply` rely on.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS users (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    provider TEXT NOT NULL,
    identity TEXT NOT NULL UNIQUE,
    display_name TEXT NOT NULL,
    created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS tokens (
    digest TEXT PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    created INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS tokens_by_user ON tokens(user_id);
CREATE TABLE IF NOT EXISTS documents (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    name TEXT NOT NULL,
    body TEXT NOT NULL,
    UNIQUE (user_id, name));
CREATE INDEX IF NOT EXISTS documents_by_table ON documents(name);
)";

/// Provider and id together, so that a platform account never meets the guest of the same text.
std::string IdentityDigest(std::string_view provider, std::string_view externalId) {
    // The line break keeps the border between the parts: "ab" with "c" and "a" with "bc" would
    // both give "abc" without it. This needs provider names without a line break.
    std::string both(provider);
    both.push_back('\n');
    both += externalId;
    return Sha256Hex(both);
}

}  // namespace

// Owns one prepared statement and finalizes it at the end of its scope, which must come before the
// connection is closed. Parameters count from 1, columns from 0. Use it only while nothing else
// uses the connection, since SQLite's own locking is off.
class ServiceStore::Statement {
public:
    Statement(sqlite3* db, const char* sql) : _db(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr) != SQLITE_OK) Fail();
    }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::string_view text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive this call.
        if (sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()),
                              SQLITE_TRANSIENT) != SQLITE_OK) {
            Fail();
        }
        return *this;
    }
    Statement& Bind(int index, std::int64_t number) {
        if (sqlite3_bind_int64(_statement, index, number) != SQLITE_OK) Fail();
        return *this;
    }
    /// True while there is a row.
    bool Step() {
        // An INSERT or DELETE is done after one call, which returns false; a broken constraint or
        // a lock held too long throws.
        const int result = sqlite3_step(_statement);
        if (result == SQLITE_ROW) return true;
        if (result != SQLITE_DONE) Fail();
        return false;
    }
    // Needed before a statement that has been stepped is bound again, which SQLite refuses
    // otherwise.
    void Reset() {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    [[nodiscard]] std::int64_t Int(int column) const { return sqlite3_column_int64(_statement, column); }
    [[nodiscard]] std::string Text(int column) const {
        // The text is asked for before its length, as the conversion to UTF-8 settles the byte
        // count. The copy is needed because the pointer ends with the next step or reset.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return text == nullptr
                   ? std::string()
                   : std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column)));
    }

private:
    [[noreturn]] void Fail() const { throw Error("the service's database failed: {}", sqlite3_errmsg(_db)); }

    sqlite3* _db;
    sqlite3_stmt* _statement = nullptr;
};

ServiceStore::ServiceStore(const std::filesystem::path& file, Damaged damaged) {
    try {
        Open(file);
    } catch (const Error&) {
        const int failure = _failure;
        // Only these two codes mean bad content. A locked or unreachable file stays where it is
        // and the error goes on to the caller, as does a failure of the second opening.
        if (damaged != Damaged::SetAside || (failure != SQLITE_CORRUPT && failure != SQLITE_NOTADB)) throw;
        _setAsideAs = SetAside(file);
        Open(file);
    }
}

void ServiceStore::Open(const std::filesystem::path& file) {
    // NOMUTEX leaves the locking of the connection to `_mutex`.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &_db, flags, nullptr) != SQLITE_OK) {
        // A failed open usually still gives a handle, which holds the message and must be closed;
        // the message is copied first.
        const std::string why = _db != nullptr ? sqlite3_errmsg(_db) : "out of memory";
        _failure = _db != nullptr ? sqlite3_errcode(_db) : SQLITE_NOMEM;
        sqlite3_close(_db);
        _db = nullptr;
        throw Error("cannot open {}: {}", file.string(), why);
    }
    sqlite3_busy_timeout(_db, kBusyMilliseconds);
    try {
        // SQLite reads the file only now, so one that is no database fails here and not in the
        // open call. Foreign keys are set per connection, and the cascade in `Erase` depends on
        // them.
        Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;");
        Execute(kSchema);
        // Stores 1,000,000 as the last id given, so the first user gets 1,000,001. The condition
        // keeps a later opening from setting the count back.
        Statement seed(_db,
                       "INSERT INTO sqlite_sequence(name, seq) SELECT 'users', ? WHERE NOT EXISTS "
                       "(SELECT 1 FROM sqlite_sequence WHERE name = 'users')");
        seed.Bind(1, kFirstUserId - 1).Step();
    } catch (...) {
        _failure = sqlite3_errcode(_db);
        sqlite3_close(_db);
        _db = nullptr;
        throw;
    }
}

std::filesystem::path ServiceStore::SetAside(const std::filesystem::path& file) {
    std::filesystem::path aside;
    for (int number = 1;; ++number) {
        aside = file.string() + ".damaged-" + std::to_string(number);
        if (!std::filesystem::exists(aside)) break;
    }
    std::filesystem::rename(file, aside);
    // A journal left beside a file of another content would be read into the new one.
    for (const char* journal : {"-wal", "-shm"}) {
        // The journals take the new base name: "x.db-wal" becomes "x.db.damaged-1-wal", where
        // SQLite looks for it beside "x.db.damaged-1".
        const std::filesystem::path from = file.string() + journal;
        std::error_code ignored;
        if (std::filesystem::exists(from)) std::filesystem::rename(from, aside.string() + journal, ignored);
    }
    // The new file is the owner's alone, as the one it replaces was made.
    const int fd =
        open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd >= 0) close(fd);
    return aside;
}

ServiceStore::~ServiceStore() {
    sqlite3_close(_db);
}

void ServiceStore::Execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string why = message != nullptr ? message : sqlite3_errmsg(_db);
        sqlite3_free(message);
        throw Error("the service's database failed: {}", why);
    }
}

// The result is ignored because SQLite may already have rolled back by itself, and the first error
// is the one to report.
void ServiceStore::Rollback() noexcept {
    sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

std::int64_t ServiceStore::Login(const LoginIdentity& identity, const std::string& tokenDigest,
                                 std::int64_t now) {
    const std::scoped_lock lock(_mutex);
    const std::string digest = IdentityDigest(identity.provider, identity.externalId);
    // Takes the write lock at once, so waiting happens here and not halfway through. It stands
    // before the `try` because a failed BEGIN leaves nothing to roll back.
    Execute("BEGIN IMMEDIATE");
    try {
        Statement insert(_db,
                         "INSERT INTO users(provider, identity, display_name, created) VALUES (?, ?, ?, ?) "
                         "ON CONFLICT(identity) DO NOTHING");
        // A known identity keeps its row, with the display name and time of its first login. The
        // SELECT below then finds the id in both cases.
        insert.Bind(1, identity.provider).Bind(2, digest).Bind(3, identity.displayName).Bind(4, now).Step();
        Statement find(_db, "SELECT id FROM users WHERE identity = ?");
        find.Bind(1, digest);
        if (!find.Step()) throw Error("a user vanished during a login");
        const std::int64_t user = find.Int(0);
        Statement token(_db, "INSERT INTO tokens(digest, user_id, created) VALUES (?, ?, ?)");
        token.Bind(1, tokenDigest).Bind(2, user).Bind(3, now).Step();
        Execute("COMMIT");
        return user;
    } catch (...) {
        Rollback();
        throw;
    }
}

std::optional<std::int64_t> ServiceStore::UserOfToken(const std::string& tokenDigest) {
    const std::scoped_lock lock(_mutex);
    Statement find(_db, "SELECT user_id FROM tokens WHERE digest = ?");
    find.Bind(1, tokenDigest);
    if (!find.Step()) return std::nullopt;
    return find.Int(0);
}

std::vector<std::pair<std::string, std::string>> ServiceStore::Documents(std::int64_t user) {
    const std::scoped_lock lock(_mutex);
    Statement read(_db, "SELECT name, body FROM documents WHERE user_id = ? ORDER BY id");
    read.Bind(1, user);
    std::vector<std::pair<std::string, std::string>> documents;
    while (read.Step()) documents.emplace_back(read.Text(0), read.Text(1));
    return documents;
}

// Each path needs at least one part, as `front` is read unchecked. Later changes see earlier ones:
// {"User"} followed by {"User", "maxlv"} replaces the table's text, places the value in the new
// text and writes one row.
void ServiceStore::Apply(std::int64_t user, std::span<const DocumentChange> changes) {
    const std::scoped_lock lock(_mutex);
    Execute("BEGIN IMMEDIATE");
    try {
        // Each table is read once and written once, in the order the post first named it.
        std::vector<std::string> order;
        std::map<std::string, std::string, std::less<>> tables;
        Statement read(_db, "SELECT body FROM documents WHERE user_id = ? AND name = ?");
        for (const DocumentChange& change : changes) {
            const std::string& name = change.path.front();
            auto table = tables.find(name);
            if (table == tables.end()) {
                read.Reset();
                read.Bind(1, user).Bind(2, name);
                // A table the user does not have yet starts as an empty text.
                table = tables.emplace(name, read.Step() ? read.Text(0) : std::string()).first;
                order.push_back(name);
            }
            table->second =
                change.path.size() == 1
                    ? change.value
                    : PlayerDocuments::Place(table->second, std::span(change.path).subspan(1), change.value);
        }
        // The update keeps the row and its id, which `Documents` sorts by; replacing the row would
        // move the table to the end.
        Statement write(_db,
                        "INSERT INTO documents(user_id, name, body) VALUES (?, ?, ?) "
                        "ON CONFLICT(user_id, name) DO UPDATE SET body = excluded.body");
        // Goes by `order` and not the map, whose order is alphabetical, since new rows get their
        // ids in this sequence.
        for (const std::string& name : order) {
            write.Reset();
            write.Bind(1, user).Bind(2, name).Bind(3, tables.at(name)).Step();
        }
        Execute("COMMIT");
    } catch (...) {
        Rollback();
        throw;
    }
}

void ServiceStore::Erase(std::int64_t user, const std::optional<std::string>& guestDeviceId) {
    const std::scoped_lock lock(_mutex);
    Execute("BEGIN IMMEDIATE");
    try {
        // The cascade takes the tokens and the tables with the users.
        Statement erase(_db, "DELETE FROM users WHERE id = ?");
        erase.Bind(1, user).Step();
        if (guestDeviceId) {
            Statement guest(_db, "DELETE FROM users WHERE identity = ?");
            // The same digest as in `Login`, so only an account of the provider "guest" matches.
            // Finding no row is no error.
            guest.Bind(1, IdentityDigest("guest", *guestDeviceId)).Step();
        }
        Execute("COMMIT");
    } catch (...) {
        Rollback();
        throw;
    }
}

}  // namespace zindora::server
