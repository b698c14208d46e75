#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>

#include "framework/logging/logger.h"

namespace zindora::nuvok {

/// Writes every message into one file, each straight through to the disk. Engine messages may come
/// from any thread, so writes take the writer's lock; lines from the main thread also carry the
/// frame and the game time.
class FileLogAppender : public ILogAppender {
public:
    /// Makes `dir` when missing and the file anew. Throws `Error` when the file cannot be opened.
    FileLogAppender(const std::filesystem::path& dir, std::string_view fileName);
    ~FileLogAppender() override;

    void Append(LogLevel level, std::string_view message, std::string_view stackTrace) override;
    void Close();

    [[nodiscard]] const std::filesystem::path& File() const { return _file; }

private:
    struct FileCloser {
        void operator()(std::FILE* file) const;
    };

    std::filesystem::path _file;
    std::thread::id _mainThreadID;
    std::mutex _writerLock;
    std::unique_ptr<std::FILE, FileCloser> _writer;
};

}  // namespace zindora::nuvok
