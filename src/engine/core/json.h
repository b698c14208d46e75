#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace zindora {

/// JSON as saves, design tables and the servers hold it. Objects keep their members in the order
/// they were read or added, so a text read and written again keeps its order; whole numbers stay
/// exact to 64 bits (ticks). Headers name it through this file alone; sources that read or build
/// values include <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

/// Why a text is not JSON, and where: a byte offset from the start and the line and column.
struct JsonError {
    std::string reason;
    std::size_t offset = 0;
    int line = 1;
    int column = 1;

    [[nodiscard]] std::string Describe() const;
};

/// Throws `Error` naming the line and column when the text is not one JSON value.
[[nodiscard]] Json ParseJson(std::string_view text);
/// Nothing when the text is not one JSON value; `error`, when given, learns why.
[[nodiscard]] std::optional<Json> TryParseJson(std::string_view text, JsonError* error = nullptr) noexcept;

/// Compact text. Text that is not valid UTF-8 is written with replacement characters, never thrown.
[[nodiscard]] std::string JsonText(const Json& value);
/// The same, indented by four spaces, for files people read.
[[nodiscard]] std::string JsonTextIndented(const Json& value);

/// A float as a JSON number that is written, and reads back, as the float's shortest text: 0.1f
/// becomes 0.1 rather than 0.10000000149011612.
[[nodiscard]] Json JsonFloat(float value);

/// The member of an object whose name equals `key` in ASCII letters of either case, as replies from
/// the servers are read; the first such member. Nothing for a missing member or a value that is no
/// object.
[[nodiscard]] const Json* FindMemberIgnoringCase(const Json& object, std::string_view key);

/// Values read loosely, as tables and saves expect of a number field: a whole number that fits, a
/// fraction rounded half to even, or a text holding a number (white space around allowed). Nothing
/// for any other value.
[[nodiscard]] std::optional<int> JsonToInt(const Json& value);
[[nodiscard]] std::optional<std::int64_t> JsonToInt64(const Json& value);
/// A number, or a text holding one, as the nearest float.
[[nodiscard]] std::optional<float> JsonToFloat(const Json& value);

/// A reply's member (its name in either case) read into `out` when it holds that kind of value:
/// a text, a switch, or a number read loosely as above. A missing member or another kind leaves
/// `out` as it was, so a record keeps its defaults for what a server left out.
void ReadMember(const Json& object, std::string_view key, std::string& out);
void ReadMember(const Json& object, std::string_view key, bool& out);
void ReadMember(const Json& object, std::string_view key, int& out);
void ReadMember(const Json& object, std::string_view key, std::int64_t& out);

}  // namespace zindora
