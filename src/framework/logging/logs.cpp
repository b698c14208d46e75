/*
 * Opens and closes the game's logging and hands out its two loggers. `Init` starts the engine
 * adaptation, then keeps a new "Net" logger in a static slot; `Net` reads that slot and `Destroy`
 * empties it.
 */
#include "framework/logging/logs.h"

#include <memory>

#include "framework/logging/engine_log_adaptation.h"
#include "framework/logging/log_manager.h"

namespace zindora {
namespace {

constexpr std::string_view kNet = "Net";

std::shared_ptr<nuvok::Logger>& NetLogger() {
    static std::shared_ptr<nuvok::Logger> logger;
    return logger;
}

}  // namespace

void Logs::Init() {
    nuvok::EngineLogAdaptation::Initialize();
    NetLogger() =
        nuvok::LogManager::CreateLogger(kNet, nuvok::LogLevel::Info, nuvok::LogStackTraceMode::None);
}

void Logs::Destroy() {
    nuvok::EngineLogAdaptation::Destroy();
    nuvok::LogManager::RemoveLogger(kNet);
    NetLogger().reset();
}

nuvok::Logger& Logs::Common() {
    return nuvok::LogManager::Common();
}

nuvok::Logger& Logs::Net() {
    static nuvok::Logger unheard(std::string(kNet), nuvok::LogLevel::Info, nuvok::LogStackTraceMode::None,
                                 nullptr, nullptr);
    // A reference taken before `Init` stays bound to the fallback, so fetch it again afterwards.
    return NetLogger() ? *NetLogger() : unheard;
}

}  // namespace zindora
