#include "framework/logging/logger.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <execinfo.h>

#include "engine/core/strings.h"
#include "framework/logging/log_manager.h"

namespace zindora::nuvok {
namespace {

constexpr int kDeepestStack = 64;

/// The function's name from a line of `backtrace_symbols`: "binary(_ZN3fooEv+0x1f) [0x4005d3]".
std::string FunctionName(std::string_view symbol) {
    const auto open = symbol.find('(');
    const auto end = symbol.find_first_of("+)", open);
    if (open == std::string_view::npos || end == std::string_view::npos || end == open + 1) return "?";
    const std::string mangled(symbol.substr(open + 1, end - open - 1));
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> plain(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
    return status == 0 && plain ? std::string(plain.get()) : mangled;
}

}  // namespace

Logger::Logger(std::string name, LogLevel level, LogStackTraceMode stackTraceMode,
               const ILogIdentifier* identifier, Formatter formatter, std::string_view userScriptRootPath)
    : _name(std::move(name)),
      _identifier(identifier),
      _level(level),
      _stackTraceMode(stackTraceMode),
      _formatter(formatter ? std::move(formatter) : Formatter(&LogManager::DefaultFormatter)) {
    SetUserScriptRootPath(userScriptRootPath);
}

void Logger::SetUserScriptRootPath(std::string_view path) {
    _userScriptRootPath = ReplaceAll(path, "\\", "/");
}

void Logger::LogOut(LogLevel level, std::string_view format, std::span<const FormatArg> args) {
    if (level > _level || LogManager::Appenders().empty()) return;
    const std::string message = _formatter(_name, _identifier, format, args);
    const bool grave = level < LogLevel::Warning;
    const std::string stack =
        grave || _stackTraceMode != LogStackTraceMode::None ? StackText() : std::string();
    // Copied, so that an appender that unregisters itself cannot pull the list from under the loop.
    const auto appenders = LogManager::Appenders();
    for (const auto& appender : appenders) appender->Append(level, message, stack);
}

void Logger::LogOut(LogLevel level, std::string_view message) {
    LogOut(level, message, {});
}

std::string Logger::StackText() const {
    std::array<void*, kDeepestStack> frames{};
    const int depth = backtrace(frames.data(), kDeepestStack);
    const std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames.data(), depth),
                                                               &std::free);
    if (!symbols) return {};
    // The innermost frames are this logger's own.
    const int skipped = _stackTraceMode == LogStackTraceMode::All ? 1 : 3;
    std::string text;
    for (int frame = skipped; frame < depth; ++frame) {
        // Our builds carry no line tables at run time, so every frame has an empty file name; the
        // script mode, which keeps only frames of our sources, then keeps none.
        if (_stackTraceMode == LogStackTraceMode::Script) continue;
        // A frame that names no function (one of our own, whose symbols the program does not
        // export) says nothing to a reader, and a place without a file says no more than its name.
        const std::string name = FunctionName(symbols.get()[frame]);
        if (name != "?") text += name + "\n";
    }
    return text;
}

}  // namespace zindora::nuvok
