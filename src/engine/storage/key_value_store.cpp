/*
 * Keeps all saved values in memory and writes changes to a SQLite table in batches. Opening loads
 * the table into `_values`, which answers every read; `Set` and `Delete` change it at once and
 * note the change in `_pending`. `Commit` writes the notes in one transaction and forgets them
 * only once it has succeeded. A file that SQLite reports as damaged is moved aside and an empty
 * one is opened in its place.
 */
#include "engine/storage/key_value_store.h"

#include <limits>

#include <sqlite3.h>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace zindora {
namespace {

// `value` has no declared type, so SQLite keeps each value in the kind it was bound as: 1 comes
// back as an integer and 1.0 as a fraction, which `ReadColumn` relies on.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS saved_values (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

// `SQLITE_STATIC` means that SQLite makes no copy, so the text must stay alive and unchanged until
// the statement has been stepped. `WritePending` binds straight from `_pending`, which it does not
// alter.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

void Bind(sqlite3_stmt* statement, int index, const SavedValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int(statement, index, *number);
    } else if (const auto* fraction = std::get_if<float>(&value)) {
        sqlite3_bind_double(statement, index, *fraction);
    } else {
        BindText(statement, index, std::get<std::string>(value));
    }
}

/// Nothing for what this store never writes: blobs, nulls, numbers beyond 32 bits.
std::optional<SavedValue> ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 number = sqlite3_column_int64(statement, column);
            // Checked before narrowing: 2147483648 gives nothing rather than wrapping round to a
            // negative number.
            if (number < std::numeric_limits<std::int32_t>::min() ||
                number > std::numeric_limits<std::int32_t>::max()) {
                return std::nullopt;
            }
            return SavedValue(static_cast<std::int32_t>(number));
        }
        case SQLITE_FLOAT: return SavedValue(static_cast<float>(sqlite3_column_double(statement, column)));
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            // The byte count gives the length, so text with a zero byte inside comes back whole.
            return SavedValue(
                std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))));
        }
        default: return std::nullopt;
    }
}

// Serves both maps, and builds a `std::string` for the key only when the key is new.
template <class Map, class Value>
void Assign(Map& map, std::string_view key, Value&& value) {
    const auto found = map.find(key);
    if (found != map.end()) {
        found->second = std::forward<Value>(value);
    } else {
        map.emplace(std::string(key), std::forward<Value>(value));
    }
}

}  // namespace

void KeyValueStore::DatabaseCloser::operator()(sqlite3* database) const {
    // `sqlite3_close` refuses while prepared statements remain, so these must be finalized first.
    sqlite3_close(database);
}

void KeyValueStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

KeyValueStore::KeyValueStore(const std::filesystem::path& file) : _file(file) {
    try {
        Open();
    } catch (const Error&) {
        // `Fail` has left SQLite's code in `_failure`. Only damage leads to a fresh start; a full
        // disk or a locked file is passed on, as the saved values may be perfectly good.
        if (_failure != SQLITE_CORRUPT && _failure != SQLITE_NOTADB) throw;
        // Statements before the connection, and the connection before the file is renamed. Rows
        // read before the damage showed are dropped as well.
        _upsert.reset();
        _remove.reset();
        _database.reset();
        _values.clear();
        const std::filesystem::path aside = SetAside();
        Log::Error("The saved game in {} was damaged. It was set aside as {} and the game starts afresh.",
                   _file.string(), aside.filename().string());
        // Tried once more only: a failure here reaches the caller.
        Open();
    }
}

std::filesystem::path KeyValueStore::SetAside() {
    std::filesystem::path aside;
    // Takes the first free number, so with ".damaged-1" present the file becomes ".damaged-2" and
    // earlier ones are not overwritten.
    for (int number = 1;; ++number) {
        aside = _file.string() + ".damaged-" + std::to_string(number);
        if (!std::filesystem::exists(aside)) break;
    }
    std::filesystem::rename(_file, aside);
    // SQLite finds these files by the database's name plus the suffix. They move along so that the
    // new database does not meet the old one's journal. Failing to move one is ignored, while
    // failing to move the database itself throws.
    for (const char* journal : {"-wal", "-shm"}) {
        const std::filesystem::path from = _file.string() + journal;
        std::error_code ignored;
        if (std::filesystem::exists(from)) std::filesystem::rename(from, aside.string() + journal, ignored);
    }
    return aside;
}

void KeyValueStore::Open() {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open_v2(
        _file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Owned before the result is checked, since SQLite usually hands out a connection even when
    // opening fails; it has to be closed, and `Fail` reads the message from it.
    _database.reset(database);
    if (opened != SQLITE_OK) Fail("open");
    // A frame's commit must be on the disk before the next frame can pay or grant anything.
    Execute("PRAGMA journal_mode=WAL");
    // With a write-ahead log, FULL is the level that syncs the log at each commit.
    Execute("PRAGMA synchronous=FULL");
    // The table must exist before the statements below are prepared, as preparing checks the names
    // in them.
    Execute(kSchema);
    _upsert = Prepare(
        "INSERT INTO saved_values (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2");
    _remove = Prepare("DELETE FROM saved_values WHERE key = ?1");
    Load();
}

KeyValueStore::~KeyValueStore() = default;

const SavedValue* KeyValueStore::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found != _values.end() ? &found->second : nullptr;
}

