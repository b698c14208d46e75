#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/current.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zindora {

/// What one saved key holds: a whole number, a fraction or a text.
using SavedValue = std::variant<std::int32_t, float, std::string>;

/// The game's saved values, by key ("User.maxlv"), in one SQLite file of the data folder.
///
/// A frame is a transaction: reads see every write at once, and the writes of a frame reach the disk
/// together when the engine calls `Commit` at the frame's end, so that a kill between two frames never
/// keeps a payment without its goods. What was not committed is gone after a kill, and after the
/// destructor too: the engine commits before it lets go.
///
/// A read of the wrong kind (an int read as text) finds nothing, just like a missing key: the caller's
/// default then stands. Main thread only.
class KeyValueStore : public Current<KeyValueStore> {
public:
    /// Opens or creates the file. A damaged file is set aside beside it, never written again, with a
    /// message in the log, and a new one is begun. Throws `Error` when it cannot be read or written.
    explicit KeyValueStore(const std::filesystem::path& file);
    ~KeyValueStore();

    [[nodiscard]] bool Has(std::string_view key) const { return Find(key) != nullptr; }
    [[nodiscard]] const SavedValue* Find(std::string_view key) const;
    [[nodiscard]] std::optional<std::int32_t> GetInt(std::string_view key) const;
    [[nodiscard]] std::optional<float> GetFloat(std::string_view key) const;
    /// Points into the store until the key is written again.
    [[nodiscard]] std::optional<std::string_view> GetString(std::string_view key) const;

    void SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void Set(std::string_view key, SavedValue value);
    void Delete(std::string_view key);
    void DeleteAll();
    /// The keys that begin with `prefix`, sorted: a table that keeps one key per entry finds them all.
    [[nodiscard]] std::vector<std::string> KeysWithPrefix(std::string_view prefix) const;

    /// True when there are writes that a kill would lose.
    [[nodiscard]] bool HasUncommitted() const { return _deleteAll || !_pending.empty(); }

    /// Writes the frame's changes in one transaction that is on the disk when this returns. Costs
    /// nothing when there are none. On failure (a full disk) it throws `Error`, the file keeps what
    /// the last commit wrote, and the changes wait for the next try.
    void Commit();

private:
    struct DatabaseCloser {
        void operator()(sqlite3* database) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    void Open();
    /// Moves the damaged file and its journals to "<file>.damaged-N"; returns the new name.
    [[nodiscard]] std::filesystem::path SetAside();
    void Execute(const char* sql);
    [[nodiscard]] Statement Prepare(const char* sql);
    void Load();
    void WritePending();
    [[noreturn]] void Fail(std::string_view doing);

    std::filesystem::path _file;
    std::unique_ptr<sqlite3, DatabaseCloser> _database;
    Statement _upsert;
    Statement _remove;
    std::map<std::string, SavedValue, std::less<>> _values;
    /// Keys written since the last commit; an empty value is a deletion.
    std::map<std::string, std::optional<SavedValue>, std::less<>> _pending;
    bool _deleteAll = false;
    /// SQLite's code of the last failure.
    int _failure = 0;
};

}  // namespace zindora
