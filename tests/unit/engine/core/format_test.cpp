/*
 * Pins the text that format specifiers and composite templates must produce, digit for digit. A
 * table drives FormatValue with one value and one specifier at a time; the later tests go through
 * Format, which finds the placeholders, picks the arguments and applies width and specifier. The
 * last test covers what has to be refused, by an Error or, through TryFormatWith, by an empty
 * result.
 */
#include "engine/core/format.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/core/error.h"

namespace zindora {
namespace {

// The jump to 5 makes the value differ from the position in the list, so Booster::Wand prints its
// name only if the lookup goes by value.
ZINDORA_ENUM(Booster, None, Magnet, Wand = 5);

struct FormatCase {
    std::string_view format;
    FormatArg value;
    std::string_view expected;
};

TEST(Format, WritesNumbersInEachFormatTheTextsUse) {
    // Halves go away from zero and are judged on the decimal text of the number: 2.675 is stored
    // slightly below that value yet gives "2.68", and 1.005f gives "1.01". A result that rounds to
    // zero loses its minus sign, so -0.001 gives "0.00". The trailing comma in "0," divides by a
    // thousand, which turns 123456 into "123".
    const FormatCase cases[] = {
        {"D2", 5, "05"},
        {"D2", -5, "-05"},
        {"D2", 0, "00"},
        {"D2", 123, "123"},
        {"d3", std::int64_t{7}, "007"},
        {"D2", std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {"N0", std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807"},
        {"", std::size_t{42}, "42"},
        {"00", 7, "07"},
        {"00", -7, "-07"},
        {"00", 0, "00"},
        {"00", 100, "100"},
        {"00", 2.5, "03"},
        {"F2", 14.97f, "14.97"},
        {"F2", 0.125, "0.13"},
        {"F2", -0.125, "-0.13"},
        {"F2", 2.675, "2.68"},
        {"F2", 1.005f, "1.01"},
        {"F2", -0.001, "0.00"},
        {"F2", 0.0, "0.00"},
        {"F2", 5, "5.00"},
        {"F0", 2.5, "3"},
        {"F", 1.0f, "1.00"},
        {"f3", 20.517, "20.517"},
        {"f3", 1e-7, "0.000"},
        {"F2", 1e20, "100000000000000000000.00"},
        {"N0", 1234567, "1,234,567"},
        {"N0", -1234.5, "-1,235"},
        {"N2", 999.999, "1,000.00"},
        {"N0", 0.4f, "0"},
        {"#0.00", 4.5f, "4.50"},
        {"#0.00", 0.005, "0.01"},
        {"#0.00", 1234.567, "1234.57"},
        {"#0.00", -0.004, "0.00"},
        {"#,##0", 1234567, "1,234,567"},
        {"#,##0", 12, "12"},
        {"#,##0", 0, "0"},
        {"0.#", 2.0, "2"},
        {"0.#", 2.25, "2.3"},
        {"0.0", -0.96f, "-1.0"},
        {"0%", 0.5, "50%"},
        {"0,", 123456, "123"},
        {"#", 0, ""},
        {"'#'0", 7, "#7"},
        {"0 each", 5, "5 each"},
        {"", 0.1f, "0.1"},
        {"", 1e-5f, "1E-05"},
        {"", -42, "-42"},
        {"G", 0.30000001192092896, "0.30000001192092896"},
        {"G3", 1234.5, "1.23E+03"},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(FormatValue(c.value, c.format), c.expected) << c.format;
}

TEST(Format, FillsCompositeTexts) {
    const DateTime logged(2026, 3, 5, 14, 3, 7, 125);
    EXPECT_EQ(Format("{0}d {1:00}h", 1, 1), "1d 01h");
    EXPECT_EQ(Format("{0:D2}:{1:D2}:{2:D2}", 30, 0, 5), "30:00:05");
    EXPECT_EQ(Format("${0:#0.00}", 3.5f), "$3.50");
    EXPECT_EQ(Format("{0:yyyy}Y{1:MM}M", logged, logged), "2026Y03M");
    EXPECT_EQ(Format("({0:HH:mm:ss.fff}|{1}|{2:f3})", logged, 1234, 20.517), "(14:03:07.125|1234|20.517)");
    EXPECT_EQ(Format("{1}{0}{1}", "a", std::string("b")), "bab");
    EXPECT_EQ(Format("{0} {1} {2}", true, false, Booster::Wand), "True False Wand");
    // A positive width pads on the left and a negative one on the right. Blanks around the width
    // are ignored, so "{1, 3 :00}" first makes "07" and then pads it to three characters.
    EXPECT_EQ(Format("[{0,5}][{0,-5}][{1, 3 :00}]", 42, 7), "[   42][42   ][ 07]");
    // Doubled braces stand for single ones: "{{", then "{0}", then "}}" give "{1}", and the rest
    // gives " }{".
    EXPECT_EQ(Format("{{{0}}} }}{{", 1), "{1} }{");
    // Thirty hours carry over into days, hence 1 day and 6 hours.
    EXPECT_EQ(Format("{0}", TimeSpan(30, 0, 5)), "1.06:00:05");
    EXPECT_EQ(Format("no items"), "no items");
}

TEST(Format, RefusesMalformedTextsAndFormats) {
    const std::string_view malformed[] = {"{0",      "{1}", "}",     "{a}",  "{-1}",
                                          "{0:{1}}", "{ }", "{0,x}", "a } b"};
    // With a single argument index 0 is the only valid one, so "{1}" fails although it is well
    // formed.
    const std::array<FormatArg, 1> one{5};
    for (const std::string_view format : malformed) {
        EXPECT_THROW((void)FormatWith(format, one), Error) << format;
        EXPECT_EQ(TryFormatWith(format, one), std::nullopt) << format;
    }
    EXPECT_THROW((void)Format("{0:D2}", 1.5f), Error);
    EXPECT_THROW((void)Format("{0:Q}", 1), Error);
    EXPECT_THROW((void)Format("{0:0;(0)}", -1), Error);
    EXPECT_THROW((void)Format("{0:0.0E+00}", 1.5), Error);
    EXPECT_THROW((void)Format("{0:Z}", DateTime()), Error);
    EXPECT_THROW((void)Format("{0:hh}", TimeSpan()), Error);
    // A text argument ignores its specifier, where a number of the wrong kind, such as 1.5f with
    // D2, throws.
    EXPECT_EQ(Format("{0:D2}", "text"), "text");
}

}  // namespace
}  // namespace zindora
