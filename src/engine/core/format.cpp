/*
 * Fills composite format strings and writes single values in a format. The text is scanned for
 * braces, each item is parsed and padded, and the argument's held type picks the writer. Numbers
 * pass through a decimal form and then take one of three routes: plain, standard (a letter with an
 * optional precision) or custom (placeholders). A custom format is walked twice by the same
 * walker, first to measure it and then to write it, so both passes must agree on what counts as a
 * placeholder. Malformed input throws from any depth.
 */
#include "engine/core/format.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/date_text.h"
#include "engine/core/decimal_number.h"
#include "engine/core/error.h"
#include "engine/core/number_text.h"
#include "engine/core/strings.h"

namespace zindora {
namespace {

/// Where the digit placeholders of a custom number format lie.
struct CustomLayout {
    // Counts the placeholders before the point, both '0' and '#'.
    int wholePlaces = 0;
    // Zero-based place of the leftmost '0' before the point, or -1 without one; from there on a
    // digit is always written.
    int firstWholeZero = -1;
    int fractionPlaces = 0;
    // One-based place of the last '0' after the point, which is the fewest decimals written: 1 for
    // "0.0##".
    int lastFractionZero = 0;
    bool grouping = false;
    // Commas that scale rather than group; each divides the number by 1000.
    int thousands = 0;
    int percents = 0;
    /// Sections (";") and exponents ("0.0E+00"), which no text of the game uses.
    bool unsupported = false;
};

/// Calls `visit(c, literal)` for every character of a custom format, quotes and escapes resolved.
template <class Visit>
void WalkCustom(std::string_view format, Visit&& visit) {
    for (size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        if (c == '\'' || c == '"') {
            // Without a closing quote the rest of the format is literal, and the loop ends.
            const size_t close = std::min(format.find(c, at + 1), format.size());
            for (const char quoted : format.substr(at + 1, close - at - 1)) visit(quoted, true);
            at = close;
        } else if (c == '\\' && at + 1 < format.size()) {
            // A backslash that ends the format escapes nothing and is passed on as an ordinary
            // character.
            visit(format[++at], true);
        } else {
            visit(c, false);
        }
    }
}

// Measures a custom format without writing anything. What a comma means depends on what follows
// it, so commas are held back until the next placeholder, the point or the end decides.
CustomLayout LayOut(std::string_view format) {
    CustomLayout layout;
    bool point = false;
    int commas = 0;
    char previous = 0;
    WalkCustom(format, [&](char c, bool literal) {
        if (literal) {
            // Forgetting the previous character keeps a quoted 'E' before a '0' from passing for
            // an exponent.
            previous = 0;
            return;
        }
        if ((c == '0' || c == '#') && !point) {
            // A placeholder after the commas makes them group separators, as in "#,##0"; the count
            // is then dropped, so they do not scale as well.
            if (commas > 0 && layout.wholePlaces > 0) layout.grouping = true;
            commas = 0;
            if (c == '0' && layout.firstWholeZero < 0) layout.firstWholeZero = layout.wholePlaces;
            ++layout.wholePlaces;
        } else if (c == '0' || c == '#') {
            ++layout.fractionPlaces;
            if (c == '0') layout.lastFractionZero = layout.fractionPlaces;
        } else if (c == ',' && !point && layout.wholePlaces > 0) {
            ++commas;
        } else if (c == '.' && !point) {
            point = true;
            layout.thousands += commas;
            commas = 0;
        } else if (c == '%') {
            ++layout.percents;
        }
        const bool exponent = (previous == 'E' || previous == 'e') && (c == '0' || c == '+' || c == '-');
        if (c == ';' || exponent) layout.unsupported = true;
        previous = c;
    });
    // With no point, commas after the last placeholder scale: "0,," shows millions.
    if (!point) layout.thousands += commas;
    return layout;
}

// Writes the digits from `from` up to, not including, `to`. Separators depend on how many digits
// remain in the whole number, not in the slice, so a number written in pieces still groups
// correctly.
void WriteGrouped(std::string& out, std::string_view whole, size_t from, size_t to, bool grouping) {
    for (size_t i = from; i < to; ++i) {
        out += whole[i];
        const size_t remaining = whole.size() - 1 - i;
        if (grouping && remaining > 0 && remaining % 3 == 0) out += ',';
    }
}

std::string CustomNumber(DecimalNumber number, std::string_view format) {
    const CustomLayout layout = LayOut(format);
    if (layout.unsupported) throw Error("\"{}\" is a number format the game does not use", format);
    // Scaling comes before rounding, because the placeholders count decimals of the scaled number:
    // 0.256 in "0%" becomes 25.6 and then "26%".
    number.Shift(2 * layout.percents - 3 * layout.thousands);
    number.Round(layout.fractionPlaces);
    std::string whole = number.WholeDigits();
    // Digits are owed from the leftmost '0' to the point: "0##" owes three, so 7 gives "007",
    // while "#,##0" owes one.
    const int fewest = layout.firstWholeZero < 0 ? 0 : layout.wholePlaces - layout.firstWholeZero;
    if (static_cast<int>(whole.size()) < fewest) whole.insert(0, fewest - whole.size(), '0');
    const std::string fraction = number.FractionDigits(layout.fractionPlaces);
    // Trailing zeros go unless a '0' placeholder asks for them: in "0.0##", 1.5 shows one decimal
    // and 2 gives "2.0". When all decimals are zero, the search yields npos, and adding one wraps
    // it to 0.
    const int shown = std::max(layout.lastFractionZero, static_cast<int>(fraction.find_last_not_of('0') + 1));

    // The sign is decided after rounding, so -0.001 in "0.00" has no minus.
    std::string out = number.negative && !number.IsZero() ? "-" : "";
    // Positive when there are more digits than placeholders, and the surplus then goes out ahead
    // of the first one. With 1234567 in "#,##0" it is 3: the first placeholder writes "1,23" and
    // then "4,", the others "567". With 42 it is -2, so the first two placeholders write nothing.
    const int extra = static_cast<int>(whole.size()) - layout.wholePlaces;
    int wholeSeen = 0;
    int fractionSeen = 0;
    bool point = false;
    WalkCustom(format, [&](char c, bool literal) {
        if (literal) {
            out += c;
        } else if ((c == '0' || c == '#') && !point) {
            const int place = wholeSeen++;
            if (place == 0 && extra > 0) WriteGrouped(out, whole, 0, extra, layout.grouping);
            if (extra + place >= 0)
                WriteGrouped(out, whole, extra + place, extra + place + 1, layout.grouping);
        } else if (c == '0' || c == '#') {
            if (fractionSeen < shown) out += fraction[fractionSeen];
            ++fractionSeen;
        } else if (c == '.' && !point) {
            point = true;
            // A format such as ".00" has no placeholder to carry the whole digits, so they are
            // written at the point: 12.5 gives "12.50".
            if (layout.wholePlaces == 0) out += whole;
            // The point goes too when no decimals are shown: 3 in "0.##" is "3".
            if (shown > 0) out += '.';
        } else if (c != ',') {
            out += c;
        }
    });
    return out;
}

/// A standard numeric format is one letter and at most two digits of precision.
bool IsStandard(std::string_view format) {
    // A lone unknown letter such as "Q" also counts as standard, so it ends in an error instead of
    // being copied as custom text.
    return !format.empty() && format.size() <= 3 && std::isalpha(static_cast<unsigned char>(format[0])) &&
           std::all_of(format.begin() + 1, format.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string FixedNumber(DecimalNumber number, int decimals, bool grouping) {
    number.Round(decimals);
    std::string whole = number.WholeDigits();
    // Unlike a custom format, this form always shows a digit before the point.
    if (whole.empty()) whole = "0";
    std::string out = number.negative && !number.IsZero() ? "-" : "";
    WriteGrouped(out, whole, 0, whole.size(), grouping);
    if (decimals > 0) out += "." + number.FractionDigits(decimals);
    return out;
}

std::string StandardNumber(const DecimalNumber& number, std::string_view format, bool whole,
                           int plainDigits) {
    const std::optional<int> precision = format.size() > 1 ? ParseInt(format.substr(1)) : std::nullopt;
    switch (std::tolower(static_cast<unsigned char>(format[0]))) {
        case 'd': {
            // Reals are refused here even when their value is whole; the flag tells the argument's
            // type.
            if (!whole) break;
            std::string digits = number.WholeDigits();
            // The precision counts digits without the sign: -5 in "D3" is "-005". With no
            // precision at least one digit is written.
            digits.insert(0, std::max<int>(precision.value_or(1) - static_cast<int>(digits.size()), 0), '0');
            return (number.negative ? "-" : "") + digits;
        }
        case 'f': return FixedNumber(number, precision.value_or(2), false);
        case 'n': return FixedNumber(number, precision.value_or(2), true);
        case 'g': {
            if (!precision || *precision == 0) return number.GeneralText(plainDigits);
            DecimalNumber rounded = number;
            // For "G" the precision counts significant digits, not decimals, so the place to round
            // at depends on the number's scale.
            rounded.Round(*precision - rounded.scale);
            return rounded.GeneralText(*precision);
        }
        default: break;
    }
    throw Error("\"{}\" is not a format for this number", format);
}

std::string NumberText(const DecimalNumber& number, std::string_view format, bool whole, int plainDigits) {
    if (format.empty()) return number.GeneralText(plainDigits);
    if (IsStandard(format)) return StandardNumber(number, format, whole, plainDigits);
    return CustomNumber(number, format);
}

/// Writes one argument's value in its format.
struct ValueWriter {
    std::string& out;
    std::string_view format;

    void operator()(std::int64_t value) const {
        // Nineteen digits are enough for any 64-bit signed value.
        out += NumberText(DecimalNumber::Of(value), format, true, 19);
    }
    void operator()(float value) const { WriteReal(value, 9); }
    void operator()(double value) const { WriteReal(value, 15); }
    void operator()(bool value) const { out += value ? "True" : "False"; }
    void operator()(std::string_view value) const { out += value; }
    void operator()(const std::string& value) const { out += value; }
    void operator()(const DateTime& value) const { out += FormatDateTime(value, format); }
    void operator()(TimeSpan value) const {
        if (!format.empty() && format != "c") throw Error("\"{}\" is not a format for a time span", format);
        out += TimeSpanText(value);
    }

    template <class Real>
    void WriteReal(Real value, int plainDigits) const {
        // Infinities and NaN have no digits to lay out, so they are written as text and the format
        // is not even checked.
        if (!std::isfinite(value)) {
            out += sizeof(Real) == sizeof(float) ? FloatText(static_cast<float>(value)) : DoubleText(value);
        } else {
            out += NumberText(DecimalNumber::Of(value), format, false, plainDigits);
        }
    }
};

/// Reads "index[,alignment][:format]}" after an opening brace; `at` ends past the closing one.
void WriteItem(std::string& out, std::string_view text, size_t& at, std::span<const FormatArg> args) {
    // The first closing brace ends the item, even inside quotes, so a format within an item cannot
    // contain one.
    const size_t close = text.find('}', at);
    if (close == std::string_view::npos) throw Error("\"{}\" has an unclosed brace", text);
    std::string_view item = text.substr(at, close - at);
    at = close + 1;
    // The colon is split off before the comma is sought, so the comma in "{0:#,##0}" belongs to
    // the format and is no alignment.
    const size_t colon = item.find(':');
    const std::string_view format = colon == std::string_view::npos ? "" : item.substr(colon + 1);
    item = item.substr(0, colon);
    const size_t comma = item.find(',');
    const auto index = ParseInt(Trim(item.substr(0, comma)));
    // No comma means alignment 0, whereas an unreadable alignment stays empty and is rejected
    // below.
    const auto alignment =
        comma == std::string_view::npos ? std::optional<int>(0) : ParseInt(Trim(item.substr(comma + 1)));
    if (!index || *index < 0 || !alignment || format.find('{') != std::string_view::npos) {
        throw Error("\"{}\" is not a valid format", text);
    }
    if (static_cast<size_t>(*index) >= args.size()) {
        throw Error("\"{}\" needs more than {} arguments", text, args.size());
    }
    std::string value;
    args[*index].Write(value, format);
    // The width is a minimum in bytes; longer values are not cut. "{0,-8}" puts five spaces after
    // "abc", "{0,8}" before it.
    const size_t width = static_cast<size_t>(std::abs(*alignment));
    const std::string padding(width > value.size() ? width - value.size() : 0, ' ');
    out += *alignment < 0 ? value + padding : padding + value;
}

}  // namespace

void FormatArg::Write(std::string& out, std::string_view format) const {
    // The overload is chosen by the type the argument holds, and its text is appended to what
    // `out` already has.
    std::visit(ValueWriter{out, format}, _value);
}

std::string FormatWith(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    for (size_t at = 0; at < format.size();) {
        const char c = format[at++];
        // Doubled braces are tested before items, so "{{0}}" gives "{0}" and uses no argument.
        if ((c == '{' || c == '}') && at < format.size() && format[at] == c) {
            out += c;
            ++at;
        } else if (c == '{') {
            WriteItem(out, format, at, args);
        } else if (c == '}') {
            throw Error("\"{}\" has a lone closing brace", format);
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> TryFormatWith(std::string_view format, std::span<const FormatArg> args) noexcept {
    try {
        return FormatWith(format, args);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string FormatValue(const FormatArg& value, std::string_view format) {
    std::string out;
    // No item is parsed here, so the format may hold braces, and there is no alignment.
    value.Write(out, format);
    return out;
}

}  // namespace zindora
