#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/json.h"
#include "server/sql_database.h"

namespace zindora::server {

/// What a server mail asks of the mail box: read, claimed, or refused with a reason.
enum class MailChange { Done, Missing, Repeat, NoRewards, Expired };

/// The reward mails the service holds for its players, such as the operators' gifts. A mail is
/// unread, read or claimed (0, 1, 2, as the game counts them); its rewards are kept as the JSON
/// text the game reads them from, {"list":[{"id","count"}]}. A mail lists while it is unread, or
/// read with rewards still to claim, and until it expires; one claim pays, any later one is refused.
class MailBox {
public:
    static constexpr int kUnread = 0;
    static constexpr int kRead = 1;
    static constexpr int kClaimed = 2;

    explicit MailBox(SqlDatabase& database);

    /// The player's mails in the reply's shape {"list", "total"}, oldest first.
    [[nodiscard]] Json List(std::int64_t user, std::int64_t now, bool withRead, bool withClaimed);
    MailChange Read(std::int64_t user, std::string_view id);
    MailChange Claim(std::int64_t user, std::string_view id, std::int64_t now);
    /// Sends a mail with rewards as (prop id, count) rows; gives its id.
    std::string Send(std::int64_t user, std::string_view title, std::string_view content,
                     const std::vector<std::pair<int, int>>& rewards, std::int64_t now,
                     std::int64_t lifetime);

private:
    SqlDatabase& _db;
};

}  // namespace zindora::server
