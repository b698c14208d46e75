#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace zindora {

enum class LogSeverity { Info, Warning, Error, Exception };

/// The engine's log: lines go to the console and to every listener. Any thread may write. Control
/// characters other than line breaks and tabs, and bytes that are no UTF-8, are written as "\xNN".
class Log {
public:
    using Listener = std::function<void(LogSeverity, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogSeverity::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogSeverity::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogSeverity::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    static void Write(LogSeverity severity, std::string_view line);

    /// Mutes the console only; listeners still hear everything.
    static void SetConsoleEnabled(bool enabled);

    /// The listener runs on the writer's thread, under the log's lock. Returns an id for `Unlisten`.
    static int Listen(Listener listener);
    static void Unlisten(int id);
};

}  // namespace zindora
