/*
 * Answers ranking queries over players, given as text in a loose JSON syntax. PlayerQuery::Read
 * parses the filter, projection and sort with QueryReader, checks every name against short lists
 * of permitted fields, and refuses the whole query with a reason at the first mismatch.
 * RunPlayerQuery binds the result to one fixed SQL statement, then builds each row from the
 * player's stored tables and copies out just the projected fields. UserPath links the two halves:
 * it decides which fields can be sorted by and gives their JSON path.
 */
#include "server/rankings/player_query.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/number_text.h"
#include "engine/core/strings.h"
#include "server/service_time.h"

namespace zindora::server {
namespace {

constexpr int kMaxQueryNesting = 8;
constexpr std::string_view kMonthStars = "User.MonthIssueSumStar.";

/// A strict reader of the relaxed syntax; recursion is bounded by the nesting limit.
class QueryReader {
public:
    explicit QueryReader(std::string_view text) : _text(text) {}

    // Text left over after the first value makes the whole read fail, so "{} x" gives nothing. The
    // position is not rewound, so a reader serves one call.
    std::optional<Json> ReadAll() {
        auto value = Value(0);
        SkipSpace();
        if (!value || _at != _text.size()) return std::nullopt;
        return value;
    }

private:
    void SkipSpace() {
        while (_at < _text.size() && std::isspace(static_cast<unsigned char>(_text[_at])) != 0) ++_at;
    }
    bool Take(char c) {
        SkipSpace();
        if (_at < _text.size() && _text[_at] == c) {
            ++_at;
            return true;
        }
        return false;
    }
    std::optional<std::string> Quoted() {
        const char quote = _text[_at++];
        std::string text;
        while (_at < _text.size() && _text[_at] != quote) {
            char c = _text[_at++];
            if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
            if (c == '\\') {
                if (_at >= _text.size()) return std::nullopt;
                c = _text[_at++];
                if (c == 'n')
                    c = '\n';
                else if (c == 't')
                    c = '\t';
                else if (c != '\\' && c != '"' && c != '\'' && c != '/')
                    return std::nullopt;
            }
            text.push_back(c);
        }
        if (_at >= _text.size()) return std::nullopt;
        ++_at;
        return text;
    }
    // A bare name may hold dots, so User.maxlv without quotes is read as one name and not as a
    // path.
    std::optional<std::string> Name() {
        SkipSpace();
        if (_at >= _text.size()) return std::nullopt;
        if (_text[_at] == '"' || _text[_at] == '\'') return Quoted();
        const std::size_t start = _at;
        while (_at < _text.size() && (std::isalnum(static_cast<unsigned char>(_text[_at])) != 0 ||
                                      _text[_at] == '_' || _text[_at] == '$' || _text[_at] == '.')) {
            ++_at;
        }
        if (_at == start) return std::nullopt;
        return std::string(_text.substr(start, _at - start));
    }
    std::optional<Json> Value(int depth) {
        // The outermost value has depth 0, so depths 0 to 7 are read. Anything inside eight nested
        // arrays would be at depth 8 and fails, even a plain number.
        if (depth >= kMaxQueryNesting) return std::nullopt;
        SkipSpace();
        if (_at >= _text.size()) return std::nullopt;
        const char c = _text[_at];
        if (c == '{') return Object(depth);
        if (c == '[') return Array(depth);
        if (c == '"' || c == '\'') {
            auto text = Quoted();
            if (!text) return std::nullopt;
            return Json(*text);
        }
        const std::size_t start = _at;
        while (_at < _text.size() &&
               std::string_view(",}] \t\r\n").find(_text[_at]) == std::string_view::npos)
            ++_at;
        const std::string_view word = _text.substr(start, _at - start);
        if (word == "true") return Json(true);
        if (word == "false") return Json(false);
        if (word == "null") return Json(nullptr);
        // Whole numbers are tried first, so large ones keep every digit that a double could lose.
        if (const auto whole = ParseInt64(word)) return Json(*whole);
        if (const auto number = ParseDouble(word)) return Json(*number);
        return std::nullopt;
    }
    std::optional<Json> Object(int depth) {
        ++_at;
        Json object = Json::object();
        if (Take('}')) return object;
        do {
            auto name = Name();
            if (!name || !Take(':')) return std::nullopt;
            auto value = Value(depth + 1);
            // A repeated name fails the read instead of one value silently replacing the other.
            if (!value || object.contains(*name)) return std::nullopt;
            object[*name] = std::move(*value);
        } while (Take(','));
        // Without a comma the object has to end here, so {a:1 b:2} fails. A trailing comma fails
        // earlier, because Name finds no name before the brace.
        if (!Take('}')) return std::nullopt;
        return object;
    }
    std::optional<Json> Array(int depth) {
        ++_at;
        Json array = Json::array();
        if (Take(']')) return array;
        do {
            auto value = Value(depth + 1);
            if (!value) return std::nullopt;
            array.push_back(std::move(*value));
        } while (Take(','));
        if (!Take(']')) return std::nullopt;
        return array;
    }

