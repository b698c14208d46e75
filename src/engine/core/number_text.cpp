/*
 * Reads numbers strictly from text and writes floating-point numbers as text. The parsers share
 * one template that narrows what `std::from_chars` accepts, and the writers share one that handles
 * the values without digits before formatting the rest.
 */
#include "engine/core/number_text.h"

#include <charconv>
#include <cmath>

#include "engine/core/decimal_number.h"

namespace zindora {
namespace {

/// Refuses what the parser would take but a person would not write as a number: "1.", ".5", "1.e5".
bool PointsAreSurrounded(std::string_view text) {
    // Each point is checked by itself: "1.2.3" passes here and is refused later, when the parser
    // stops at the second point.
    for (size_t point = text.find('.'); point != std::string_view::npos; point = text.find('.', point + 1)) {
        const auto digit = [&](size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
        if (point == 0 || !digit(point - 1) || !digit(point + 1)) return false;
    }
    return true;
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    // `std::from_chars` takes no leading plus, so one is removed. "+-5" keeps its plus and
    // therefore fails, rather than being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    if (!PointsAreSurrounded(text)) return std::nullopt;
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Trailing text such as "12px" leaves `stop` before the end. The finite check refuses "inf"
    // and "nan", which the floating-point parser accepts; hence the texts `RealText` writes for
    // those values do not parse back.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

template <class Real>
std::string RealText(Real value, int plainDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return DecimalNumber::Of(value).GeneralText(plainDigits);
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseWhole<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseWhole<double>(text);
}

std::string FloatText(float value) {
    return RealText(value, 9);
}

std::string DoubleText(double value) {
    return RealText(value, 15);
}

}  // namespace zindora
