/*
 * Checks the log from the logger call to the text in the file: the file's name, the line prefix,
 * thresholds, formatting, stack traces and the end of logging. The fixture runs one frame, starts
 * the logs and reads back what the file appender wrote. Loggers and appenders are registered in
 * LogManager for the whole process, so each test ends with Logs::Destroy.
 */
#include <filesystem>
#include <regex>
#include <string>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "framework/logging/engine_log_adaptation.h"
#include "framework/logging/log_manager.h"
#include "framework/logging/logs.h"
#include "unit/framework/engine_fixture.h"

namespace zindora::test {
namespace {

using nuvok::EngineLogAdaptation;
using nuvok::LogLevel;
using nuvok::LogManager;
using ::testing::HasSubstr;
using ::testing::Not;

class LoggerTest : public EngineTest {
public:
    LoggerTest() {
        // One frame of a tenth of a second passes before logging starts, which gives the lines
        // below their fixed prefix of 00:00:00.100, frame 1 and game time 0.100.
        Frame();
        Logs::Init();
    }
    ~LoggerTest() override { Logs::Destroy(); }

    // Reads the whole file as written so far, or gives an empty text when there is no file
    // appender.
    [[nodiscard]] static std::string Written() {
        const auto* appender = EngineLogAdaptation::FileAppender();
        return appender != nullptr ? ReadFile(appender->File()).value_or("") : "";
    }
};

TEST_F(LoggerTest, OneFilePerRunNamedAfterTheStartInTheDataFolder) {
    const auto* appender = EngineLogAdaptation::FileAppender();
    ASSERT_NE(appender, nullptr);
    EXPECT_EQ(appender->File(), DataFolder() / "Logs" / "2027.01.01_00.00.00.log");
    Logs::Common().Info("first run");
    Logs::Destroy();
    // A second run within the same second keeps the first run's file.
    Logs::Init();
    EXPECT_EQ(EngineLogAdaptation::FileAppender()->File(),
              DataFolder() / "Logs" / "2027.01.01_00.00.00_2.log");
    EXPECT_THAT(ReadFile(DataFolder() / "Logs" / "2027.01.01_00.00.00.log").value_or(""),
                HasSubstr("first run"));
}

TEST_F(LoggerTest, LinesOfTheMainThreadCarryTheFrameAndTheGameTime) {
    Logs::Common().Info("x");
    Logs::Common().Error("broke {0} of {1:D2}", 1, 3);
    const std::string text = Written();
    EXPECT_TRUE(
        std::regex_search(text, std::regex(R"(^\(00:00:00\.100\|1\|0\.100\) \[Info\]\[:Common\] x\n\n)")))
        << text;
    const auto error = text.find("(00:00:00.100|1|0.100) [Error][:Common] broke 1 of 03\n");
    ASSERT_NE(error, std::string::npos) << text;
    // An error carries the frames that name their function, and no line that names nothing.
    const std::string stack = text.substr(
        error + std::string_view("(00:00:00.100|1|0.100) [Error][:Common] broke 1 of 03\n").size());
    EXPECT_THAT(stack, HasSubstr("__libc_start_main\n"));
    EXPECT_THAT(stack, Not(HasSubstr("?")));
    EXPECT_THAT(stack, Not(HasSubstr("(:0)")));
}

TEST_F(LoggerTest, ThresholdsAndBadFormats) {
    const auto quiet = LogManager::CreateLogger("Quiet", LogLevel::Warning);
    quiet->Info("dropped");
    quiet->Warning("kept {0}", 1);
    // With no arguments the text is not treated as a format, so its braces stay. With too few, as
    // in the next line, the raw text is written and the message is not lost.
    Logs::Net().Info("braces {without} arguments");
    Logs::Net().Info("{0} {1}", "missing");
    LogManager::RemoveLogger(*quiet);
    const std::string text = Written();
    EXPECT_THAT(text, Not(HasSubstr("dropped")));
    EXPECT_THAT(text, HasSubstr("[Warning][:Quiet] kept 1\n"));
    EXPECT_THAT(text, HasSubstr("[Info][:Net] braces {without} arguments\n"));
    EXPECT_THAT(text, HasSubstr("[Info][:Net] {0} {1}\n"));
}

TEST_F(LoggerTest, TheEngineLogGoesIntoTheFileEvenWithTheConsoleOff) {
    Log::SetConsoleEnabled(false);
    Log::Info("ready");
    // A line that already starts with a logger's tag counts as the log's own output coming back
    // through the engine log; writing it would put it in the file twice.
    Log::Warning("[:Common] our own line coming back");
    // The switch is shared by the whole process, so it is turned on again for later tests.
    Log::SetConsoleEnabled(true);
    const std::string text = Written();
    EXPECT_THAT(text, HasSubstr("[Info][:Engine] ready\n\n"));
    EXPECT_THAT(text, Not(HasSubstr("coming back")));
}

TEST_F(LoggerTest, OtherThreadsWriteTheShortForm) {
    // The join makes sure that the line is written before the file is read. Off the main thread
    // the prefix has neither frame nor game time.
    std::thread([] { Logs::Common().Info("from afar"); }).join();
    EXPECT_TRUE(std::regex_search(
        Written(), std::regex(R"(^\(\d\d:\d\d:\d\d\.\d{3}\) \[Info\]\[:Common\] from afar\n)")))
        << Written();
}

TEST_F(LoggerTest, LoggersAndAppendersAreMadeOnce) {
    // A second creation under the same name hands back the first logger and logs an error, while a
    // null or repeated appender throws.
    EXPECT_EQ(LogManager::CreateLogger("Net"), LogManager::GetLogger("Net"));
    EXPECT_THAT(Written(), HasSubstr("[Error][:Common] Logger:\"Net/\" already existed.\n"));
    EXPECT_THROW(LogManager::RegisterAppender(nullptr), Error);
    EXPECT_THROW(LogManager::RegisterAppender(LogManager::Appenders().front()), Error);
}

TEST_F(LoggerTest, NothingIsWrittenAfterTheEnd) {
    // Copies the path while the appender still exists, as Destroy removes it.
    const auto file = EngineLogAdaptation::FileAppender()->File();
    Logs::Destroy();
    Logs::Common().Info("too late");
    Logs::Net().Info("too late");
    EXPECT_THAT(ReadFile(file).value_or(""), Not(HasSubstr("too late")));
    EXPECT_TRUE(LogManager::Appenders().empty());
}

}  // namespace
}  // namespace zindora::test