    std::string_view _text;
    std::size_t _at = 0;
};

/// The public number fields of a player's "User" table that a board may rank by.
constexpr std::array<std::string_view, 3> kRankedFields = {"User.maxlv", "User.sumStar", "User.medal"};
// These can be shown but not sorted by, since UserPath gives no path for them.
constexpr std::array<std::string_view, 2> kShownAccountFields = {"Account.name", "Account.photoUrl"};

// One to eight digits. UserPath puts this text between quotes in a JSON path without escaping, so
// a quote or a dot must not get through.
bool IsMonthIssue(std::string_view issue) {
    return !issue.empty() && issue.size() <= 8 && std::ranges::all_of(issue, [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

/// The JSON path of a rankable field inside the "User" table, or nothing.
std::optional<std::string> UserPath(std::string_view field) {
    // Cuts the five characters of "User.", because the path starts inside that table's document:
    // User.medal becomes $.medal.
    if (std::ranges::find(kRankedFields, field) != kRankedFields.end())
        return "$." + std::string(field.substr(5));
    if (field.starts_with(kMonthStars) && IsMonthIssue(field.substr(kMonthStars.size())))
        return "$.MonthIssueSumStar.\"" + std::string(field.substr(kMonthStars.size())) + "\"";
    return std::nullopt;
}

bool IsShownField(std::string_view field) {
    return field == "Team" || UserPath(field) ||
           std::ranges::find(kShownAccountFields, field) != kShownAccountFields.end();
}

/// Copies the member at the dotted path below `table` into `into`, nested the same way.
void Project(const Json& table, std::string_view path, Json& into) {
    // The lookup finishes before `into` is touched, so a missing field leaves no trace, not even a
    // null or an empty parent.
    const auto parts = Split(path, '.');
    const Json* value = &table;
    for (const std::string_view part : parts) {
        if (!value->is_object()) return;
        const auto found = value->find(std::string(part));
        if (found == value->end()) return;
        value = &*found;
    }
    Json* place = &into;
    // Indexing creates the parents as needed and reuses those already there, so User.maxlv and
    // User.sumStar end up in one User object.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) place = &(*place)[std::string(parts[i])];
    (*place)[std::string(parts.back())] = *value;
}

}  // namespace

std::optional<Json> ReadQueryValue(std::string_view text) {
    return QueryReader(text).ReadAll();
}

std::optional<PlayerQuery> PlayerQuery::Read(std::string_view query, std::string_view projection,
                                             std::string_view sort, std::string_view limit,
                                             std::string& why) {
    PlayerQuery read;
    const auto filter = ReadQueryValue(query);
    if (!filter || !filter->is_object()) {
        why = "the query is not an object";
        return std::nullopt;
    }
    // An empty filter object passes and leaves `teamId` unset, which later selects players of
    // every team and of none.
    for (const auto& [name, value] : filter->items()) {
        if (name != "Team.TeamId" || !value.is_string()) {
            why = "the query names an unknown field or shape";
            return std::nullopt;
        }
        read.teamId = value.get<std::string>();
    }
    const auto fields = ReadQueryValue(projection);
    if (!fields || !fields->is_object() || fields->empty()) {
        why = "the projection is not an object of fields";
        return std::nullopt;
    }
    for (const auto& [name, value] : fields->items()) {
        // The comparison is with the number 1, so a field marked true or 0 is refused.
        if (!IsShownField(name) || value != 1) {
            why = "the projection names a field that is not shown";
            return std::nullopt;
        }
        read.projection.push_back(name);
    }
    const auto order = ReadQueryValue(sort);
    if (!order || !order->is_object() || order->size() != 1) {
        why = "the sort is not one field";
        return std::nullopt;
    }
    const std::string field = order->begin().key();
    const Json& direction = order->begin().value();
    const auto path = UserPath(field);
    if (!path || (direction != 1 && direction != -1)) {
        why = "the sort names an unknown field or direction";
        return std::nullopt;
    }
    read.sortPath = *path;
    // Only 1 (ascending) or -1 (descending) gets this far, so the value can serve as a factor in
    // the SQL.
    read.direction = direction.get<int>();
    const auto count = ParseInt64(limit);
    if (!count || *count < 1 || *count > kMaxLimit) {
        why = "the limit is not a count from 1 to 500";
        return std::nullopt;
    }
    read.limit = static_cast<int>(*count);
    return read;
}

// The LEFT JOIN keeps players without a team, with null team columns, unless a team id is bound. A
// missing sort value counts as 0, and ties fall back to creation time and then user id, which
// keeps the order stable between calls.
Json RunPlayerQuery(TeamTables& tables, const PlayerQuery& query) {
    // Direction as a factor: a descending order of the value times -direction.
    SqlDatabase::Statement read(
        tables.Database(),
        "SELECT p.user_id, p.created, p.account, p.user, m.team_id, m.helps, m.is_leader FROM players p "
        "LEFT JOIN team_members m ON m.user_id = p.user_id WHERE (?1 IS NULL OR m.team_id = ?1) "
        "ORDER BY COALESCE(json_extract(p.user, ?2), 0) * ?3 DESC, p.created, p.user_id LIMIT ?4");
    if (query.teamId)
        read.Bind(1, *query.teamId);
    else
        read.BindNull(1);
    // The SQL sorts by value times factor, descending. For direction 1 the factor is -1: values 10
    // and 30 become -10 and -30, so 10 comes first. The field's path is bound as a parameter too
    // and never becomes part of the SQL text.
    read.Bind(2, query.sortPath).Bind(3, -query.direction).Bind(4, query.limit);
    Json rows = Json::array();
    while (read.Step()) {
        Json tablesOf = Json::object();
        // Text that does not parse becomes an empty object, so its fields are simply absent from
        // the projection.
        tablesOf["Account"] = TryParseJson(read.Text(2)).value_or(Json::object());
        tablesOf["User"] = TryParseJson(read.Text(3)).value_or(Json::object());
        Json projected = Json::object();
        // Present in every row, whatever the projection asks for; both time values come from the
        // player's `created` column.
        projected["_id"] = {{"timestamp", read.Int(1)},
                            {"machine", 0},
                            {"pid", 0},
                            {"increment", 0},
                            {"creationTime", IsoTime(read.Int(1))}};
        for (const std::string& field : query.projection) {
            if (field == "Team") {
                // A null team id means the join found no membership, so the row gets no Team
                // member at all.
                if (read.IsNull(4)) continue;
                projected["Team"] = {
                    {"TeamId", read.Text(4)}, {"Helps", read.Int(5)}, {"IsLeader", read.Int(6) != 0}};
            } else {
                Project(tablesOf, field, projected);
            }
        }
        rows.push_back({{"userId", read.Text(0)}, {"projection", std::move(projected)}});
    }
    return rows;
}

}  // namespace zindora::server
