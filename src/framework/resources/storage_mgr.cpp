/*
 * Reads and writes the player's saved values by key on top of the engine's key-value store.
 * Getters take a default for a missing key. Booleans are kept as integers, and objects as JSON
 * text, so these share their keys with the plain integer and string calls.
 */
#include "framework/resources/storage_mgr.h"

#include <nlohmann/json.hpp>

#include "engine/core/date_text.h"
#include "engine/storage/key_value_store.h"

namespace zindora {
namespace {

KeyValueStore& Store() {
    return KeyValueStore::Get();
}

}  // namespace

std::int32_t StorageMgr::GetInt(std::string_view key, std::int32_t value) {
    return Store().GetInt(key).value_or(value);
}

float StorageMgr::GetFloat(std::string_view key, float value) {
    return Store().GetFloat(key).value_or(value);
}

bool StorageMgr::GetBool(std::string_view key, bool value) {
    // The default goes through the same 1 or 0 as a stored value. Only 1 reads as true; a stored 2
    // gives false.
    return GetInt(key, value ? 1 : 0) == 1;
}

std::string StorageMgr::GetString(std::string_view key, std::string_view value) {
    return std::string(Store().GetString(key).value_or(value));
}

DateTime StorageMgr::GetDateTime(std::string_view key, const DateTime& value) {
    const auto text = Store().GetString(key);
    // Empty text counts as missing, and text that does not parse also gives the default.
    if (!text || text->empty()) return value;
    return ParseDateTime(*text).value_or(value);
}

Json StorageMgr::GetObject(std::string_view key, std::string_view value) {
    const std::string text(Store().GetString(key).value_or(value));
    // Empty text, stored or given as the default, becomes a null value and never reaches the
    // parser.
    return text.empty() ? Json() : ParseJson(text);
}

void StorageMgr::SetInt(std::string_view key, std::int32_t value) {
    Store().SetInt(key, value);
}

void StorageMgr::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}

void StorageMgr::SetBool(std::string_view key, bool value) {
    Store().SetInt(key, value ? 1 : 0);
}

void StorageMgr::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}

void StorageMgr::SetObject(std::string_view key, const Json& value) {
    Store().SetString(key, JsonText(value));
}

void StorageMgr::DelKey(std::string_view key) {
    Store().Delete(key);
}

bool StorageMgr::IsHave(std::string_view key) {
    return Store().Has(key);
}

}  // namespace zindora