// Nothing when the key is absent or holds another kind: a stored 3.0 is not turned into 3.
std::optional<std::int32_t> KeyValueStore::GetInt(std::string_view key) const {
    const auto* value = Find(key);
    const auto* number = value != nullptr ? std::get_if<std::int32_t>(value) : nullptr;
    return number != nullptr ? std::optional(*number) : std::nullopt;
}

std::optional<float> KeyValueStore::GetFloat(std::string_view key) const {
    const auto* value = Find(key);
    const auto* fraction = value != nullptr ? std::get_if<float>(value) : nullptr;
    return fraction != nullptr ? std::optional(*fraction) : std::nullopt;
}

// The view points into the stored value, so it is good only until that key is set or deleted.
std::optional<std::string_view> KeyValueStore::GetString(std::string_view key) const {
    const auto* value = Find(key);
    const auto* text = value != nullptr ? std::get_if<std::string>(value) : nullptr;
    return text != nullptr ? std::optional<std::string_view>(*text) : std::nullopt;
}

// Only the last value per key is kept for writing: setting 5 and then 7 before a commit writes one
// row, with 7.
void KeyValueStore::Set(std::string_view key, SavedValue value) {
    Assign(_values, key, value);
    Assign(_pending, key, std::move(value));
}

void KeyValueStore::Delete(std::string_view key) {
    const auto stored = _values.find(key);
    if (stored == _values.end()) return;
    _values.erase(stored);
    // An empty entry stands for a deletion. It replaces a pending `Set` of the key, and is
    // harmless if the key never reached the table.
    Assign(_pending, key, std::nullopt);
}

std::vector<std::string> KeyValueStore::KeysWithPrefix(std::string_view prefix) const {
    std::vector<std::string> keys;
    // Keys sharing a prefix lie side by side in the sorted map, so the walk starts at the first
    // and stops at the first that differs. An empty prefix gives every key.
    for (auto entry = _values.lower_bound(prefix); entry != _values.end() && entry->first.starts_with(prefix);
         ++entry) {
        keys.push_back(entry->first);
    }
    return keys;
}

void KeyValueStore::DeleteAll() {
    _values.clear();
    // Earlier changes are covered by emptying the table. Values set after this gather anew and are
    // written after the wipe.
    _pending.clear();
    _deleteAll = true;
}

void KeyValueStore::Commit() {
    if (!HasUncommitted()) return;
    // Outside the `try`, because there is nothing to roll back when the transaction did not begin.
    Execute("BEGIN IMMEDIATE");
    try {
        WritePending();
        Execute("COMMIT");
    } catch (const Error&) {
        // The result is not looked at, so that the first error is the one thrown. `_pending` and
        // `_deleteAll` stay as they were, and the next `Commit` writes the same changes again.
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    _pending.clear();
    _deleteAll = false;
}

void KeyValueStore::WritePending() {
    if (_deleteAll) Execute("DELETE FROM saved_values");
    for (const auto& [key, value] : _pending) {
        sqlite3_stmt* statement = value ? _upsert.get() : _remove.get();
        // A statement used for an earlier row must be reset before SQLite accepts new bindings.
        sqlite3_reset(statement);
        BindText(statement, 1, key);
        if (value) Bind(statement, 2, *value);
        if (sqlite3_step(statement) != SQLITE_DONE) Fail("write");
    }
}

void KeyValueStore::Load() {
    const Statement all = Prepare("SELECT key, value FROM saved_values");
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(all.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(all.get(), 0));
        auto value = ReadColumn(all.get(), 1);
        // A row that cannot be read as a saved value is passed over and stays in the table; it
        // does not stop the rest from loading.
        if (key == nullptr || !value) continue;
        _values.emplace(std::string(key, static_cast<size_t>(sqlite3_column_bytes(all.get(), 0))),
                        std::move(*value));
    }
    // The loop also ends on an error, which must not pass for the end of the table.
    if (step != SQLITE_DONE) Fail("read");
}

void KeyValueStore::Execute(const char* sql) {
    if (sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail("write");
}

KeyValueStore::Statement KeyValueStore::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(_database.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
        SQLITE_OK) {
        Fail("read");
    }
    return Statement(statement);
}

void KeyValueStore::Fail(std::string_view doing) {
    // Without a connection, opening could not even allocate one, hence the code for lack of
    // memory. `_failure` is set before the throw because the constructor decides by it.
    _failure = _database ? sqlite3_errcode(_database.get()) : SQLITE_NOMEM;
    const char* reason = _database ? sqlite3_errmsg(_database.get()) : "out of memory";
    if (_failure == SQLITE_FULL || _failure == SQLITE_IOERR) {
        throw Error(
            "cannot {} the saved values in {}: {} (is the disk full?); what was saved before is kept and "
            "the game tries again",
            doing, _file.string(), reason);
    }
    throw Error("cannot {} the saved values in {}: {}", doing, _file.string(), reason);
}

}  // namespace zindora
