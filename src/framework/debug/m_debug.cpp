/*
 * Builds marked-up text and writes it to the engine's log, with a stopwatch and an assert beside
 * it. The header's collection dumps frame their lines with Title, which colours them through
 * Message, and hand the result to _log, which picks the severity. The watch methods share one
 * static Stopwatch.
 */
#include "framework/debug/m_debug.h"

#include "engine/core/error.h"

namespace zindora {

std::string MDebug::Message(std::string_view message, Color color, bool bold, bool italic) {
    std::string text = "<color=" + EnumName(color) + ">" + std::string(message) + "</color>";
    // The tags nest outwards, so red, bold and italic together give
    // <i><b><color=red>text</color></b></i>.
    if (bold) text = "<b>" + text + "</b>";
    if (italic) text = "<i>" + text + "</i>";
    return text;
}

std::string MDebug::Title(std::string_view title, int level, Color color) {
    // Indent and rule add up to 16, so titles line up across levels: level 0 has no blanks and 16
    // signs, level 2 has 4 and 12.
    const std::string rule = Character(16 - 2 * level);
    return Message(Space(2 * level) + rule + std::string(title) + rule, color);
}

void MDebug::_log(std::string_view message, Level level) {
    switch (level) {
        case Level::Log: zindora::Log::Write(LogSeverity::Info, message); break;
        case Level::Warning: zindora::Log::Write(LogSeverity::Warning, message); break;
        case Level::Error:
        case Level::Assert: zindora::Log::Write(LogSeverity::Error, message); break;
    }
}

MDebug::Stopwatch& MDebug::Watch() {
    static Stopwatch watch;
    return watch;
}

void MDebug::WatchStart() {
    Stopwatch& watch = Watch();
    // A start while already running keeps the earlier start time, so the time since then still
    // counts.
    if (watch.running) return;
    watch.since = std::chrono::steady_clock::now();
    watch.running = true;
}

void MDebug::WatchRStart() {
    Watch() = {};
    WatchStart();
}

std::int64_t MDebug::WatchEnd() {
    Stopwatch& watch = Watch();
    // Runs add up in the clock's own units and are cut to milliseconds only on return: two runs of
    // 1.6 ms give 3, not 2.
    if (watch.running) watch.counted += std::chrono::steady_clock::now() - watch.since;
    watch.running = false;
    return std::chrono::duration_cast<std::chrono::milliseconds>(watch.counted).count();
}

void MDebug::Assert(bool condition, std::string_view message) {
    if (condition) return;
    if (!message.empty()) _log(message, Level::Assert);
    throw Error("assertion failed: {}", message);
}

}  // namespace zindora
