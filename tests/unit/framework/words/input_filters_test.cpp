/*
 * Calls two input filters as plain static functions, without a scene: one answers U'\0' for a
 * character it refuses, the other cuts a whole text to a weight.
 */
#include "framework/words/input_filters.h"

#include <string>

#include <gtest/gtest.h>

namespace zindora {
namespace {

// The kept U+2701 and U+27B1 lie right beside the refused U+2702 and U+27B0, so a range that is
// one character too wide fails here.
TEST(InputDelEmoji, RefusesEmojiAndCharactersTheFontLacks) {
    for (const char32_t refused :
         {U'\U0001F600', U'\u2702', U'\u27B0', U'\uE000', U'\U000E0001', U'\u0378'}) {
        EXPECT_EQ(InputDelEmoji::OnValidateInput("ab", 2, refused), U'\0') << static_cast<int>(refused);
    }
    for (const char32_t kept : {U'a', U'中', U'ñ', U' ', U'\u27B1', U'\u2701'}) {
        EXPECT_EQ(InputDelEmoji::OnValidateInput("", 0, kept), kept) << static_cast<int>(kept);
    }
}

TEST(LimitStringLengthByByteCount, CutsByWeightAndKeepsCharactersWhole) {
    struct Case {
        std::string text;
        int maxLen;
        std::string cut;
    };
    std::string chinese40;
    // Each of these is three bytes in UTF-8 but weighs 2, so a fortieth would make 80 and pass the
    // limit of 79.
    for (int index = 0; index < 40; ++index) chinese40 += "中";
    const std::vector<Case> cases = {
        {std::string(80, 'a'), 79, std::string(79, 'a')},
        {chinese40, 79, chinese40.substr(0, 39 * 3)},  // 39 characters weigh 78
        {"   ab", 79, "ab"},
        {"\u3000\tab ", 79, "ab "},  // only leading white space goes
        {"   ", 79, ""},
        {"ab\U0001F600", 6, "ab\U0001F600"},  // beyond the basic plane weighs 4
        {"abc\U0001F600", 6, "abc"},          // not half of it
        {"ñx", 2, "ñ"},
        {"", 79, ""},
    };
    for (const auto& [text, maxLen, cut] : cases) {
        EXPECT_EQ(LimitStringLengthByByteCount::Cut(text, maxLen), cut) << text;
    }
}

}  // namespace
}  // namespace zindora
