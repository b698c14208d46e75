/*
 * Feeds markup to ReadRichText and checks what it fills in: the plain text without the tags it
 * understood, and the spans, which start at offsets into that text and carry colour and size.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

namespace zindora {
namespace {

struct MarkupCase {
    std::string_view text;
    std::string_view plain;
    // A closing tag opens a new span even at the end of the text, so "a", "b" and an empty rest
    // make 3. A tag at the very start puts no empty span before it, so "big" and the empty rest
    // make 2.
    size_t spans;
};

TEST(RichText, ReadsTheGameTagsAndLeavesTheRestAsWritten) {
    const MarkupCase cases[] = {
        {"plain", "plain", 1},
        {"a<color=#ff0000>b</color>c", "abc", 3},
        {"a<color=red>b</color>c", "abc", 3},
        {"a<color=\"#00ff0080\">b</color>", "ab", 3},
        {"<size=40>big</size> small", "big small", 2},
        {"<size=150%>big</size>", "big", 2},
        {"one<br>two", "one\ntwo", 1},
        {"<b>bold</b>", "<b>bold</b>", 1},
        {"x</color>y", "x</color>y", 1},
        {"<color=nocolour>x</color>", "<color=nocolour>x</color>", 1},
        {"<size=-3>x", "<size=-3>x", 1},
        {"1 < 2 > 0", "1 < 2 > 0", 1},
        {"<color=#ffffff>open to the end", "open to the end", 1},
        {"<", "<", 1},
    };
    for (const MarkupCase& test : cases) {
        RichText read;
        ReadRichText(test.text, true, read);
        EXPECT_EQ(read.plain, test.plain) << test.text;
        EXPECT_EQ(read.spans.size(), test.spans) << test.text;
        EXPECT_EQ(read.spans.front().begin, 0u) << test.text;
    }
}

TEST(RichText, SpansCarryNestedColourAndSize) {
    RichText read;
    ReadRichText("a<color=#ff0000>b<size=50%>c</size>d</color>e", true, read);

    ASSERT_EQ(read.plain, "abcde");
    ASSERT_EQ(read.spans.size(), 5u);
    EXPECT_EQ(read.spans[1].begin, 1u);
    EXPECT_EQ(read.spans[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(read.spans[2].begin, 2u);
    EXPECT_EQ(read.spans[2].color, (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(*read.spans[2].size, 0.5f);
    EXPECT_TRUE(read.spans[2].sizeIsFactor);
    // Closing the size tag brings back the state before it, here no size at all.
    EXPECT_FALSE(read.spans[3].size);
    EXPECT_FALSE(read.spans[4].color);
}

TEST(RichText, OffShowsEveryTag) {
    RichText read;
    ReadRichText("<color=red>x</color><br>", false, read);
    EXPECT_EQ(read.plain, "<color=red>x</color><br>");
    EXPECT_EQ(read.spans.size(), 1u);
}

TEST(RichText, BadBytesBecomeReplacementCharacters) {
    RichText read;
    // The literal is split because "b" is a hex digit: written together, \xfeb would be read as
    // one escape.
    ReadRichText(
        "a\xff\xfe"
        "b\xe4\xbd",
        true, read);
    // Each bad byte gets its own U+FFFD, so the cut-off three-byte character at the end yields
    // two.
    EXPECT_EQ(read.plain,
              "a\xEF\xBF\xBD\xEF\xBF\xBD"
              "b\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace zindora
