#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "server/player_documents.h"

struct sqlite3;

namespace zindora::server {

/// Who a login names: the provider's lower-case name and the player's id there (a guest's is the
/// device id). The pair is kept only as a digest; the display name is what the player gave.
struct LoginIdentity {
    std::string provider;
    std::string externalId;
    std::string displayName;
};

/// The service's database, one SQLite file in WAL mode: users, the digests of their tokens, and one
/// JSON document per user and table. A row per table keeps each post's write small when the game's
/// tables upload side by side, and lets teams, rankings and mail read one table of every player with
/// SQLite's JSON functions, as in json_extract(body, '$.maxlv') over the "User" rows. Any thread.
class ServiceStore {
public:
    /// What opening does with a file that is no database or a damaged one.
    enum class Damaged {
        /// Throws, as a service whose data matters more than its running must.
        Fail,
        /// Renames it to FILE.damaged-N (its journals with it), logs that, and starts an empty one:
        /// for the game's own local service, whose every table the game's save uploads again.
        SetAside,
    };

    /// Opens or makes the database. Throws `Error` when it cannot.
    explicit ServiceStore(const std::filesystem::path& file, Damaged damaged = Damaged::Fail);
    ~ServiceStore();
    ServiceStore(const ServiceStore&) = delete;
    ServiceStore& operator=(const ServiceStore&) = delete;

    /// Where a damaged file went when this one was opened in its place.
    [[nodiscard]] const std::optional<std::filesystem::path>& SetAsideAs() const { return _setAsideAs; }

    /// The user of the identity, made at its first login, and a new token for them, kept as its
    /// digest. User ids count up and are never given twice, also after a deletion.
    std::int64_t Login(const LoginIdentity& identity, const std::string& tokenDigest, std::int64_t now);
    [[nodiscard]] std::optional<std::int64_t> UserOfToken(const std::string& tokenDigest);

    /// The user's tables by name, in the order they were first posted, each as its JSON text.
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> Documents(std::int64_t user);
    /// Applies the changes in order, each table's first part naming the table, all or none.
    void Apply(std::int64_t user, std::span<const DocumentChange> changes);
    /// Erases the user, and the guest of that exact device id when one is given, with their tables
    /// and tokens, in one transaction.
    void Erase(std::int64_t user, const std::optional<std::string>& guestDeviceId);

private:
    class Statement;
    void Execute(const char* sql);
    void Rollback() noexcept;

    void Open(const std::filesystem::path& file);
    static std::filesystem::path SetAside(const std::filesystem::path& file);

    std::mutex _mutex;
    sqlite3* _db = nullptr;
    /// SQLite's code of the last failure to open.
    int _failure = 0;
    std::optional<std::filesystem::path> _setAsideAs;
};

}  // namespace zindora::server
