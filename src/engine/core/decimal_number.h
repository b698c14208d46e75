#pragma once

#include <cstdint>
#include <string>

namespace zindora {

/// A number as the game's texts write it: decimal digits and the place of the point. Formatting works
/// on this form, so a float is rounded as it reads (2.675 gives 2.68) rather than as it is stored.
struct DecimalNumber {
    bool negative = false;
    /// Without leading or trailing zeros; empty for zero.
    std::string digits;
    /// The value is 0.digits times ten to this power.
    int scale = 0;

    [[nodiscard]] static DecimalNumber Of(std::int64_t value);
    /// The fewest digits that read back to the same value.
    [[nodiscard]] static DecimalNumber Of(float value);
    [[nodiscard]] static DecimalNumber Of(double value);

    [[nodiscard]] bool IsZero() const { return digits.empty(); }
    /// Keeps `decimals` digits after the point, halves away from zero.
    void Round(int decimals);
    void Shift(int powerOfTen);

    /// The digits before the point; empty below one.
    [[nodiscard]] std::string WholeDigits() const;
    /// Exactly `count` digits after the point.
    [[nodiscard]] std::string FractionDigits(int count) const;
    /// Plain notation, or "1.5E-05" when the point lies more than `maxDigits` places out or more than
    /// four zeros in.
    [[nodiscard]] std::string GeneralText(int maxDigits) const;
};

}  // namespace zindora
