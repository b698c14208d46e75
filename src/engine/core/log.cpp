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

bool IsControl(unsigned char byte) {
    return (byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7f;
}

/// The length of the well-formed UTF-8 sequence that starts at `at`; 0 for a byte that starts none.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t offset) {
        return at + offset < text.size() ? static_cast<unsigned char>(text[at + offset]) : 0U;
    };
    const unsigned lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned low = 0x80;
    unsigned high = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        if (lead == 0xe0) low = 0xa0;
        if (lead == 0xed) high = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0) low = 0x90;
        if (lead == 0xf4) high = 0x8f;
    } else {
        return 0;
    }
    for (std::size_t next = 1; next < length; ++next) {
        const unsigned continuation = byte(next);
        if (continuation < (next == 1 ? low : 0x80) || continuation > (next == 1 ? high : 0xbf)) return 0;
    }
    return length;
}

/// Whether the line needs `Escaped`.
bool NeedsEscapes(std::string_view line) {
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t length = SequenceLength(line, at);
        if (length == 0 || IsControl(static_cast<unsigned char>(line[at]))) return true;
        at += length;
    }
    return false;
}

/// Lines often carry what a server or a file said: control characters and bytes that are no UTF-8
/// are written as "\xNN", so that no reply can move the terminal's cursor, clear it, end a line of
/// the log file in the middle or make the file unreadable as text.
std::string Escaped(std::string_view line) {
    std::string escaped;
    escaped.reserve(line.size() + 8);
    for (std::size_t at = 0; at < line.size();) {
        const auto byte = static_cast<unsigned char>(line[at]);
        const std::size_t length = SequenceLength(line, at);
        if (length == 0 || IsControl(byte)) {
            escaped += fmt::format("\\x{:02x}", byte);
            ++at;
        } else {
            escaped.append(line.substr(at, length));
            at += length;
        }
    }
    return escaped;
}

}  // namespace

void Log::Write(LogSeverity severity, std::string_view line) {
    constexpr std::array kPrefixes{"", "warning: ", "error: ", "error: "};
    std::string escaped;
    if (NeedsEscapes(line)) {
        escaped = Escaped(line);
        line = escaped;
    }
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
