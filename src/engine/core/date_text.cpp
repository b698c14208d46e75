/*
 * Writes date-times and time spans as text and reads date-times back. `SplitPattern` cuts a format
 * into pieces, which `WritePiece` and `ReadPiece` handle one by one, so both directions share one
 * pattern language. The readers move a `Cursor` along the text and collect `DateFields`, which
 * `Resolve` checks and turns into a `DateTime`. `ParseDateTime` takes no format and tells the
 * order of the date from its digit counts. Offsets of local time come from the current `Clock`, so
 * writing them throws when there is none.
 */
#include "engine/core/date_text.h"

#include <array>
#include <cstdlib>
#include <vector>

#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/core/strings.h"

namespace zindora {
namespace {

constexpr std::array<std::string_view, 12> kMonthNames{"January",   "February", "March",    "April",
                                                       "May",       "June",     "July",     "August",
                                                       "September", "October",  "November", "December"};
// Indexed with `WeekDay()` as a number, so the order has to match that enum.
constexpr std::array<std::string_view, 7> kDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};
constexpr std::string_view kPatternLetters = "yMdhHmsfFtKz";
constexpr std::int64_t kFractionTicks = TimeSpan::kTicksPerSecond;

/// A run of one pattern letter ("yyyy"), or literal text when `letter` is 0.
struct DatePiece {
    char letter = 0;
    int count = 0;
    std::string literal;
};

// A format of one letter is a short name for a longer pattern. An empty result means that the
// letter names none.
std::string_view StandardPattern(char letter) {
    switch (letter) {
        case 'd': return "M/d/yyyy";
        case 'g': return "M/d/yyyy h:mm tt";
        case 'G': return "M/d/yyyy h:mm:ss tt";
        case 't': return "h:mm tt";
        case 'T': return "h:mm:ss tt";
        case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'o':
        case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        default: return {};
    }
}

// "yyyy-MM" becomes a run of four "y", the literal "-" and a run of two "M". The result is empty
// for an unknown one-letter format, an unclosed quote or more than seven fraction digits.
std::optional<std::vector<DatePiece>> SplitPattern(std::string_view format) {
    if (format.empty()) format = "G";
    // Only a lone letter is looked up as a name. "%d" has two characters, so it passes by here and
    // means the day number; the loop below drops the "%".
    if (format.size() == 1) {
        format = StandardPattern(format[0]);
        if (format.empty()) return std::nullopt;
    }
    std::vector<DatePiece> pieces;
    const auto literal = [&](std::string_view text) {
        // Neighbouring literals join into one piece, so the list alternates between them and runs
        // of letters wherever text is split by quotes or escapes.
        if (pieces.empty() || pieces.back().letter != 0) pieces.emplace_back();
        pieces.back().literal += text;
    };
    for (size_t at = 0; at < format.size();) {
        const char c = format[at];
        if (c == '\'' || c == '"') {
            // Everything up to the same quote is literal, pattern letters and backslashes
            // included.
            const size_t close = format.find(c, at + 1);
            if (close == std::string_view::npos) return std::nullopt;
            literal(format.substr(at + 1, close - at - 1));
            at = close + 1;
        } else if (c == '\\' && at + 1 < format.size()) {
            literal(format.substr(at + 1, 1));
            at += 2;
        } else if (kPatternLetters.find(c) != std::string_view::npos) {
            // The search finds nothing when the run reaches the end of the format; the minimum
            // turns that into the format's size.
            const size_t end = std::min(format.find_first_not_of(c, at), format.size());
            if ((c == 'f' || c == 'F') && end - at > 7) return std::nullopt;
            pieces.push_back({c, static_cast<int>(end - at), {}});
            at = end;
        } else {
            if (c != '%') literal(format.substr(at, 1));
            ++at;
        }
    }
    return pieces;
}

// The sign is taken first and the rest is computed from the absolute value, so negative offsets
// split correctly: -12600 seconds gives "-3" for a count of 1, "-03" for 2 and "-03:30" for more.
std::string OffsetText(std::int64_t seconds, int count) {
    const char sign = seconds < 0 ? '-' : '+';
    const auto minutes = std::abs(seconds) / 60;
    if (count == 1) return fmt::format("{}{}", sign, minutes / 60);
    if (count == 2) return fmt::format("{}{:02}", sign, minutes / 60);
    return fmt::format("{}{:02}:{:02}", sign, minutes / 60, minutes % 60);
}

std::int64_t LocalOffsetSeconds() {
    return Clock::Get().Device().utcOffset.count();
}

void WriteFraction(std::string& out, const DatePiece& piece, const DateTime& time) {
    std::int64_t divisor = 1;
    // Leaves as many leading digits as the piece asks for, cut off and not rounded: with a count
    // of 3 the divisor is 10000, and 1234567 ticks give "123".
    for (int place = piece.count; place < 7; ++place) divisor *= 10;
    std::string digits = fmt::format("{:0{}}", time.Ticks() % kFractionTicks / divisor, piece.count);
    if (piece.letter == 'F') {
        // "F" drops trailing zeros: "500" becomes "5". When all digits are zeros, the search gives
        // `npos`, which plus 1 wraps to 0, so the whole text is erased.
        digits.erase(digits.find_last_not_of('0') + 1);
        // A whole second then leaves no dangling point: "ss.FFF" writes "07", not "07.".
        if (digits.empty() && out.ends_with('.')) out.pop_back();
    }
    out += digits;
}

/// "M" and "d" write a number in one or two letters, a short name in three and the whole name in more.
void WriteNumberOrName(std::string& out, int count, int number, std::string_view name) {
    // March is "3", "03", "Mar" or "March" for one, two, three or four letters.
    if (count <= 2) {
        out += fmt::format("{:0{}}", number, count);
    } else {
        out += name.substr(0, count == 3 ? 3 : std::string_view::npos);
    }
}

void WritePiece(std::string& out, const DatePiece& piece, const DateTime& time) {
    // Longer runs of hours, minutes, seconds and AM/PM count as two letters. Years, names,
    // fractions and offsets use the full count.
    const int width = std::min(piece.count, 2);
    const auto number = [&](int value, int digits) { out += fmt::format("{:0{}}", value, digits); };
    switch (piece.letter) {
        case 0: out += piece.literal; break;
        // The year 2005 is "5" for "y", "05" for "yy" and "2005" for "yyyy".
        case 'y': number(piece.count <= 2 ? time.Year() % 100 : time.Year(), piece.count); break;
        case 'M': WriteNumberOrName(out, piece.count, time.Month(), kMonthNames[time.Month() - 1]); break;
        case 'd':
            WriteNumberOrName(out, piece.count, time.Day(), kDayNames[static_cast<int>(time.WeekDay())]);
            break;
        // Midnight and noon are both 12 on this clock, and 13 becomes 1.
        case 'h': number(time.Hour() % 12 == 0 ? 12 : time.Hour() % 12, width); break;
        case 'H': number(time.Hour(), width); break;
        case 'm': number(time.Minute(), width); break;
        case 's': number(time.Second(), width); break;
        case 'f':
        case 'F': WriteFraction(out, piece, time); break;
        case 't': out += std::string_view(time.Hour() < 12 ? "AM" : "PM").substr(0, width); break;
        // A time of unspecified kind writes nothing here.
        case 'K':
            if (time.Kind() == DateKind::Utc) out += 'Z';
            if (time.Kind() == DateKind::Local) out += OffsetText(LocalOffsetSeconds(), 3);
            break;
        case 'z':
            out += OffsetText(time.Kind() == DateKind::Utc ? 0 : LocalOffsetSeconds(), piece.count);
            break;
        default: break;
    }
}

/// Reads a text from left to right.
struct Cursor {
    std::string_view text;
    size_t at = 0;

