#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/log.h"
#include "framework/logging/file_log_appender.h"
#include "framework/logging/logger.h"

namespace zindora::nuvok {

/// Feeds the engine's own log into the logger "Engine". The engine's log calls it on whichever thread
/// wrote the line.
class EngineLogAdaptor {
public:
    explicit EngineLogAdaptor(std::shared_ptr<Logger> logger);
    ~EngineLogAdaptor();
    EngineLogAdaptor(const EngineLogAdaptor&) = delete;
    EngineLogAdaptor& operator=(const EngineLogAdaptor&) = delete;

    /// Lines that open with "[" come from our own loggers by way of the engine, and are left out.
    void HandleLog(std::string_view text, std::string_view stackTrace, LogSeverity type);
    void Destroy();

private:
    std::shared_ptr<Logger> _logger;
    int _listener = 0;
};

/// The per-run log file in the data folder's "Logs", named after the local start time, and the
/// engine's lines in it.
class EngineLogAdaptation {
public:
    /// Once per run; a second call does nothing while the logger "Engine" exists.
    static void Initialize();
    static void Initialize(const std::filesystem::path& dataDir);
    static void Destroy();

    /// The open log file, or null.
    [[nodiscard]] static const FileLogAppender* FileAppender();
};

}  // namespace zindora::nuvok
