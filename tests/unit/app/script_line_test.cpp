/*
 * Pins how ScriptLine::Parse cuts one line of a script into a verb, its words and the rest of its
 * text, and how it refuses a quote left open.
 */
#include "app/drive/script_line.h"

#include <gtest/gtest.h>

#include "engine/core/error.h"

namespace zindora::app {
namespace {

struct Case {
    const char* text;
    const char* verb;
    std::vector<std::string> words;
    // The text after the verb with its outer blanks trimmed; quotes, escapes and inner blanks stay
    // as typed, so the two blanks between Hello and world survive here but not in `words`.
    const char* rest;
};

TEST(ScriptLine, SplitsWordsAndKeepsQuotedBlanks) {
    const Case cases[] = {
        {"", "", {}, ""},
        {"   # a comment", "", {}, ""},
        {"screen", "screen", {}, ""},
        {"  wait 1.5 ", "wait", {"1.5"}, "1.5"},
        {"tap \"Main Canvas/Buy\"", "tap", {"Main Canvas/Buy"}, "\"Main Canvas/Buy\""},
        {"type  Hello  world", "type", {"Hello", "world"}, "Hello  world"},
        {"set User.name \"a \\\"b\\\"\"", "set", {"User.name", "a \"b\""}, "User.name \"a \\\"b\\\"\""},
        {"drag 10 20\t30 40", "drag", {"10", "20", "30", "40"}, "10 20\t30 40"},
    };
    for (const Case& c : cases) {
        const ScriptLine line = ScriptLine::Parse(7, c.text);
        EXPECT_EQ(line.verb, c.verb) << c.text;
        EXPECT_EQ(line.words, c.words) << c.text;
        EXPECT_EQ(line.rest, c.rest) << c.text;
    }
}

TEST(ScriptLine, RefusesAnOpenQuoteNamingTheLine) {
    try {
        (void)ScriptLine::Parse(12, "tap \"Buy");
        // Reached only if Parse accepts the open quote; without it the test would pass when
        // nothing is thrown.
        FAIL();
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "line 12: a quote is not closed");
    }
}

}  // namespace
}  // namespace zindora::app
