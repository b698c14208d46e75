/*
 * Reads back, through SQLite, the key and value rows that the game saved and the documents that
 * the service keeps for one user. Both readers open the file read-only, prepare one query and step
 * through its rows, copying the text into maps that outlive the connection. A failed open, prepare
 * or step is thrown as an `Error` naming the file, so that an unreadable database is not taken for
 * an empty one.
 */
#include "kill/saved_files.h"

#include <memory>

#include <sqlite3.h>

#include "engine/core/error.h"
#include "engine/core/number_text.h"

namespace zindora::kill {
namespace {

// `sqlite3_close` refuses a connection that still has statements, so a `Statement` must be
// declared after its `Database` to be destroyed first.
struct Closer {
    void operator()(sqlite3* database) const { sqlite3_close(database); }
};
struct Finalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, Closer>;
using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

Database OpenReadOnly(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    // SQLite usually hands back a connection even when the open fails. Owning it before the check
    // closes it on the throw, after its message has been read.
    Database owned(database);
    if (opened != SQLITE_OK)
        throw Error("cannot read {}: {}", file.string(), database != nullptr ? sqlite3_errmsg(database) : "");
    return owned;
}

Statement Prepare(sqlite3* database, const char* sql, const std::filesystem::path& file) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK)
        throw Error("cannot read {}: {}", file.string(), sqlite3_errmsg(database));
    return Statement(statement);
}

std::string Text(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The length is asked for after the text, so it counts the bytes of the converted text. An SQL
    // NULL becomes an empty string.
    return text != nullptr
               ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
               : std::string();
}

}  // namespace

SavedValues ReadSavedValues(const std::filesystem::path& file) {
    SavedValues values;
    // A read-only open does not create a missing file but fails, so a game killed before its first
    // save is answered here.
    if (!std::filesystem::exists(file)) return values;
    const Database database = OpenReadOnly(file);
    const Statement all = Prepare(database.get(), "SELECT key, value FROM saved_values", file);
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(all.get())) == SQLITE_ROW) {
        std::string value = Text(all.get(), 1);
        if (sqlite3_column_type(all.get(), 1) == SQLITE_FLOAT)
            value = FloatText(static_cast<float>(sqlite3_column_double(all.get(), 1)));
        values.insert_or_assign(Text(all.get(), 0), std::move(value));
    }
    // The loop also stops on an error. Without this check a half-read map would pass as whole, and
    // its missing keys would count as 0 in the run's checks.
    if (step != SQLITE_DONE) throw Error("cannot read {}: {}", file.string(), sqlite3_errmsg(database.get()));
    return values;
}

// A missing file throws here, while a user without rows gives an empty map.
std::map<std::string, std::string> ReadDocuments(const std::filesystem::path& file, std::int64_t user) {
    std::map<std::string, std::string> documents;
    const Database database = OpenReadOnly(file);
    const Statement rows =
        Prepare(database.get(), "SELECT name, body FROM documents WHERE user_id = ?1", file);
    sqlite3_bind_int64(rows.get(), 1, user);
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(rows.get())) == SQLITE_ROW)
        documents[Text(rows.get(), 0)] = Text(rows.get(), 1);
    if (step != SQLITE_DONE) throw Error("cannot read {}: {}", file.string(), sqlite3_errmsg(database.get()));
    return documents;
}

}  // namespace zindora::kill
