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
    /// Opens or makes the database. Throws `Error` when it cannot.
    explicit ServiceStore(const std::filesystem::path& file);
    ~ServiceStore();
    ServiceStore(const ServiceStore&) = delete;
    ServiceStore& operator=(const ServiceStore&) = delete;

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

    std::mutex _mutex;
    sqlite3* _db = nullptr;
};

}  // namespace zindora::server
