#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "server/teams/team_tables.h"

namespace zindora::server {

/// Reads a value in the document-query syntax the ranking requests are written in: JSON, but
/// with names that may stand unquoted and texts in single quotes as well as double. Nothing when
/// the text is anything else or nests deeper than a query needs.
[[nodiscard]] std::optional<Json> ReadQueryValue(std::string_view text);

/// A "/ranking/get" request: which players, which of their fields, in which order and how many.
/// It takes only the shapes the game sends. Fields are named by the dotted paths under which the
/// players' uploaded tables are kept; only the public ones are known here, so no query reaches an
/// e-mail or a device id, and every value reaches the database as a bound parameter.
struct PlayerQuery {
    /// The players of one team, or everyone.
    std::optional<std::string> teamId;
    /// Known paths, in request order; "Team" is the membership the service keeps.
    std::vector<std::string> projection;
    /// A number field of the "User" table, as a JSON path of it such as "$.maxlv".
    std::string sortPath;
    /// -1 highest first, 1 lowest first.
    int direction = -1;
    int limit = 0;

    static constexpr int kMaxLimit = 500;

    /// Nothing, with the reason, for a shape the service does not take.
    [[nodiscard]] static std::optional<PlayerQuery> Read(std::string_view query, std::string_view projection,
                                                         std::string_view sort, std::string_view limit,
                                                         std::string& why);
};

/// The rows of the query, each {"userId", "projection"} with the projected paths nested.
[[nodiscard]] Json RunPlayerQuery(TeamTables& tables, const PlayerQuery& query);

}  // namespace zindora::server
