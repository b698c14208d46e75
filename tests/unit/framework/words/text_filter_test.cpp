#include "framework/words/text_filter.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zindora {
namespace {

TextFilter FilterOf(std::vector<std::string> words) {
    TextFilter filter;
    filter.LoadKeyWords(words);
    return filter;
}

struct MaskCase {
    std::vector<std::string> blocked;
    std::string text;
    std::string masked;
};

TEST(TextFilter, MasksEachBlockedWordWhereItStands) {
    const std::vector<MaskCase> cases = {
        {{"ab", "abcd"}, "abcd", "****"},        // the longest word wins
        {{"ab", "abcd"}, "abcx", "**cx"},        // a word cut short falls back to the shorter one
        {{"ab", "abcd"}, "ab abcd", "** ****"},  // masking by place keeps the longer word whole
        {{"ab"}, "xab ab", "x** **"},
        {{"bad"}, "Bad b a d", "Bad b a d"},   // exact, case-sensitive characters only
        {{"坏蛋"}, "你是坏蛋吗", "你是**吗"},  // a character of Chinese is one star, not three
        {{"bad"}, "bad [x:y]", "bad [x:y]"},   // a combo code passes whole
        {{"bad"}, "[bad]", "[***]"},
        {{"aba"}, "ababa", "***ba"},  // matches never overlap
        {{"bad"}, "", ""},
    };
    for (const auto& [blocked, text, masked] : cases) {
        EXPECT_EQ(FilterOf(blocked).AlterWord(text), masked) << text;
    }
}

TEST(TextFilter, ChecksWhetherATextIsClean) {
    const TextFilter filter = FilterOf({"bad", "   ", " worse", ""});
    EXPECT_TRUE(filter.CheckWord("so bad"));
    EXPECT_FALSE(filter.CheckWord(""));
    EXPECT_FALSE(filter.CheckWord("worse"));  // the word was written with a leading space
    EXPECT_TRUE(filter.CheckWord("a worse"));
    EXPECT_FALSE(filter.CheckWord("    "));  // a line of spaces blocked nothing
    EXPECT_EQ(filter.AlterWord("bad", U'#'), "###");
}

TEST(TextFilter, TellsCodesAndInvalidSymbols) {
    EXPECT_TRUE(TextFilter::IsComboCode("get [a:b] now"));
    EXPECT_TRUE(TextFilter::IsComboCode("[:]"));
    EXPECT_FALSE(TextFilter::IsComboCode("[ab]"));
    EXPECT_FALSE(TextFilter::IsComboCode("[a\n:b]"));
    EXPECT_TRUE(TextFilter::ContainInvalidSymbols("abc1"));
    EXPECT_TRUE(TextFilter::ContainInvalidSymbols(""));
    EXPECT_TRUE(TextFilter::ContainInvalidSymbols("ab c"));
    EXPECT_TRUE(TextFilter::ContainInvalidSymbols("é"));
    EXPECT_FALSE(TextFilter::ContainInvalidSymbols("abc"));
    EXPECT_FALSE(TextFilter::ContainInvalidSymbols("Zindora中文"));
}

TEST(TextFilter, ReadsAWordAListLine) {
    EXPECT_EQ(ReadWordList("bad\r\n   \r\n worse\nugly \n\n"),
              (std::vector<std::string>{"bad", " worse", "ugly "}));
}

TEST(TextFilterCenter, NamedFiltersStartEmpty) {
    TextFilterCenter::Default().LoadKeyWords(std::vector<std::string>{"bad"});
    EXPECT_TRUE(TextFilterCenter::GetFilter("").CheckWord("bad"));
    EXPECT_FALSE(TextFilterCenter::GetFilter("chat").CheckWord("bad"));
    EXPECT_EQ(&TextFilterCenter::GetFilter("chat"), &TextFilterCenter::GetFilter("chat"));
}

}  // namespace
}  // namespace zindora
