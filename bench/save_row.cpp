/*
 * Times the same run of small commits through the game's KeyValueStore and through plain SQLite
 * calls, and reports the two averages as one row. Both sides write the same keys and values to
 * files of their own in a scratch folder, which is emptied before the first turn and removed after
 * the last. Each turn reopens its file, and only the writing and committing is timed, not the
 * opening.
 */
#include "bench/save_row.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "engine/storage/key_value_store.h"

namespace zindora::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kFields = 20;
constexpr int kRounds = 300;

using Clock = std::chrono::steady_clock;

/// The saved fields: half hold numbers and half short JSON texts, as a level's end writes them.
std::vector<std::string> FieldNames() {
    std::vector<std::string> names;
    names.reserve(kFields);
    for (int field = 0; field < kFields; ++field) names.push_back(fmt::format("User.field{}", field));
    return names;
}

// The clock starts once the store is open and is read before the store is destroyed, so neither
// opening nor closing counts. Every round changes every value: in round 7 the even fields become 7
// and the odd ones {"round":7}.
double SaveSeconds(const fs::path& file, const std::vector<std::string>& names) {
    KeyValueStore store(file);
    const auto start = Clock::now();
    for (int round = 1; round <= kRounds; ++round) {
        for (int field = 0; field < kFields; ++field) {
            if (field % 2 == 0) {
                store.SetInt(names[field], round);
            } else {
                store.SetString(names[field], fmt::format("{{\"round\":{}}}", round));
            }
        }
        store.Commit();
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void Execute(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw Error("sqlite: {}", sqlite3_errmsg(database));
}

/// The same rows through one prepared upsert, in a write-ahead log synced in full at each commit.
double BareSeconds(const fs::path& file, const std::vector<std::string>& names) {
    sqlite3* opened = nullptr;
    if (sqlite3_open(file.c_str(), &opened) != SQLITE_OK) throw Error("cannot open {}", file.string());
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
    Execute(opened, "PRAGMA journal_mode=WAL");
    // The journal mode stays with the file, but this setting belongs to the connection, so every
    // reopening has to make it again.
    Execute(opened, "PRAGMA synchronous=FULL");
    Execute(opened,
            "CREATE TABLE IF NOT EXISTS saved_values (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(opened,
                           "INSERT INTO saved_values (key, value) VALUES (?1, ?2) "
                           "ON CONFLICT (key) DO UPDATE SET value = ?2",
                           -1, &prepared, nullptr) != SQLITE_OK)
        throw Error("sqlite: {}", sqlite3_errmsg(opened));
    // Declared after the connection so that it is destroyed first: sqlite3_close refuses to close
    // while a statement is still unfinalized.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> upsert(prepared, sqlite3_finalize);
    const auto start = Clock::now();
    for (int round = 1; round <= kRounds; ++round) {
        // Without an explicit transaction each upsert would commit and sync on its own, twenty
        // times a round instead of once.
        Execute(opened, "BEGIN IMMEDIATE");
        for (int field = 0; field < kFields; ++field) {
            // A statement that has been stepped must be reset before it takes new bindings; on the
            // fresh one this does nothing.
            sqlite3_reset(prepared);
            sqlite3_bind_text(prepared, 1, names[field].data(), static_cast<int>(names[field].size()),
                              SQLITE_STATIC);
            if (field % 2 == 0) {
                sqlite3_bind_int(prepared, 2, round);
            } else {
                const std::string text = fmt::format("{{\"round\":{}}}", round);
                // SQLite has to copy this text, which is gone before the step below; the names
                // outlive the loop and are bound without a copy.
                sqlite3_bind_text(prepared, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            }
            if (sqlite3_step(prepared) != SQLITE_DONE) throw Error("sqlite: {}", sqlite3_errmsg(opened));
        }
        Execute(opened, "COMMIT");
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

Row SaveRow() {
    const fs::path folder = fs::temp_directory_path() / fmt::format("zindora-bench-save-{}", getpid());
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::vector<std::string> names = FieldNames();
    // Taken in turns, so that the disk's moods fall on both alike.
    double ours = 0;
    double bare = 0;
    // The files stay between turns, so the bare side inserts its rows in the very first round and
    // updates them ever after.
    for (int turn = 0; turn < 3; ++turn) {
        ours += SaveSeconds(folder / "saved.db", names);
        bare += BareSeconds(folder / "bare.db", names);
    }
    fs::remove_all(folder);
    // Three turns of 300 rounds make 900 commits a side, so 1.8 s in all would be 2 ms a commit.
    const double ourSave = ours / (3 * kRounds);
    const double bareSave = bare / (3 * kRounds);
    return {.what = fmt::format("a frame's save of {} fields", kFields),
            .figure = fmt::format("{:.3f} ms", ourSave * 1000),
            .yardstick = fmt::format("{:.3f} ms bare SQLite", bareSave * 1000),
            .ratio = ourSave / bareSave,
            .bar = "<= 2",
            .met = ourSave <= 2 * bareSave,
            .note = "wall time per commit: a write-ahead log synced in full, as the game keeps its save"};
}

}  // namespace zindora::bench
