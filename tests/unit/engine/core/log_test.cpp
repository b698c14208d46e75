#include "engine/core/log.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zindora {
namespace {

using namespace std::string_view_literals;

TEST(Log, WritesControlCharactersAndBytesThatAreNoTextAsEscapesAndKeepsTheRest) {
    std::vector<std::string> heard;
    const int id =
        Log::Listen([&](LogSeverity /*severity*/, std::string_view line) { heard.emplace_back(line); });
    Log::SetConsoleEnabled(false);
    // What a reply might say: an escape sequence that clears a terminal, a NUL, a carriage return,
    // DEL, a lone continuation byte, a cut sequence, an overlong NUL, a surrogate; line breaks, tabs
    // and other scripts stay as they are.
    Log::Warning("code {} said {}", 1, "a\x1b[2Jb\0c\rd\x7f"sv);
    Log::Warning("{}", "\x80|\xe4\xb8|\xc0\x80|\xed\xa0\x80|\xf0\x9f\x98\x80"sv);
    Log::Info("two\nlines\tand \xe4\xb8\xad\xe6\x96\x87");
    Log::SetConsoleEnabled(true);
    Log::Unlisten(id);
    ASSERT_EQ(heard.size(), 3U);
    EXPECT_EQ(heard[0], R"(code 1 said a\x1b[2Jb\x00c\x0dd\x7f)");
    EXPECT_EQ(heard[1], R"(\x80|\xe4\xb8|\xc0\x80|\xed\xa0\x80|)"
                        "\xf0\x9f\x98\x80");
    EXPECT_EQ(heard[2], "two\nlines\tand \xe4\xb8\xad\xe6\x96\x87");
}

}  // namespace
}  // namespace zindora
