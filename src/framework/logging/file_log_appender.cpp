/*
 * Formats each message into one string and writes it whole under a lock, so lines from different
 * threads do not mix. The thread that constructs the appender counts as the main one, and only its
 * lines read the engine's clock. The file is open from construction until Close, after which
 * Append drops messages silently.
 */
#include "framework/logging/file_log_appender.h"

#include <ctime>

#include <fmt/core.h>

#include "engine/core/clock.h"
#include "engine/core/date_text.h"
#include "engine/core/error.h"

namespace zindora::nuvok {
namespace {

/// Off the main thread the engine's clock is not ours to read, so the time comes from the system.
std::string SystemLocalTime() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    // Fills the caller's own struct, where localtime would share one between threads.
    localtime_r(&seconds, &local);
    // Only the part below a second is kept: 1234567 milliseconds give 567.
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return fmt::format("{:02}:{:02}:{:02}.{:03}", local.tm_hour, local.tm_min, local.tm_sec, millis);
}

}  // namespace

void FileLogAppender::FileCloser::operator()(std::FILE* file) const {
    std::fclose(file);
}

FileLogAppender::FileLogAppender(const std::filesystem::path& dir, std::string_view fileName)
    : _file(dir / std::string(fileName)), _mainThreadID(std::this_thread::get_id()) {
    std::error_code error;
    // The error is not looked at here, because a folder that could not be made shows up as fopen
    // failing below.
    std::filesystem::create_directories(dir, error);
    _writer.reset(std::fopen(_file.c_str(), "w"));
    if (!_writer) throw Error("cannot write the log file {}", _file.string());
    // Without a buffer each write leaves the process at once, so the last lines before a crash are
    // not lost in it. This must precede the first write.
    std::setvbuf(_writer.get(), nullptr, _IONBF, 0);
}

FileLogAppender::~FileLogAppender() {
    Close();
}

void FileLogAppender::Append(LogLevel level, std::string_view message, std::string_view stackTrace) {
    std::string line;
    if (std::this_thread::get_id() == _mainThreadID) {
        // Before the engine runs and after it has gone there is no frame and no game time.
        const bool running = Clock::Exists();
        line = fmt::format("({}|{}|{:.3f}) [{}]{}\n{}\n",
                           running ? FormatDateTime(DateTime::Now(), "HH:mm:ss.fff") : SystemLocalTime(),
                           running ? Clock::Get().Frame() : 0, running ? Clock::Get().GameTime() : 0.0,
                           EnumName(level), message, stackTrace);
    } else {
        line = fmt::format("({}) [{}]{}\n{}\n", SystemLocalTime(), EnumName(level), message, stackTrace);
    }
    const std::scoped_lock lock(_writerLock);
    if (_writer) std::fwrite(line.data(), 1, line.size(), _writer.get());
}

void FileLogAppender::Close() {
    const std::scoped_lock lock(_writerLock);
    // A second call finds no file and does nothing, so the destructor may follow an explicit
    // Close.
    _writer.reset();
}

}  // namespace zindora::nuvok
