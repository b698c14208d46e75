#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/date_time.h"
#include "engine/core/enum_names.h"

namespace zindora {

/// One value handed to `Format`. It refers to a text it is given, so it lives no longer than the call.
class FormatArg {
public:
    template <std::integral Whole>
    requires(!std::same_as<Whole, bool> && !std::same_as<Whole, char>) FormatArg(Whole value)
        : _value(static_cast<std::int64_t>(value)) {}
    FormatArg(float value) : _value(value) {}
    FormatArg(double value) : _value(value) {}
    FormatArg(bool value) : _value(value) {}
    FormatArg(const char* value) : _value(std::string_view(value)) {}
    FormatArg(std::string_view value) : _value(value) {}
    FormatArg(const std::string& value) : _value(std::string_view(value)) {}
    FormatArg(const DateTime& value) : _value(value) {}
    FormatArg(TimeSpan value) : _value(value) {}
    template <NamedEnum E>
    FormatArg(E value) : _value(EnumName(value)) {}

    /// `format` is what follows the colon of "{0:F2}"; texts, truth values and names ignore it.
    /// Throws `Error` when the value has no such format ("D2" of a float, "Q" of anything).
    void Write(std::string& out, std::string_view format) const;

private:
    std::variant<std::int64_t, float, double, bool, std::string_view, std::string, DateTime, TimeSpan> _value;
};

/// Composite formatting, as the game's texts and log lines are written: "{0}", "{1:D2}", "{0:F2}",
/// "{2:00}", "{0:#,##0}", "{0:N0}", "{0:yyyy}", "{0,-8}" (left in eight places), "{{" and "}}" for
/// braces. Numbers in the plain form read back exactly; fixed and custom forms round the number as
/// it reads, halves away from zero (0.125 gives 0.13). Numbers use the point and groups of three
/// with commas. Throws `Error` when the format is malformed or names an argument that is missing.
[[nodiscard]] std::string FormatWith(std::string_view format, std::span<const FormatArg> args);
/// The same, with nothing in place of the exception.
[[nodiscard]] std::optional<std::string> TryFormatWith(std::string_view format,
                                                       std::span<const FormatArg> args) noexcept;

template <class... Args>
[[nodiscard]] std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> all{FormatArg(args)...};
    return FormatWith(format, all);
}

/// One value in a format of its own, as "{0:format}" writes it.
[[nodiscard]] std::string FormatValue(const FormatArg& value, std::string_view format);

}  // namespace zindora
