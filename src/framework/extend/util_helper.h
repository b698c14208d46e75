#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "framework/extend/array_extend.h"

namespace zindora::Util {

/// Small helpers the game's screens and rules share: countdown texts, the merge of two reward lists,
/// colours written in hex, JSON files and millisecond time stamps.
class Helper {
public:
    /// `param` with "hh", "mm" and "ss" filled with the hours (not wrapped at a day), minutes and
    /// seconds of `n_time`, two digits at least. With `b_shifty` and less than an hour, "hh:" goes.
    [[nodiscard]] static std::string FormatTimer(int n_time, std::string_view param, bool b_shifty);
    /// The countdown as every timer writes it (`CountdownText`): "23:59:59" within a day, "1d 01h"
    /// from a day on, days alone further out.
    [[nodiscard]] static std::string FormatTimerD(int n_time);

    /// One row per prop id, in the order the ids first appear (those of `one`, then the new ones of
    /// `two`), with the counts of each id summed, repeats within one list included.
    [[nodiscard]] static IntGrid MergerReward(const IntGrid& one, const IntGrid& two);

    /// "#rrggbb" or "rrggbbaa", the "#" optional; opaque black for the empty text. Throws `Error` for
    /// a pair that is no hex number.
    [[nodiscard]] static Color ColorFromHex(std::string_view hexString);

    /// Whether the device can reach the internet; the platform fills the question in.
    [[nodiscard]] static bool IsNetworkReachability();
    static void SetNetworkReachability(std::function<bool()> reachable);

    /// Nothing when the file does not exist; throws `Error` when it holds no JSON.
    [[nodiscard]] static std::optional<Json> LoadJson(const std::filesystem::path& sFile);
    static void WriteJson(const std::filesystem::path& sFile, const Json& json);

    /// Milliseconds from 1970-01-01 00:00 of the device's zone to the clock reading of `time`: Unix
    /// milliseconds where the zone is universal time.
    [[nodiscard]] static std::int64_t DateTimeToTimeStamp(const DateTime& time);
    /// The way back, marked universal.
    [[nodiscard]] static DateTime TimeStampToDateTime(std::int64_t date);

    /// The first 8 or 4 bytes of the text as a little-endian signed number; throws `Error` for a
    /// shorter text.
    [[nodiscard]] static std::int64_t BitConvert64(std::string_view identifier);
    [[nodiscard]] static std::int32_t BitConvert32(std::string_view identifier);
};

}  // namespace zindora::Util
