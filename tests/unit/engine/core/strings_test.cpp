/*
 * Tests three text helpers that work on bytes: comparison that ignores the case of ASCII letters,
 * replacement and percent-encoding.
 */
#include "engine/core/strings.h"

#include <gtest/gtest.h>

namespace zindora {
namespace {

TEST(Strings, ComparesAsciiLettersOfEitherCase) {
    EXPECT_TRUE(EqualsIgnoringCase("Content-Type", "content-TYPE"));
    EXPECT_TRUE(EqualsIgnoringCase("", ""));
    EXPECT_FALSE(EqualsIgnoringCase("code", "cod"));
    // These characters differ by the same bit as a capital and its small letter, so clearing that
    // bit without checking for a letter would wrongly match them. The accented pair below differs
    // by it too.
    EXPECT_FALSE(EqualsIgnoringCase("[", "{"));
    EXPECT_FALSE(EqualsIgnoringCase("\xc3\xa9", "\xc3\x89"));
}

TEST(Strings, ReplacesEveryOccurrenceFromTheLeft) {
    struct Case {
        std::string_view text, from, to, expected;
    };
    // Matches do not overlap: in "aaa" the first two letters become "b" and the third stays. An
    // empty search text changes nothing.
    const Case cases[] = {
        {"hh:mm:ss", "hh:", "", "mm:ss"},
        {"hh:mm:ss", "mm", "05", "hh:05:ss"},
        {"2.5", ".", "", "25"},
        {"aaa", "aa", "b", "ba"},
        {"line\\nbreak\\n", "\\n", "\n", "line\nbreak\n"},
        {"same", "", "x", "same"},
        {"", "a", "b", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ReplaceAll(c.text, c.from, c.to), c.expected) << c.text;
}

TEST(StringsTest, PercentEncodeKeepsOnlyUnreservedBytes) {
    EXPECT_EQ(PercentEncode("Blue Team"), "Blue%20Team");
    EXPECT_EQ(PercentEncode("a&b=c#d%e+f"), "a%26b%3Dc%23d%25e%2Bf");
    EXPECT_EQ(PercentEncode("Az09-._~"), "Az09-._~");
    // Encoding goes byte by byte, so one two-byte character gives two escapes.
    EXPECT_EQ(PercentEncode("\xC3\xA9"), "%C3%A9");
    EXPECT_EQ(PercentEncode(""), "");
}

}  // namespace
}  // namespace zindora
