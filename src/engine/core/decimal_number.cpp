/*
 * Takes numbers apart into decimal digits and a scale, then rounds, shifts and prints them by
 * working on characters, so no binary rounding creeps in after the conversion. `Normalise`
 * restores the form without outer zeros after building or rounding. The sign is kept apart and
 * survives a value that rounds to zero.
 */
#include "engine/core/decimal_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace zindora {
namespace {

// Leading zeros move the scale, trailing ones do not: "0050" with scale 4 becomes "5" with scale
// 2, still 50.
void Normalise(DecimalNumber& number) {
    const size_t first = number.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        number.digits.clear();
        number.scale = 0;
        return;
    }
    number.digits.erase(0, first);
    number.scale -= static_cast<int>(first);
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
}

template <class Real>
DecimalNumber OfReal(Real value) {
    DecimalNumber number;
    number.negative = std::signbit(value);
    if (value == 0) return number;
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
    const std::string_view written(text, end);
    const size_t exponent = written.find('e');
    for (const char c : written.substr(0, exponent)) {
        if (c >= '0' && c <= '9') number.digits += c;
    }
    const char* const power = written.data() + exponent + 1;
    // `from_chars` takes a minus sign but no plus, so the plus is stepped over.
    std::from_chars(*power == '+' ? power + 1 : power, end, number.scale);
    // Scientific form has one digit before the point, this form none: 2.675 is written "2.675e+00"
    // and becomes "2675" with scale 1.
    ++number.scale;
    Normalise(number);
    return number;
}

}  // namespace

DecimalNumber DecimalNumber::Of(std::int64_t value) {
    DecimalNumber number;
    number.negative = value < 0;
    // Negated as unsigned, because the lowest 64-bit value has no positive signed counterpart.
    const std::uint64_t magnitude = number.negative ? 0 - static_cast<std::uint64_t>(value) : value;
    number.digits = std::to_string(magnitude);
    number.scale = static_cast<int>(number.digits.size());
    Normalise(number);
    return number;
}

DecimalNumber DecimalNumber::Of(float value) {
    return OfReal(value);
}

DecimalNumber DecimalNumber::Of(double value) {
    return OfReal(value);
}

// `keep` is how many leading digits stay. For 2.675 to two decimals it is 3, and the dropped 5
// lifts "267" to "268". Below 0 the value is under a tenth of the last place kept, so it becomes
// zero.
void DecimalNumber::Round(int decimals) {
    const int keep = scale + decimals;
    if (keep >= static_cast<int>(digits.size())) return;
    if (keep < 0) {
        digits.clear();
        return;
    }
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
        int at = keep - 1;
        for (; at >= 0 && digits[at] == '9'; --at) digits[at] = '0';
        if (at >= 0) {
            ++digits[at];
        } else {
            // Every kept digit was 9, or none was kept: 9.99 to one decimal becomes "100" with
            // scale 2, which is 10.
            digits.insert(digits.begin(), '1');
            ++scale;
        }
    }
    Normalise(*this);
}

void DecimalNumber::Shift(int powerOfTen) {
    if (!IsZero()) scale += powerOfTen;
}

std::string DecimalNumber::WholeDigits() const {
    if (scale <= 0 || IsZero()) return {};
    std::string whole = digits.substr(0, std::min<size_t>(digits.size(), scale));
    whole.resize(scale, '0');
    return whole;
}

// Cuts off without rounding, so call `Round` first where that matters. Places outside the digits
// read as 0: 0.05 is "5" with scale -1 and gives "05".
std::string DecimalNumber::FractionDigits(int count) const {
    std::string fraction;
    for (int place = scale; place < scale + count; ++place) {
        const bool inside = place >= 0 && place < static_cast<int>(digits.size());
        fraction += inside ? digits[place] : '0';
    }
    return fraction;
}

std::string DecimalNumber::GeneralText(int maxDigits) const {
    std::string text = negative ? "-" : "";
    if (IsZero()) return text + "0";
    const int length = static_cast<int>(digits.size());
    // Taking the larger limit keeps a whole number plain when all its places are real digits. At
    // the small end 0.00015 (scale -3) stays plain, while 0.000015 turns into "1.5E-05".
    if (scale > std::max(maxDigits, length) || scale < -3) {
        text += digits[0];
        if (length > 1) text += "." + digits.substr(1);
        const int exponent = scale - 1;
        return text + fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
    }
    if (scale <= 0) return text + "0." + std::string(-scale, '0') + digits;
    text += WholeDigits();
    if (length > scale) text += "." + digits.substr(scale);
    return text;
}

}  // namespace zindora
