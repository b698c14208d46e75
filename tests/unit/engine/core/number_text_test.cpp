/*
 * Covers the conversion between numbers and text in both directions, and the rounding helpers
 * beside it. Parsing accepts a whole text or nothing, and reports a misfit as an empty optional.
 * Writing must give the shortest digits that read back to the same value, which one test confirms
 * by sending sampled floats through FloatText and ParseFloat.
 */
#include "engine/core/number_text.h"

#include <bit>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/rounding.h"

namespace zindora {
namespace {

TEST(NumberText, ParsesOnlyWholeNumbersThatFit) {
    struct Case {
        std::string_view text;
        std::optional<int> whole;
        std::optional<double> real;
    };
    // Each text goes through both ParseInt and ParseDouble, and an empty optional means refused.
    // Blanks, a bare sign, a point without digits on both sides, grouping commas, hex and names
    // such as "nan" are refused by both. 2147483648 is one too large for an int but fine as a
    // double.
    const Case cases[] = {
        {"1", 1, 1.0},
        {"-12", -12, -12.0},
        {"+7", 7, 7.0},
        {"007", 7, 7.0},
        {"1.5", {}, 1.5},
        {"-0.25", {}, -0.25},
        {"1E-05", {}, 1e-5},
        {"3.4E+38", {}, 3.4e38},
        {" 1", {}, {}},
        {"1 ", {}, {}},
        {"", {}, {}},
        {"+", {}, {}},
        {"-", {}, {}},
        {"+-1", {}, {}},
        {"1.", {}, {}},
        {".5", {}, {}},
        {"1.e5", {}, {}},
        {"1..2", {}, {}},
        {"1,000", {}, {}},
        {"0x10", {}, {}},
        {"nan", {}, {}},
        {"inf", {}, {}},
        {"1e400", {}, {}},
        {"2147483648", {}, 2147483648.0},
        {"-2147483648", std::numeric_limits<int>::min(), -2147483648.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseInt(c.text), c.whole) << c.text;
        EXPECT_EQ(ParseDouble(c.text), c.real) << c.text;
    }
    EXPECT_EQ(ParseInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(ParseInt64("9223372036854775808"), std::nullopt);
    // The largest float is about 3.4E+38, so this overflows and is refused instead of becoming
    // infinity.
    EXPECT_EQ(ParseFloat("1e39"), std::nullopt);
}

TEST(NumberText, WritesTheShortestFloatThatReadsBack) {
    // 123456789.0f is stored as 123456792, and "123456790" is enough to find it again. Plain form
    // reaches nine digits before the point and down to 0.0001; 1e9f and 1e-5f already switch to an
    // exponent.
    const std::pair<float, std::string_view> cases[] = {
        {1.0f, "1"},
        {0.1f, "0.1"},
        {-2.5f, "-2.5"},
        {100.0f, "100"},
        {1.0f / 3.0f, "0.33333334"},
        {0.0001f, "0.0001"},
        {1e-5f, "1E-05"},
        {-1.5e-7f, "-1.5E-07"},
        {123456789.0f, "123456790"},
        {16777216.0f, "16777216"},
        {1e9f, "1E+09"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {std::numeric_limits<float>::min(), "1.1754944E-38"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FloatText(value), text) << text;
}

TEST(NumberText, FloatTextReadsBackToTheSameBits) {
    // The bound is the bit pattern of infinity, so the samples are all finite and include zero and
    // very small denormal values. The odd step varies the low bits as well.
    for (std::uint32_t bits = 0; bits < 0x7f800000u; bits += 69'643u) {
        for (const std::uint32_t sign : {0u, 0x80000000u}) {
            const float value = std::bit_cast<float>(bits | sign);
            const auto back = ParseFloat(FloatText(value));
            ASSERT_TRUE(back.has_value()) << FloatText(value);
            // Comparing bits tells -0 from 0, which compare equal as floats.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(*back), bits | sign) << FloatText(value);
        }
    }
}

// The limit is on digits before the point: 123456789012345 has fifteen and stays plain, while 1e15
// has sixteen and gets an exponent.
TEST(NumberText, WritesDoublesInPlainFormUpToFifteenDigits) {
    const std::pair<double, std::string_view> cases[] = {
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {-1e-5, "-1E-05"},
        {637450000000000000.0, "6.3745E+17"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(DoubleText(value), text) << text;
}

TEST(Rounding, TakesHalvesToTheEvenNeighbourOrAwayFromZero) {
    struct Case {
        double value;
        double even;
        double away;
    };
    // The last value is 2^52 + 1, where a double has no room for a fraction. Rounding by adding
    // 0.5 and cutting off would turn it into 4503599627370498.
    const Case cases[] = {
        {0.5, 0, 1},
        {1.5, 2, 2},
        {2.5, 2, 3},
        {3.5, 4, 4},
        {-0.5, 0, -1},
        {-2.5, -2, -3},
        {-3.5, -4, -4},
        {2.4999, 2, 2},
        {2.5000001, 3, 3},
        {-7.0, -7, -7},
        {4503599627370497.0, 4503599627370497.0, 4503599627370497.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.value), c.even) << c.value;
        EXPECT_EQ(RoundHalfAway(c.value), c.away) << c.value;
    }
}

TEST(Rounding, GivesWholeNumbersOnlyWhenTheyFit) {
    EXPECT_EQ(RoundToInt(59.5), 60);
    EXPECT_EQ(RoundToInt(60.5), 60);
    EXPECT_EQ(RoundToInt(2147483647.4), 2147483647);
    EXPECT_EQ(RoundToInt(2147483647.6), std::nullopt);
    EXPECT_EQ(RoundToInt(-2147483648.5), std::numeric_limits<int>::min());
    EXPECT_EQ(RoundToInt(-2147483649.0), std::nullopt);
    EXPECT_EQ(RoundToInt(std::nan("")), std::nullopt);
    EXPECT_EQ(RoundToInt64(9.3e18), std::nullopt);
    EXPECT_EQ(RoundToInt64(-8.5), -8);
}

}  // namespace
}  // namespace zindora
