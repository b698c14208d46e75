/*
 * A plain colour value with helpers that fade, tint and blend it, each returning a new colour.
 */
#pragma once

#include <optional>
#include <string_view>

namespace zindora {

/// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    /// Reads "#rrggbb" or "#rrggbbaa".
    [[nodiscard]] static std::optional<Color> Parse(std::string_view text);

    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Multiplies alpha too, so `kWhite` leaves a colour as it is and a tint with alpha 0.5 halves
    // its opacity.
    constexpr Color operator*(const Color& tint) const {
        return {r * tint.r, g * tint.g, b * tint.b, a * tint.a};
    }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// `t` is not clamped: 0 gives `from`, 1 gives `to`, and values outside that range go beyond them.
[[nodiscard]] constexpr Color Mix(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace zindora
