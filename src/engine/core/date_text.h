#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace zindora {

/// Writes a date-time in one of the formats of the game's saves, logs and servers, with the en-US
/// names: custom ("yyyyMMddHHmmss", "yyyy.MM.dd_HH.mm.ss", "HH:mm:ss.fff", "MMMM d") or one of the
/// standard letters "G" (also the empty format: "12/17/2026 11:59:26 PM"), "g", "d", "T", "t", "s",
/// "u" and "o" (the round trip, with the offset of a local reading, which the engine's clock gives:
/// formats with "K" or "z" belong on the main thread, others run on any). Throws `Error` for a
/// letter that is no standard format.
[[nodiscard]] std::string FormatDateTime(const DateTime& time, std::string_view format = {});

/// Reads a text written in exactly this format. "MM", "dd", "HH" and the like need two digits, "M",
/// "d", "H" one or two, "yyyy" four; nothing may precede or follow. The kind is unspecified, unless
/// the format reads one ("K", as in "o"): then "Z" gives universal time and an offset local time, so
/// that "o" reads back every kind. Names of months and days are not read; without a date the day is
/// 1/1/0001.
[[nodiscard]] std::optional<DateTime> ParseDateTimeExact(std::string_view text, std::string_view format);

/// Reads any of the date-time texts an en-US player's device writes or a server sends: "12/17/2026
/// 11:59:26 PM", "12/17/2026", "2026-12-17 23:59:26", "2026/12/17 23:59", "2026-12-17T23:59:26.5Z",
/// white space around. A text that names a zone is turned into local time and marked so; any other
/// is of unspecified kind.
[[nodiscard]] std::optional<DateTime> ParseDateTime(std::string_view text);

/// "[-][d.]hh:mm:ss[.fffffff]".
[[nodiscard]] std::string TimeSpanText(TimeSpan span);

}  // namespace zindora
