#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/json.h"

namespace zindora {

/// The saved values with typed reads that fall back on a default: flags as 1 or 0, moments as
/// text, objects as JSON text. The engine's store commits once a frame. Main thread only.
class StorageMgr {
public:
    [[nodiscard]] static std::int32_t GetInt(std::string_view key, std::int32_t value = 0);
    [[nodiscard]] static float GetFloat(std::string_view key, float value = 0.0f);
    /// True exactly when the key holds 1.
    [[nodiscard]] static bool GetBool(std::string_view key, bool value = false);
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view value = {});
    /// The text read as a date and time; `value` when absent, empty or unreadable.
    [[nodiscard]] static DateTime GetDateTime(std::string_view key, const DateTime& value);
    /// The stored JSON, else `value` read as JSON; null for empty text. Throws `Error` for bad JSON.
    [[nodiscard]] static Json GetObject(std::string_view key, std::string_view value = {});

    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetBool(std::string_view key, bool value);
    static void SetString(std::string_view key, std::string_view value);
    static void SetObject(std::string_view key, const Json& value);
    static void DelKey(std::string_view key);
    [[nodiscard]] static bool IsHave(std::string_view key);
};

}  // namespace zindora
