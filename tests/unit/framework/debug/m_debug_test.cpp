/*
 * Checks the text that the debug helpers build and what they send to the log. Markup is compared
 * directly as strings, while the dump and assert helpers are observed through a log listener that
 * collects each line with its severity. The expected dumps are put together with Title, which the
 * first test checks on its own.
 */
#include "framework/debug/m_debug.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/error.h"

namespace zindora {
namespace {

class MDebugTest : public testing::Test {
protected:
    void SetUp() override {
        // The line is copied, since a view need not outlive the call. The listener points at this
        // fixture, so TearDown has to remove it.
        listener = Log::Listen([this](LogSeverity severity, std::string_view line) {
            lines.emplace_back(severity, std::string(line));
        });
    }
    void TearDown() override { Log::Unlisten(listener); }

    std::vector<std::pair<LogSeverity, std::string>> lines;
    int listener = 0;
};

TEST_F(MDebugTest, WritesMarkup) {
    EXPECT_EQ(MDebug::Title("End"), "<color=green>================End================</color>");
    // Level 1 puts two spaces in front and takes two signs from each side.
    EXPECT_EQ(MDebug::Title("End", 1), "<color=green>  ==============End==============</color>");
    EXPECT_EQ(MDebug::Message("x", MDebug::Color::red, true, true), "<i><b><color=red>x</color></b></i>");
    EXPECT_EQ(MDebug::ValueToString(1.5f), "1.5");
    EXPECT_EQ(MDebug::ValueToString(true), "True");
    EXPECT_EQ(MDebug::ValueToString(std::vector<int>{1, 2}), "[1,2]");
}

TEST_F(MDebugTest, DumpsCollectionsAndAsserts) {
    MDebug::LogArray<int>({}, "Int32");
    EXPECT_TRUE(lines.empty());
    // An empty array writes nothing at all, but an empty list still writes a title, in yellow.
    MDebug::LogList<int>({}, "Int32");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].second, MDebug::Title("Int32 List", 0, MDebug::Color::yellow) + "\n\n");
    const std::vector<std::string> names{"a", "b"};
    MDebug::LogList<std::string>(names, "String");
    EXPECT_EQ(lines[1].second, MDebug::Title("String List") + "\n\n0==>a\n1==>b\n" + MDebug::Title("End"));

    MDebug::LogLine<int>(std::vector<int>{1, 2}, "Int32");
    EXPECT_EQ(lines[2].second, MDebug::Title("Int32 List") + "\n1,2,\n" + MDebug::Title("End"));
    MDebug::LogList2<int>({{7}, {8, 9}}, "Int32");
    EXPECT_EQ(lines[3].second,
              MDebug::Title("Int32 List") + "\n0,0==>7\n1,0==>8\n1,1==>9\n" + MDebug::Title("End"));
    // Drops the last two dumps so that the counts below start from two.
    lines.resize(2);

    EXPECT_THROW(MDebug::Assert(false, ""), Error);
    EXPECT_EQ(lines.size(), 2u);  // an empty message writes nothing
    EXPECT_THROW(MDebug::Assert(false, "broken"), Error);
    EXPECT_EQ(lines.back(), std::pair(LogSeverity::Error, std::string("broken")));
    MDebug::Assert(true, "fine");
    EXPECT_EQ(lines.size(), 3u);
}

}  // namespace
}  // namespace zindora
