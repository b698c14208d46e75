/*
 * Converts between text, JSON, dates, colours and reward lists, and holds one piece of shared
 * state: the replaceable question whether the network can be reached. Small local helpers carry
 * the conversions. Both directions of the time stamp count from the same local epoch, so they must
 * keep using it together to undo each other.
 */
#include "framework/extend/util_helper.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/hook.h"
#include "engine/core/ordered_map.h"
#include "engine/core/strings.h"
#include "framework/extend/date_time_extend.h"
#include "framework/language/countdown_text.h"

namespace zindora::Util {
namespace {

// Built on first use, so it exists however early in start-up it is asked for or set.
Hook<bool()>& Reachability() {
    static Hook<bool()> reachable{"Util::Helper::networkReachability"};
    return reachable;
}

[[nodiscard]] int HexPair(std::string_view text, size_t at) {
    if (at + 2 > text.size()) throw Error("\"{}\" is no colour", text);
    int value = 0;
    for (const char c : text.substr(at, 2)) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) throw Error("\"{}\" is no colour", text);
        // Moves the earlier digit up one place: "1f" gives 1, then 1 * 16 + 15 = 31.
        value = value * 16 + digit;
    }
    return value;
}

template <class Number>
[[nodiscard]] Number LittleEndian(std::string_view bytes) {
    if (bytes.size() < sizeof(Number))
        throw Error("a text of {} bytes is shorter than {}", bytes.size(), sizeof(Number));
    std::uint64_t value = 0;
    for (size_t index = 0; index < sizeof(Number); ++index) {
        // The step through `unsigned char` keeps a byte of 0x80 or more from being sign-extended
        // over the higher bits. Byte n lands 8 * n bits up, whatever the machine's own byte order:
        // 01 02 00 00 gives 1 + 2 * 256 = 513.
        value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[index])) << (8 * index);
    }
    return static_cast<Number>(value);
}

// Midnight of 1970-01-01 on the device's clock, as universal time: two hours ahead of UTC, that is
// 1969-12-31 22:00.
[[nodiscard]] DateTime LocalEpochInUtc() {
    return DateTime(DateTime::kUnixEpochTicks, DateKind::Local).ToUniversalTime();
}

}  // namespace

std::string Helper::FormatTimer(int n_time, std::string_view param, bool b_shifty) {
    const int hours = n_time / DateTimeExtend::SecondsPerHour;
    std::string text(param);
    // The colon goes with the hours, so "hh:mm:ss" becomes "01:30" for 90 seconds. Without
    // `b_shifty` the same call gives "00:01:30".
    if (b_shifty && hours == 0) {
        text = ReplaceAll(text, "hh:", "");
    } else {
        text = ReplaceAll(text, "hh", Format("{0:00}", hours));
    }
    text = ReplaceAll(
        text, "mm",
        Format("{0:00}", n_time % DateTimeExtend::SecondsPerHour / DateTimeExtend::SecondsPerMinute));
    return ReplaceAll(text, "ss", Format("{0:00}", n_time % DateTimeExtend::SecondsPerMinute));
}

std::string Helper::FormatTimerD(int n_time) {
    // Every timer the player reads has one look, the language's.
    return CountdownText(n_time);
}

IntGrid Helper::MergerReward(const IntGrid& one, const IntGrid& two) {
    OrderedMap<int, int> counts;
    for (const IntGrid* grid : {&one, &two}) {
        // `at` throws `std::out_of_range` for a row of fewer than two values, and values past the
        // second are dropped. {10, 2} and {11, 1} merged with {10, 3} give {10, 5} and {11, 1}.
        for (const auto& row : *grid) counts[row.at(0)] += row.at(1);
    }
    IntGrid merged;
    for (const auto& [id, count] : counts) merged.push_back({id, count});
    return merged;
}

Color Helper::ColorFromHex(std::string_view hexString) {
    if (hexString.empty()) return kBlack;
    if (hexString.starts_with('#')) hexString.remove_prefix(1);
    const auto channel = [&](size_t at) { return static_cast<float>(HexPair(hexString, at)) / 255.0f; };
    // Each channel starts two digits after the last, so "ff8000" gives 1, 128 / 255 and 0. Alpha
    // is read only when exactly eight digits are left once the "#" is gone.
    return {channel(0), channel(2), channel(4), hexString.size() == 8 ? channel(6) : 1.0f};
}

bool Helper::IsNetworkReachability() {
    // Asked before the platform answers (a tool, a test), the device counts as online; a request
    // that fails says otherwise.
    return !Reachability() || Reachability()();
}

void Helper::SetNetworkReachability(std::function<bool()> reachable) {
    Reachability() = std::move(reachable);
}

std::optional<Json> Helper::LoadJson(const std::filesystem::path& sFile) {
    const auto text = ReadFile(sFile);
    if (!text) return std::nullopt;
    return ParseJson(*text);
}

void Helper::WriteJson(const std::filesystem::path& sFile, const Json& json) {
    // Makes no folders on the way, unlike `File::WriteFile`: with the parent missing, the open
    // fails and the check below throws.
    std::ofstream file(sFile, std::ios::binary | std::ios::trunc);
    file << JsonText(json);
    if (!file) throw Error("{} could not be written", sFile.string());
}

std::int64_t Helper::DateTimeToTimeStamp(const DateTime& time) {
    // The whole-number division drops anything under a millisecond, so a trip there and back loses
    // it.
    return (time - LocalEpochInUtc()).Ticks() / TimeSpan::kTicksPerMillisecond;
}

DateTime Helper::TimeStampToDateTime(std::int64_t date) {
    return LocalEpochInUtc().WithKind(DateKind::Utc).Add(TimeSpan(date * TimeSpan::kTicksPerMillisecond));
}

std::int64_t Helper::BitConvert64(std::string_view identifier) {
    return LittleEndian<std::int64_t>(identifier);
}

std::int32_t Helper::BitConvert32(std::string_view identifier) {
    return LittleEndian<std::int32_t>(identifier);
}

}  // namespace zindora::Util