    [[nodiscard]] bool Done() const { return at >= text.size(); }
    // The zero at the end matches no digit, sign or letter, so callers can look ahead without
    // asking `Done` first.
    [[nodiscard]] char Peek() const { return Done() ? '\0' : text[at]; }
    [[nodiscard]] bool IsDigit() const { return Peek() >= '0' && Peek() <= '9'; }
    // Moves only on a match, so a caller may ignore the result to skip an optional character.
    bool Take(char c) {
        if (Done() || text[at] != c) return false;
        ++at;
        return true;
    }
    bool Take(std::string_view word) {
        if (!text.substr(std::min(at, text.size())).starts_with(word)) return false;
        at += word.size();
        return true;
    }
    void SkipSpaces() {
        while (Peek() == ' ') ++at;
    }
    /// Between `fewest` and `most` digits; `count` learns how many.
    std::optional<int> Number(int fewest, int most, int* count = nullptr) {
        int value = 0;
        int digits = 0;
        // Stops after `most` digits and leaves the rest to the next piece: "20261217" read as
        // "yyyyMMdd" gives 2026, 12 and 17. Digits stay consumed even when there are too few, so a
        // failed read cannot be retried from the same place.
        for (; digits < most && IsDigit(); ++digits) value = value * 10 + (text[at++] - '0');
        if (count != nullptr) *count = digits;
        if (digits < fewest) return std::nullopt;
        return value;
    }
    /// "AM" or "PM" in any case, or only their first letter when `full` is false: 0, 12 or nothing.
    std::optional<int> Meridiem(bool full) {
        // Setting this bit turns an ASCII capital into its small letter: 'P' (0x50) becomes 'p'
        // (0x70).
        const char first = static_cast<char>(Peek() | 0x20);
        if (first != 'a' && first != 'p') return std::nullopt;
        ++at;
        if (full && static_cast<char>(Peek() | 0x20) != 'm') return std::nullopt;
        if (full) ++at;
        return first == 'a' ? 0 : 12;
    }
};

/// What a text says of a date-time, before it is checked.
struct DateFields {
    // Parts that the text does not give keep these values, so a format of only "HH:mm" yields a
    // time on 1 January of year 1.
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t fraction = 0;
    // The hours to add to a 12-hour reading: 0 for AM, 12 for PM.
    std::optional<int> meridiem;
    /// Seconds east of Greenwich, when the text gives them.
    std::optional<std::int64_t> offset;
    /// A "Z" where the format reads a kind.
    bool universal = false;
};

// 29 becomes 2029 and 30 becomes 1930.
int FullYear(int twoDigits) {
    return twoDigits < 30 ? 2000 + twoDigits : 1900 + twoDigits;
}

/// Seven digits of ticks from however many the text gives.
std::int64_t FractionTicks(Cursor& cursor, int most) {
    std::int64_t ticks = 0;
    int digits = 0;
    for (; cursor.IsDigit() && digits < most; ++digits) {
        const std::int64_t digit = cursor.text[cursor.at++] - '0';
        // Digits after the seventh are consumed but dropped, and the loop below pads shorter
        // fractions: "5" gives 5000000.
        if (digits < 7) ticks = ticks * 10 + digit;
    }
    for (; digits < 7; ++digits) ticks *= 10;
    return ticks;
}

std::optional<DateTime> Assemble(const DateFields& fields, DateKind kind) {
    int hour = fields.hour;
    if (fields.meridiem) {
        if (hour > 12) return std::nullopt;
        // The remainder turns 12 into 0 first, so 12 AM is hour 0, 12 PM is 12 and 3 PM is 15.
        hour = hour % 12 + *fields.meridiem;
    }
    if (!DateTime::IsValid(fields.year, fields.month, fields.day)) return std::nullopt;
    // The fields come from digits without a sign, so they cannot be negative and upper limits are
    // enough.
    if (hour > 23 || fields.minute > 59 || fields.second > 59) return std::nullopt;
    const DateTime whole(fields.year, fields.month, fields.day, hour, fields.minute, fields.second, 0, kind);
    // The fraction is already in ticks, so it is added to the count directly.
    return DateTime(whole.Ticks() + fields.fraction, kind);
}

/// The zone's offset from universal time in seconds: nothing when the text names none, and false
/// when it names one badly.
bool ReadZone(Cursor& cursor, std::optional<std::int64_t>& offset) {
    cursor.SkipSpaces();
    if (cursor.Take('Z') || cursor.Take("GMT") || cursor.Take("UTC")) {
        offset = 0;
        return true;
    }
    const char sign = cursor.Peek();
    // Having no zone is not an error. Whatever else stands here is left for the caller, which
    // fails on unread text.
    if (sign != '+' && sign != '-') return true;
    ++cursor.at;
    const auto hours = cursor.Number(2, 2);
    // The colon and the minutes are optional: "+05:30" and "+0530" give 19800 seconds, "+05" gives
    // 18000.
    cursor.Take(':');
    const auto minutes = cursor.IsDigit() ? cursor.Number(2, 2) : std::optional<int>(0);
    if (!hours || !minutes || *hours > 14 || *minutes > 59) return false;
    offset = (sign == '-' ? -1 : 1) * (*hours * 3600 + *minutes * 60);
    return true;
}

// A "Z" sets a flag instead of an offset of 0, because `Resolve` turns times with an offset into
// local time and keeps flagged ones universal. Finding neither "Z" nor a sign succeeds and leaves
// the kind unspecified.
bool ReadKind(Cursor& cursor, DateFields& fields) {
    if (cursor.Take('Z')) {
        fields.universal = true;
        return true;
    }
    return (cursor.Peek() != '+' && cursor.Peek() != '-') || ReadZone(cursor, fields.offset);
}

bool ReadPiece(Cursor& cursor, const DatePiece& piece, DateFields& fields) {
    // A single letter accepts one or two digits, a longer run exactly `twoDigitsLength`: "d" reads
    // "5" and "17", while "dd" needs "05". The field is left alone on failure.
    const auto read = [&](int& field, int twoDigitsLength = 2) {
        const auto value =
            piece.count == 1 ? cursor.Number(1, 2) : cursor.Number(twoDigitsLength, twoDigitsLength);
        if (value) field = *value;
        return value.has_value();
    };
    switch (piece.letter) {
        case 0: return cursor.Take(piece.literal);
        case 'y':
            // Long years pass their own count, so "yyyy" takes exactly four digits.
            if (piece.count > 2) return read(fields.year, piece.count);
            if (!read(fields.year)) return false;
            fields.year = FullYear(fields.year);
            return true;
        // Month and day names can be written but are not read, so a run of three or more letters
        // fails.
        case 'M': return piece.count <= 2 && read(fields.month);
        case 'd': return piece.count <= 2 && read(fields.day);
        case 'h':
        case 'H': return read(fields.hour);
        case 'm': return read(fields.minute);
        case 's': return read(fields.second);
        case 'f':
        case 'F': {
            const size_t start = cursor.at;
            fields.fraction = FractionTicks(cursor, piece.count);
            // "f" needs every digit that it stands for; "F" takes fewer or none, as it leaves out
            // trailing zeros when writing.
            return piece.letter == 'F' || cursor.at - start == static_cast<size_t>(piece.count);
        }
        case 't': return (fields.meridiem = cursor.Meridiem(piece.count > 1)).has_value();
        case 'K': return ReadKind(cursor, fields);
        default: return false;
    }
}

/// "12/17/2026", "2026-12-17", "2026/12/17" or "17.12.2026"-like orders are told apart by the
/// four-digit year.
bool ReadDate(Cursor& cursor, DateFields& fields) {
    int firstLength = 0;
    int lastLength = 0;
    const auto first = cursor.Number(1, 4, &firstLength);
    const char separator = cursor.Peek();
    if (!first || (separator != '/' && separator != '-' && separator != '.') || !cursor.Take(separator))
        return false;
    const auto second = cursor.Number(1, 2);
    // The second separator has to be the same as the first: "2026-12/17" fails.
    if (!second || !cursor.Take(separator)) return false;
    const auto third = cursor.Number(1, 4, &lastLength);
    if (!third) return false;
    if (firstLength == 4) {
        if (lastLength > 2) return false;
        // Replaces the whole struct and so resets the time and zone, which is why the date has to
        // be read before them.
        fields = {*first, *second, *third};
        return true;
    }
    if (firstLength > 2 || lastLength == 3) return false;
    // Without a leading year the month comes first: "12/17/26" is month 12, day 17, year 2026.
    // Ranges are checked later, in `Assemble`.
    fields = {lastLength == 4 ? *third : FullYear(*third), *first, *second};
    return true;
}

bool ReadTime(Cursor& cursor, DateFields& fields) {
    const auto hour = cursor.Number(1, 2);
    if (!hour || !cursor.Take(':')) return false;
    const auto minute = cursor.Number(1, 2);
    if (!minute) return false;
    fields.hour = *hour;
    fields.minute = *minute;
    if (cursor.Take(':')) {
        const auto second = cursor.Number(1, 2);
        if (!second) return false;
        fields.second = *second;
        // A fraction is read only after seconds, and a point without a digit behind it fails.
        if (cursor.Take('.')) {
            if (!cursor.IsDigit()) return false;
            fields.fraction = FractionTicks(cursor, 64);
        }
    }
    cursor.SkipSpaces();
    // Looks at the letter before reading, so that a zone such as "GMT" or "Z" stays in place for
    // `ReadZone`.
    if (cursor.Peek() == 'A' || cursor.Peek() == 'P' || cursor.Peek() == 'a' || cursor.Peek() == 'p') {
        fields.meridiem = cursor.Meridiem(true);
        if (!fields.meridiem) return false;
    }
    return true;
}

/// A reading in a named zone becomes local time, as the game compares times on the device's clock.
std::optional<DateTime> Resolve(const DateFields& fields) {
    // Without an offset the reading is kept as it stands; nothing is shifted.
    if (!fields.offset) return Assemble(fields, fields.universal ? DateKind::Utc : DateKind::Unspecified);
    const auto reading = Assemble(fields, DateKind::Utc);
    if (!reading) return std::nullopt;
    // The offset lies east of universal time, so it is subtracted: 12:00 at +02:00 is 10:00
    // universal time.
    const std::int64_t utc = reading->Ticks() - *fields.offset * TimeSpan::kTicksPerSecond;
    // The shift can leave the valid range at its ends: midnight on the first day of year 1 at
    // +01:00 would be negative.
    if (utc < 0 || utc > DateTime::kMaxTicks) return std::nullopt;
    return DateTime(utc, DateKind::Utc).ToLocalTime();
}

}  // namespace

