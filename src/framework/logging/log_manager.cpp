/*
 * Keeps the appenders, the registered loggers and "Common" in one static state that is built on
 * first use. A logger is found by its name together with the address of its identifier, so one
 * name can serve several identifiers, and two identifiers with equal names still count as
 * different. DefaultFormatter stands apart from that state and works from its arguments alone.
 */
#include "framework/logging/log_manager.h"

#include <algorithm>

#include "engine/core/error.h"

namespace zindora::nuvok {
namespace {

using LoggerKey = std::pair<std::string, const ILogIdentifier*>;

struct LogState {
    std::vector<std::shared_ptr<ILogAppender>> appenders;
    // Ownership is shared with the callers, so erasing a logger here does not destroy one that
    // they still hold.
    std::map<LoggerKey, std::shared_ptr<Logger>, std::less<>> loggers;
    std::string userScriptRootPath;
    // Stands outside the map, so GetLogger does not find it and RemoveLogger cannot take it away.
    Logger common{"Common", LogLevel::Info, LogStackTraceMode::None, nullptr, nullptr};
};

LogState& State() {
    static LogState state;
    return state;
}

LoggerKey KeyOf(std::string_view name, const ILogIdentifier* identifier) {
    return {std::string(name), identifier};
}

}  // namespace

Logger& LogManager::Common() {
    return State().common;
}

std::shared_ptr<Logger> LogManager::CreateLogger(std::string_view name, LogLevel level,
                                                 LogStackTraceMode stackTraceMode,
                                                 const ILogIdentifier* identifier,
                                                 Logger::Formatter formatter) {
    LogState& state = State();
    if (auto existing = GetLogger(name, identifier)) {
        // For the name "Engine" without an identifier this reads: Logger:"Engine/" already
        // existed. The level, mode and formatter just asked for are dropped.
        Common().Error("Logger:\"{0}/{1}\" already existed.", name,
                       identifier != nullptr ? identifier->Name() : std::string());
        return existing;
    }
    auto logger = std::make_shared<Logger>(std::string(name), level, stackTraceMode, identifier,
                                           std::move(formatter), state.userScriptRootPath);
    state.loggers.emplace(KeyOf(name, identifier), logger);
    return logger;
}

std::shared_ptr<Logger> LogManager::GetLogger(std::string_view name, const ILogIdentifier* identifier) {
    const auto& loggers = State().loggers;
    const auto found = loggers.find(KeyOf(name, identifier));
    return found != loggers.end() ? found->second : nullptr;
}

void LogManager::RemoveLogger(const Logger& logger) {
    RemoveLogger(logger.Name(), logger.Identifier());
}

void LogManager::RemoveLogger(std::string_view name, const ILogIdentifier* identifier) {
    // KeyOf copies the name first, so the name may belong to the very logger being erased. An
    // unknown key does nothing.
    State().loggers.erase(KeyOf(name, identifier));
}

void LogManager::RegisterAppender(std::shared_ptr<ILogAppender> appender) {
    if (!appender) throw Error("appender");
    auto& appenders = State().appenders;
    // Compares addresses: two separate appenders writing to the same place both pass.
    if (std::find(appenders.begin(), appenders.end(), appender) != appenders.end()) {
        throw Error("Appender {} already registered.", static_cast<const void*>(appender.get()));
    }
    appenders.push_back(std::move(appender));
}

void LogManager::UnregisterAppender(const std::shared_ptr<ILogAppender>& appender) {
    if (!appender) throw Error("appender");
    // An appender that was not registered is passed over without an error, unlike a null one.
    std::erase(State().appenders, appender);
}

const std::vector<std::shared_ptr<ILogAppender>>& LogManager::Appenders() {
    return State().appenders;
}

std::string LogManager::DefaultFormatter(std::string_view module, const ILogIdentifier* identifier,
                                         std::string_view format, std::span<const FormatArg> args) {
    // Module "Engine", no identifier, format "{0} ready" and the argument "Store" give "[:Engine]
    // Store ready". EngineLogAdaptor::HandleLog knows our own lines by this opening bracket, so a
    // change here must be matched there.
    std::string text = "[";
    if (identifier != nullptr) text += identifier->Name();
    text += ':';
    text += module;
    text += "] ";
    // A line whose braces do not fit its arguments is still worth having as it was written.
    text += TryFormatWith(format, args).value_or(std::string(format));
    return text;
}

}  // namespace zindora::nuvok
