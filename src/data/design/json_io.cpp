/*
 * Carries out the JSON steps that the row and field templates call, so that only this side needs
 * the nlohmann definition. Writers overwrite the value they are given. Typed getters check or
 * convert it and throw `Error` quoting what they found, to which the callers add field, row and
 * file as the error passes up.
 */
#include "data/design/json_io.h"

#include <nlohmann/json.hpp>

#include "engine/core/number_text.h"

namespace zindora {

JsonDoc::JsonDoc() : _value(std::make_unique<Json>()) {}
JsonDoc::JsonDoc(const Json& value) : _value(std::make_unique<Json>(value)) {}
JsonDoc::JsonDoc(const JsonDoc& other) : _value(std::make_unique<Json>(*other._value)) {}
// Starts with a fresh null value and swaps, so the moved-from document still owns one and `Root`
// never dereferences a null pointer.
JsonDoc::JsonDoc(JsonDoc&& other) noexcept : _value(std::make_unique<Json>()) {
    _value.swap(other._value);
}
JsonDoc& JsonDoc::operator=(const JsonDoc& other) {
    if (this != &other) *_value = *other._value;
    return *this;
}
// The source ends up holding this document's former value, and moving a document onto itself
// changes nothing.
JsonDoc& JsonDoc::operator=(JsonDoc&& other) noexcept {
    _value.swap(other._value);
    return *this;
}
JsonDoc::~JsonDoc() = default;

std::optional<JsonDoc> JsonDoc::Parse(std::string_view text) {
    auto parsed = TryParseJson(text);
    if (!parsed) return std::nullopt;
    return JsonDoc(*parsed);
}

std::string JsonDoc::Text() const {
    return JsonText(*_value);
}

// Drops one trailing underscore: "template_" gives "template", while a lone "_" stays. The result
// views the caller's characters and must not outlive them.
std::string_view ColumnKey(std::string_view member) {
    if (member.size() > 1 && member.back() == '_') member.remove_suffix(1);
    return member;
}

namespace json_io {

void SetNull(Json& out) {
    out = nullptr;
}
void Set(Json& out, bool value) {
    out = value;
}
void Set(Json& out, std::int32_t value) {
    out = value;
}
void Set(Json& out, std::int64_t value) {
    out = value;
}
void Set(Json& out, float value) {
    out = JsonFloat(value);
}
void Set(Json& out, double value) {
    out = value;
}
void Set(Json& out, std::string_view value) {
    out = std::string(value);
}
void Assign(Json& out, const Json& value) {
    out = value;
}
void MakeArray(Json& out) {
    out = Json::array();
}
// The reference points into the array's storage, so fill the element before appending another,
// which may move it.
Json& Append(Json& array) {
    array.push_back(nullptr);
    return array.back();
}
void MakeObject(Json& out) {
    out = Json::object();
}
Json& Member(Json& object, std::string_view key) {
    return object[std::string(key)];
}

bool IsNull(const Json& in) {
    return in.is_null();
}
bool IsArray(const Json& in) {
    return in.is_array();
}
bool IsObject(const Json& in) {
    return in.is_object();
}

bool GetBool(const Json& in) {
    if (!in.is_boolean()) throw Error("wants true or false, not {}", Describe(in));
    return in.get<bool>();
}

std::int32_t GetInt(const Json& in) {
    const auto number = JsonToInt(in);
    if (!number) throw Error("wants a whole number, not {}", Describe(in));
    return *number;
}

std::int64_t GetInt64(const Json& in) {
    const auto number = JsonToInt64(in);
    if (!number) throw Error("wants a whole number, not {}", Describe(in));
    return *number;
}

float GetFloat(const Json& in) {
    const auto number = JsonToFloat(in);
    if (!number) throw Error("wants a number, not {}", Describe(in));
    return *number;
}

// JSON numbers keep full double precision; anything else takes the looser route through
// `GetFloat`, with float precision or its error.
double GetDouble(const Json& in) {
    if (in.is_number()) return in.get<double>();
    return GetFloat(in);
}

std::string GetString(const Json& in) {
    if (!in.is_string()) throw Error("wants a text, not {}", Describe(in));
    return in.get<std::string>();
}

std::size_t Size(const Json& array) {
    return array.size();
}

// An index past the end throws nlohmann's exception, not `Error`, so callers bound it by `Size`.
const Json& At(const Json& array, std::size_t index) {
    return array.at(index);
}

// Null stands for a missing key or a non-object; a member holding JSON null still gives a pointer,
// which `ReadColumns` tests separately.
const Json* Find(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(std::string(key));
    return found != object.end() ? &*found : nullptr;
}

void ForEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& visit) {
    for (const auto& [key, value] : object.items()) visit(key, value);
}

int KeyToInt(const std::string& key) {
    const auto number = ParseInt(key);
    if (!number) throw Error("the key \"{}\" is no whole number", key);
    return *number;
}

// Keeps error messages short: 40 bytes or fewer appear whole, while a text of 100 becomes its
// first 40 plus "...", 43 in all.
std::string Describe(const Json& in) {
    std::string text = JsonText(in);
    constexpr std::size_t kShown = 40;
    if (text.size() > kShown) text = text.substr(0, kShown) + "...";
    return text;
}

}  // namespace json_io
}  // namespace zindora