std::string FormatDateTime(const DateTime& time, std::string_view format) {
    const auto pieces = SplitPattern(format);
    // A bad format throws here, while `ParseDateTimeExact` returns nothing for one.
    if (!pieces) throw Error("\"{}\" is not a date-time format", format);
    std::string text;
    for (const DatePiece& piece : *pieces) WritePiece(text, piece, time);
    return text;
}

std::optional<DateTime> ParseDateTimeExact(std::string_view text, std::string_view format) {
    const auto pieces = SplitPattern(format);
    if (!pieces) return std::nullopt;
    Cursor cursor{text};
    DateFields fields;
    for (const DatePiece& piece : *pieces) {
        if (!ReadPiece(cursor, piece, fields)) return std::nullopt;
    }
    // Text left over after the last piece makes the whole reading fail.
    if (!cursor.Done()) return std::nullopt;
    return Resolve(fields);
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    Cursor cursor{Trim(text)};
    DateFields fields;
    if (!ReadDate(cursor, fields)) return std::nullopt;
    // A "T" is consumed, a space only looked at, as `SkipSpaces` takes it next.
    const bool separated = cursor.Take('T') || cursor.Peek() == ' ';
    cursor.SkipSpaces();
    // Without a digit here there is no time, and what follows may still be a zone, as in
    // "2026-12-17 GMT".
    if (separated && cursor.IsDigit() && !ReadTime(cursor, fields)) return std::nullopt;
    if (!ReadZone(cursor, fields.offset) || !cursor.Done()) return std::nullopt;
    return Resolve(fields);
}

std::string TimeSpanText(TimeSpan span) {
    std::string text = span.Ticks() < 0 ? "-" : "";
    // Negated as an unsigned number, because the lowest signed value has no positive counterpart
    // and negating it would overflow.
    const std::uint64_t ticks =
        span.Ticks() < 0 ? 0 - static_cast<std::uint64_t>(span.Ticks()) : span.Ticks();
    const std::uint64_t seconds = ticks / kFractionTicks;
    // Days appear only from one full day on: 90061 seconds give "1.01:01:01", 3661 give
    // "01:01:01".
    if (seconds >= 86'400) text += fmt::format("{}.", seconds / 86'400);
    text += fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    if (ticks % kFractionTicks != 0) text += fmt::format(".{:07}", ticks % kFractionTicks);
    return text;
}

}  // namespace zindora
