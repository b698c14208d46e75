/*
 * Keeps server mails as rows of one SQLite table and moves each row's status forward from unread
 * to read to claimed. Send adds a row, List turns a player's open rows into the game's JSON, and
 * Read and Claim look the mail up by player and id before they change it. The caller passes in the
 * current time, which List and Claim compare with the stored expiry.
 */
#include "server/mail/mail_box.h"

#include <nlohmann/json.hpp>

#include "engine/core/secrets.h"

namespace zindora::server {
namespace {

using Statement = SqlDatabase::Statement;

constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS server_mails (
    seq INTEGER PRIMARY KEY AUTOINCREMENT,
    id TEXT NOT NULL UNIQUE,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    title TEXT NOT NULL,
    content TEXT NOT NULL,
    addition TEXT NOT NULL,
    rewards INTEGER NOT NULL,
    created INTEGER NOT NULL,
    expires INTEGER NOT NULL,
    status INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS server_mails_by_user ON server_mails(user_id, status);
)";

}  // namespace

MailBox::MailBox(SqlDatabase& database) : _db(database) {
    _db.Execute(kSchema);
}

Json MailBox::List(std::int64_t user, std::int64_t now, bool withRead, bool withClaimed) {
    // The expiry second itself still counts, here as in Claim: a mail sent at 1000 for 60 seconds
    // lists until 1060 and is gone at 1061.
    Statement read(
        _db,
        "SELECT id, title, content, addition, created, expires, status FROM server_mails "
        "WHERE user_id = ?1 AND expires >= ?2 AND (status = 0 OR (status = 1 AND ?3 AND rewards > 0) "
        "OR (status = 2 AND ?4)) ORDER BY seq");
    read.Bind(1, user).Bind(2, now).Bind(3, withRead ? 1 : 0).Bind(4, withClaimed ? 1 : 0);
    Json list = Json::array();
    while (read.Step()) {
        list.push_back({{"addition", read.Text(3)},
                        {"content", read.Text(2)},
                        {"createAt", read.Int(4)},
                        {"expireAt", read.Int(5)},
                        {"emailId", read.Text(0)},
                        {"title", read.Text(1)},
                        {"status", read.Int(6)},
                        {"templateCode", ""},
                        {"vars", ""}});
    }
    // Taken before the list is moved into the reply, after which its size would no longer be the
    // number of mails.
    const auto total = static_cast<std::int64_t>(list.size());
    return {{"list", std::move(list)}, {"total", total}};
}

MailChange MailBox::Read(std::int64_t user, std::string_view id) {
    Statement find(_db, "SELECT status FROM server_mails WHERE user_id = ? AND id = ?");
    find.Bind(1, user).Bind(2, id);
    if (!find.Step()) return MailChange::Missing;
    // Only an unread mail changes, so opening a claimed one again cannot set it back to read and
    // let it pay twice.
    Statement mark(_db, "UPDATE server_mails SET status = 1 WHERE user_id = ? AND id = ? AND status = 0");
    mark.Bind(1, user).Bind(2, id).Run();
    return MailChange::Done;
}

MailChange MailBox::Claim(std::int64_t user, std::string_view id, std::int64_t now) {
    Statement find(_db, "SELECT status, rewards, expires FROM server_mails WHERE user_id = ? AND id = ?");
    find.Bind(1, user).Bind(2, id);
    if (!find.Step()) return MailChange::Missing;
    // The order of the checks decides the answer: a claimed mail that has also expired is Repeat,
    // not Expired.
    if (find.Int(0) == kClaimed) return MailChange::Repeat;
    if (find.Int(1) == 0) return MailChange::NoRewards;
    if (find.Int(2) < now) return MailChange::Expired;
    // The status is tested again in the update, so a claim gets Done only when it is the one that
    // changed the row.
    Statement claim(_db, "UPDATE server_mails SET status = 2 WHERE user_id = ? AND id = ? AND status <> 2");
    claim.Bind(1, user).Bind(2, id).Run();
    return claim.Changes() == 1 ? MailChange::Done : MailChange::Repeat;
}

std::string MailBox::Send(std::int64_t user, std::string_view title, std::string_view content,
                          const std::vector<std::pair<int, int>>& rewards, std::int64_t now,
                          std::int64_t lifetime) {
    Json list = Json::array();
    for (const auto& [id, count] : rewards) list.push_back({{"id", id}, {"count", count}});
    // A mail without rewards stores an empty text rather than an empty list; List and Claim go by
    // the row count stored beside it.
    const std::string addition = rewards.empty() ? std::string() : JsonText(Json{{"list", std::move(list)}});
    std::string id = RandomGuid();
    Statement write(
        _db,
        "INSERT INTO server_mails(id, user_id, title, content, addition, rewards, created, expires) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    write.Bind(1, id)
        .Bind(2, user)
        .Bind(3, title)
        .Bind(4, content)
        .Bind(5, addition)
        .Bind(6, static_cast<std::int64_t>(rewards.size()))
        .Bind(7, now)
        .Bind(8, now + lifetime)
        .Run();
    return id;
}

}  // namespace zindora::server
