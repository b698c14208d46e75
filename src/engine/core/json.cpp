/*
 * Parses and writes JSON through nlohmann's library and reads loosely typed fields out of it. When
 * parsing fails, the parser's byte position is moved to the start of the bad token and turned into
 * a line and column. Member reads find the name first and then convert the value; a failed step
 * leaves the caller's variable alone. Whole numbers of both widths share one conversion, which
 * refuses what does not fit.
 */
#include "engine/core/json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/core/number_text.h"
#include "engine/core/rounding.h"
#include "engine/core/strings.h"

namespace zindora {
namespace {

JsonError ErrorAt(std::string_view text, std::size_t offset, std::string reason) {
    JsonError error{std::move(reason), std::min(offset, text.size())};
    for (const char c : text.substr(0, error.offset)) {
        ++error.column;
        if (c == '\n') {
            ++error.line;
            error.column = 1;
        }
    }
    return error;
}

/// The parser stops past the token it could not read: point at the token's start instead.
std::size_t TokenStart(std::string_view text, std::size_t stop) {
    constexpr std::string_view kSpace = " \t\r\n";
    constexpr std::string_view kBoundaries = " \t\r\n[]{},:";
    stop = std::min(stop, text.size());
    // At the end of the text or on white space the token has just ended, so step back onto its
    // last character.
    if (stop > 0 && (stop == text.size() || kSpace.find(text[stop]) != std::string_view::npos)) --stop;
    // A bracket, comma or colon is a token by itself. Otherwise the walk goes back to the nearest
    // boundary: in "[1, trux]" a stop at the 'x', offset 7, becomes 4.
    if (stop < text.size() && kBoundaries.find(text[stop]) != std::string_view::npos) return stop;
    while (stop > 0 && kBoundaries.find(text[stop - 1]) == std::string_view::npos) --stop;
    return stop;
}

/// The parser's message without its own prefix and position, which `JsonError` carries apart.
std::string Reason(const nlohmann::json::parse_error& failure) {
    std::string_view what = failure.what();
    // The search for the colon starts at "parse error" so that it finds the one after the
    // position. A message of another shape is kept whole.
    const size_t colon = what.find(": ", what.find("parse error"));
    if (colon != std::string_view::npos) what.remove_prefix(colon + 2);
    return std::string(what);
}

template <class Whole>
std::optional<Whole> WholeOf(const Json& value, std::optional<Whole> (*round)(double),
                             std::optional<Whole> (*parse)(std::string_view)) {
    if (value.is_number_integer()) {
        // Unsigned values also count as integers, so they are taken first: read as signed, one
        // above the signed maximum would turn negative.
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<Whole>::max())) return std::nullopt;
            return static_cast<Whole>(number);
        }
        const auto number = value.get<std::int64_t>();
        // The range is checked before the cast, so 3000000000 read as an int gives nothing instead
        // of a wrapped number.
        if (number < std::numeric_limits<Whole>::min() || number > std::numeric_limits<Whole>::max()) {
            return std::nullopt;
        }
        return static_cast<Whole>(number);
    }
    if (value.is_number_float()) return round(value.get<double>());
    if (value.is_string()) return parse(Trim(value.get_ref<const std::string&>()));
    // Booleans, null, arrays and objects end here; true is not read as 1.
    return std::nullopt;
}

}  // namespace

std::string JsonError::Describe() const {
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + reason;
}

Json ParseJson(std::string_view text) {
    JsonError error;
    auto value = TryParseJson(text, &error);
    // The error is filled in whenever no value comes back, so the message has its place and
    // reason.
    if (!value) throw Error("not JSON at {}", error.Describe());
    return std::move(*value);
}

std::optional<Json> TryParseJson(std::string_view text, JsonError* error) noexcept {
    try {
        return Json::parse(text);
    } catch (const nlohmann::json::parse_error& failure) {
        // The parser counts the byte it stopped at from one.
        if (error != nullptr)
            *error =
                ErrorAt(text, TokenStart(text, failure.byte > 0 ? failure.byte - 1 : 0), Reason(failure));
    } catch (const std::exception& failure) {
        if (error != nullptr) *error = ErrorAt(text, 0, failure.what());
    }
    return std::nullopt;
}

std::string JsonText(const Json& value) {
    // The default handler would throw on invalid UTF-8; this one substitutes replacement
    // characters. An indent of -1 keeps everything on one line.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string JsonTextIndented(const Json& value) {
    return value.dump(4, ' ', false, Json::error_handler_t::replace);
}

Json JsonFloat(float value) {
    // JSON has no notation for NaN or infinity, so null stands in.
    if (!std::isfinite(value)) return nullptr;
    // The detour through text matters: widening the float directly would keep its binary error and
    // write many more digits.
    return *ParseDouble(FloatText(value));
}

const Json* FindMemberIgnoringCase(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    // An exact match wins even over an earlier member in another case: "id" in {"ID":1,"id":2}
    // finds 2. The pointer refers into `object` and must not outlive it.
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (member.key() == key) return &member.value();
    }
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (EqualsIgnoringCase(member.key(), key)) return &member.value();
    }
    return nullptr;
}

std::optional<int> JsonToInt(const Json& value) {
    return WholeOf<int>(value, RoundToInt, ParseInt);
}

std::optional<std::int64_t> JsonToInt64(const Json& value) {
    return WholeOf<std::int64_t>(value, RoundToInt64, ParseInt64);
}

void ReadMember(const Json& object, std::string_view key, std::string& out) {
    // No conversion takes place here: a number found under the name does not become text.
    if (const Json* found = FindMemberIgnoringCase(object, key); found != nullptr && found->is_string())
        out = found->get<std::string>();
}

void ReadMember(const Json& object, std::string_view key, bool& out) {
    if (const Json* found = FindMemberIgnoringCase(object, key); found != nullptr && found->is_boolean())
        out = found->get<bool>();
}

void ReadMember(const Json& object, std::string_view key, int& out) {
    if (const Json* found = FindMemberIgnoringCase(object, key); found != nullptr) {
        // Assigned only after a successful conversion, so a number out of range leaves the default
        // too.
        if (const auto number = JsonToInt(*found)) out = *number;
    }
}

void ReadMember(const Json& object, std::string_view key, std::int64_t& out) {
    if (const Json* found = FindMemberIgnoringCase(object, key); found != nullptr) {
        if (const auto number = JsonToInt64(*found)) out = *number;
    }
}

std::optional<float> JsonToFloat(const Json& value) {
    if (value.is_number()) {
        const auto number = static_cast<float>(value.get<double>());
        // Checked after the narrowing, since a finite double such as 1e300 does not fit a float.
        if (std::isfinite(number)) return number;
        return std::nullopt;
    }
    if (value.is_string()) return ParseFloat(Trim(value.get_ref<const std::string&>()));
    return std::nullopt;
}

}  // namespace zindora
