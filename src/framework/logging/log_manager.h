#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/logging/logger.h"

namespace zindora::nuvok {

/// The loggers by name and the appenders that all of them write to. Loggers and appenders change
/// only at start-up and shut-down, on the main thread, so nothing here takes a lock.
class LogManager {
public:
    /// The shared logger "Common", at `Info`; it exists from first use and is never removed.
    [[nodiscard]] static Logger& Common();

    /// A logger that exists already is returned unchanged, with an error line on "Common".
    static std::shared_ptr<Logger> CreateLogger(std::string_view name, LogLevel level = LogLevel::Info,
                                                LogStackTraceMode stackTraceMode = LogStackTraceMode::None,
                                                const ILogIdentifier* identifier = nullptr,
                                                Logger::Formatter formatter = nullptr);
    [[nodiscard]] static std::shared_ptr<Logger> GetLogger(std::string_view name,
                                                           const ILogIdentifier* identifier = nullptr);
    /// A removed logger still works; it is only no longer found.
    static void RemoveLogger(const Logger& logger);
    static void RemoveLogger(std::string_view name, const ILogIdentifier* identifier = nullptr);

    /// Throws `Error` for none or for an appender registered already.
    static void RegisterAppender(std::shared_ptr<ILogAppender> appender);
    static void UnregisterAppender(const std::shared_ptr<ILogAppender>& appender);
    [[nodiscard]] static const std::vector<std::shared_ptr<ILogAppender>>& Appenders();

    /// "[" identifier ":" module "] " and the expanded format; the format as it stands when it does
    /// not fit its arguments.
    [[nodiscard]] static std::string DefaultFormatter(std::string_view module,
                                                      const ILogIdentifier* identifier,
                                                      std::string_view format,
                                                      std::span<const FormatArg> args);
};

}  // namespace zindora::nuvok
