/*
 * Opens a log file for the run and passes the engine's own lines on to it. Initialize registers
 * the file, creates the logger and only then starts listening; from there a line goes through
 * HandleLog to the logger "Engine". Destroy takes the chain down from the listening end. Both test
 * whether LogManager knows that logger to tell if there is anything to do.
 */
#include "framework/logging/engine_log_adaptation.h"

#include <optional>

#include "engine/core/date_text.h"
#include "engine/engine.h"
#include "framework/logging/log_manager.h"

namespace zindora::nuvok {
namespace {

constexpr std::string_view kEngineLogger = "Engine";

struct Adaptation {
    std::shared_ptr<Logger> logger;
    std::shared_ptr<FileLogAppender> fileAppender;
    std::unique_ptr<EngineLogAdaptor> adaptor;
};

Adaptation& State() {
    static Adaptation adaptation;
    return adaptation;
}

std::optional<LogLevel> LevelOf(LogSeverity type) {
    switch (type) {
        case LogSeverity::Error: return LogLevel::Error;
        case LogSeverity::Warning: return LogLevel::Warning;
        case LogSeverity::Info: return LogLevel::Info;
        case LogSeverity::Exception: return LogLevel::Exception;
    }
    // Reached only by a value outside the cases above; HandleLog then drops the line.
    return std::nullopt;
}

/// Named after the start time. Two runs started within one second each keep a file of their own,
/// the second with a number after the time.
std::string FreeFileName(const std::filesystem::path& dir) {
    const std::string stem = FormatDateTime(DateTime::Now(), "yyyy.MM.dd_HH.mm.ss");
    std::string name = stem + ".log";
    // When "T.log" is taken the next tries are "T_2.log" and "T_3.log". The folder may not exist
    // yet, in which case the first name stands.
    for (int run = 2; std::filesystem::exists(dir / name); ++run)
        name = stem + "_" + std::to_string(run) + ".log";
    return name;
}

}  // namespace

EngineLogAdaptor::EngineLogAdaptor(std::shared_ptr<Logger> logger) : _logger(std::move(logger)) {
    // The callback holds this object's address, so the object must stay in place until Destroy has
    // removed it.
    _listener = Log::Listen([this](LogSeverity type, std::string_view text) { HandleLog(text, {}, type); });
}

EngineLogAdaptor::~EngineLogAdaptor() {
    Destroy();
}

void EngineLogAdaptor::HandleLog(std::string_view text, std::string_view stackTrace, LogSeverity type) {
    if (text.starts_with('[')) return;
    const auto level = LevelOf(type);
    if (!level) return;
    const std::array<FormatArg, 2> args{FormatArg(text), FormatArg(stackTrace)};
    // The engine's text goes in as an argument, not as the format, so braces in it are not read as
    // placeholders.
    _logger->LogOut(*level, "{0}\n{1}", args);
}

void EngineLogAdaptor::Destroy() {
    // Zero means not listening, which lets the destructor follow an explicit Destroy.
    if (_listener != 0) Log::Unlisten(_listener);
    _listener = 0;
}

void EngineLogAdaptation::Initialize() {
    Initialize(Engine::Get().DataDir());
}

void EngineLogAdaptation::Initialize(const std::filesystem::path& dataDir) {
    if (LogManager::GetLogger(kEngineLogger)) return;
    Log::Info("EngineLogAdaptation.Init");
    Adaptation& state = State();
    const std::filesystem::path dir = dataDir / "Logs";
    // Opening the file can throw. The logger does not exist at that point, so a later Initialize
    // can try again.
    state.fileAppender = std::make_shared<FileLogAppender>(dir, FreeFileName(dir));
    LogManager::RegisterAppender(state.fileAppender);
    state.logger = LogManager::CreateLogger(kEngineLogger, LogLevel::Info, LogStackTraceMode::None);
    state.adaptor = std::make_unique<EngineLogAdaptor>(state.logger);
}

void EngineLogAdaptation::Destroy() {
    if (!LogManager::GetLogger(kEngineLogger)) return;
    Adaptation& state = State();
    // The engine's lines stop first, so that none arrives at a closed file.
    state.adaptor.reset();
    // Empty when the logger "Engine" was created by other code than Initialize.
    if (state.fileAppender) {
        state.fileAppender->Close();
        LogManager::UnregisterAppender(state.fileAppender);
        state.fileAppender.reset();
    }
    LogManager::RemoveLogger(kEngineLogger);
    state.logger.reset();
}

const FileLogAppender* EngineLogAdaptation::FileAppender() {
    return State().fileAppender.get();
}

}  // namespace zindora::nuvok
