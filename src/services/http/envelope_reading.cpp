/*
 * Splits a reply body into code, message and data, and converts a data value to the type a caller
 * wants. `Read` does the first step and fails only for a body that is no JSON object; the
 * `ReadPayload` overloads do the second and check the JSON type before reading.
 */
#include "services/http/envelope_reading.h"

#include <nlohmann/json.hpp>

namespace zindora {

// A "code" that cannot be read as an int gives 0 and a "msg" that is no string stays empty,
// neither failing the envelope. `why` is written only on failure.
std::optional<EnvelopeFields> EnvelopeFields::Read(std::string_view body, std::string* why) {
    JsonError error;
    auto parsed = TryParseJson(body, &error);
    if (!parsed || !parsed->is_object()) {
        if (why != nullptr) *why = parsed ? "no JSON object" : "no JSON: " + error.Describe();
        return std::nullopt;
    }
    EnvelopeFields fields;
    if (const Json* code = FindMemberIgnoringCase(*parsed, "code"))
        fields.code = JsonToInt(*code).value_or(0);
    if (const Json* msg = FindMemberIgnoringCase(*parsed, "msg"); msg != nullptr && msg->is_string())
        fields.msg = msg->get<std::string>();
    if (const Json* data = FindMemberIgnoringCase(*parsed, "data")) fields.data = JsonDoc(*data);
    return fields;
}

// A null leaves `out` untouched rather than clearing it, so callers should pass an empty optional.
void ReadPayload(const Json& value, std::optional<JsonDoc>& out) {
    if (!value.is_null()) out = JsonDoc(value);
}

void ReadPayload(const Json& value, std::optional<std::string>& out) {
    if (value.is_string()) out = value.get<std::string>();
}

void ReadPayload(const Json& value, std::optional<bool>& out) {
    if (value.is_boolean()) out = value.get<bool>();
}

// The text "5" is not converted. A number that `JsonToInt` cannot turn into an int leaves `out`
// empty.
void ReadPayload(const Json& value, std::optional<int>& out) {
    if (value.is_number()) out = JsonToInt(value);
}

void ReadPayload(const Json& value, std::optional<std::int64_t>& out) {
    if (value.is_number()) out = JsonToInt64(value);
}

void ReadPayload(const Json& value, std::optional<double>& out) {
    if (value.is_number()) out = value.get<double>();
}

}  // namespace zindora
