#include "engine/core/number_text.h"

#include <charconv>
#include <cmath>

namespace zindora {
namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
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

}  // namespace zindora
