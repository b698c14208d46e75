#pragma once

#include <array>
#include <exception>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/format.h"
#include "framework/logging/log_level.h"

namespace zindora::nuvok {

/// An optional second part of a logger's key, for two loggers of one module.
class ILogIdentifier {
public:
    virtual ~ILogIdentifier() = default;
    [[nodiscard]] virtual std::string Name() const = 0;
};

/// Where messages end up: the log file, perhaps one day a console.
class ILogAppender {
public:
    virtual ~ILogAppender() = default;
    virtual void Append(LogLevel level, std::string_view message, std::string_view stackTrace) = 0;
};

/// A named source of log lines ("Common", "Net", "Engine") with its own threshold. Whatever passes the
/// threshold goes to every appender that `LogManager` holds; with none registered, nothing is built.
class Logger {
public:
    /// Builds the message from the module name, the identifier, the format text and its arguments.
    using Formatter = std::function<std::string(std::string_view module, const ILogIdentifier* identifier,
                                                std::string_view format, std::span<const FormatArg> args)>;

    Logger(std::string name, LogLevel level, LogStackTraceMode stackTraceMode,
           const ILogIdentifier* identifier, Formatter formatter, std::string_view userScriptRootPath = {});

    template <class... Args>
    void Exception(std::string_view format, const Args&... args) {
        Out(LogLevel::Exception, format, args...);
    }
    void Exception(const std::exception& exception) { LogOut(LogLevel::Exception, exception.what()); }
    template <class... Args>
    void Error(std::string_view format, const Args&... args) {
        Out(LogLevel::Error, format, args...);
    }
    template <class... Args>
    void Warning(std::string_view format, const Args&... args) {
        Out(LogLevel::Warning, format, args...);
    }
    template <class... Args>
    void Info(std::string_view format, const Args&... args) {
        Out(LogLevel::Info, format, args...);
    }

    /// The path every message takes. Any thread may call it.
    void LogOut(LogLevel level, std::string_view format, std::span<const FormatArg> args);
    /// The message as it stands, braces and all.
    void LogOut(LogLevel level, std::string_view message);

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] const ILogIdentifier* Identifier() const { return _identifier; }
    [[nodiscard]] LogLevel Level() const { return _level; }
    void SetLevel(LogLevel level) { _level = level; }
    [[nodiscard]] LogStackTraceMode StackTraceMode() const { return _stackTraceMode; }
    void SetStackTraceMode(LogStackTraceMode mode) { _stackTraceMode = mode; }
    /// Cut from the file names of stack texts; backslashes count as "/".
    void SetUserScriptRootPath(std::string_view path);

private:
    template <class... Args>
    void Out(LogLevel level, std::string_view format, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> all{FormatArg(args)...};
        LogOut(level, format, all);
    }

    [[nodiscard]] std::string StackText() const;

    std::string _name;
    const ILogIdentifier* _identifier;
    LogLevel _level;
    LogStackTraceMode _stackTraceMode;
    std::string _userScriptRootPath;
    Formatter _formatter;
};

}  // namespace zindora::nuvok
