#include "engine/core/log.h"

#include <array>
#include <cstdio>
#include <map>
#include <mutex>

namespace zindora {
namespace {

struct LogState {
    std::recursive_mutex mutex;
    std::map<int, Log::Listener> listeners;
    int nextId = 1;
    bool console = true;
    bool notifying = false;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Write(LogSeverity severity, std::string_view line) {
    constexpr std::array kPrefixes{"", "warning: ", "error: ", "error: "};
    LogState& state = State();
    const std::scoped_lock lock(state.mutex);
    if (state.console) fmt::print(stderr, "{}{}\n", kPrefixes.at(static_cast<size_t>(severity)), line);

    // A listener that logs would otherwise hear itself without end.
    if (std::exchange(state.notifying, true)) return;
    for (const auto& [id, listener] : state.listeners) listener(severity, line);
    state.notifying = false;
}

void Log::SetConsoleEnabled(bool enabled) {
    const std::scoped_lock lock(State().mutex);
    State().console = enabled;
}

int Log::Listen(Listener listener) {
    LogState& state = State();
    const std::scoped_lock lock(state.mutex);
    state.listeners.emplace(state.nextId, std::move(listener));
    return state.nextId++;
}

void Log::Unlisten(int id) {
    const std::scoped_lock lock(State().mutex);
    State().listeners.erase(id);
}

}  // namespace zindora
