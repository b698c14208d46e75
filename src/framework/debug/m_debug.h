#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"

namespace zindora {

/// A developer's aid: coloured, indented dumps of values and collections in the engine's log, one
/// stopwatch and asserts. The shipped game calls none of it; its own diagnostics go through the
/// game's loggers.
class MDebug {
public:
    /// The colour's name is written into the markup.
    ZINDORA_NESTED_ENUM(Color, green, black, blue, cyan, white, yellow, red);
    enum class Level { Log, Warning, Error, Assert };

    [[nodiscard]] static std::string Message(std::string_view message, Color color = Color::green,
                                             bool bold = false, bool italic = false);
    [[nodiscard]] static std::string Space(int number) {
        return std::string(static_cast<size_t>(number), ' ');
    }
    [[nodiscard]] static std::string Character(int number) {
        return std::string(static_cast<size_t>(number), '=');
    }
    /// The title between two rules, indented by its level: 16 "=" on each side at level 0, two fewer
    /// and two blanks more at each level below.
    [[nodiscard]] static std::string Title(std::string_view title, int level = 0, Color color = Color::green);

    /// Numbers, texts and truth values as they read; anything else as its JSON, for which the caller
    /// includes <nlohmann/json.hpp>.
    template <class T>
    [[nodiscard]] static std::string ValueToString(const T& value);

    /// Written whether or not the engine's console is muted, since listeners hear every line.
    static void _log(std::string_view message, Level level);
    static void Log(std::string_view message, Color color = Color::green) {
        _log(Message(message, color), Level::Log);
    }
    static void Log(std::string_view tag, std::string_view message, Color color) {
        _log("#" + std::string(tag) + "#" + Message(message, color), Level::Log);
    }
    static void LogBold(std::string_view message, Color color = Color::green) {
        _log(Message(message, color, true), Level::Log);
    }
    static void LogItalic(std::string_view message, Color color = Color::green) {
        _log(Message(message, color, false, true), Level::Log);
    }
    static void LogBoldItalic(std::string_view message, Color color = Color::green) {
        _log(Message(message, color, true, true), Level::Log);
    }
    static void LogWarning(std::string_view message) {
        _log(Message(message, Color::yellow), Level::Warning);
    }
    static void LogError(std::string_view message) { _log(message, Level::Error); }
    /// Writes nothing.
    static void LogTitle(std::string_view /*title*/, int /*level*/ = 0, Color /*color*/ = Color::green) {}

    /// Each element with its index; nothing for no elements.
    template <class T>
    static void LogArray(std::span<const T> content, std::string_view typeName);
    /// The same, under `title`; a list with no elements writes its title in yellow.
    template <class T>
    static void LogList(std::span<const T> content, std::string_view typeName, std::string_view title = {});
    /// A list of lists, each element with its outer and inner index.
    template <class T>
    static void LogList2(const std::vector<std::vector<T>>& content, std::string_view typeName);
    /// All elements on one line, each followed by ",".
    template <class T>
    static void LogLine(std::span<const T> content, std::string_view typeName, std::string_view title = {});
    template <class K, class V>
    static void LogDict(const std::map<K, V>& content, std::string_view typeName);

    /// Continues from the time already counted.
    static void WatchStart();
    static void WatchRStart();
    /// Stops, and gives the whole milliseconds counted.
    static std::int64_t WatchEnd();

    /// Throws `Error` when the condition fails, after writing the message when there is one.
    static void Assert(bool condition, std::string_view message);

private:
    struct Stopwatch {
        std::chrono::steady_clock::duration counted{};
        std::chrono::steady_clock::time_point since{};
        bool running = false;
    };
    static Stopwatch& Watch();
};

template <class T>
std::string MDebug::ValueToString(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatText(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return DoubleText(value);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        return JsonText(Json(value));
    }
}

template <class T>
void MDebug::LogArray(std::span<const T> content, std::string_view typeName) {
    if (content.empty()) return;
    std::string text = Title(std::string(typeName) + " List") + "\n";
    for (size_t index = 0; index < content.size(); ++index) {
        text += std::to_string(index) + "==>" + ValueToString(content[index]) + "\n";
    }
    _log(text + Title("End"), Level::Log);
}

template <class T>
void MDebug::LogList(std::span<const T> content, std::string_view typeName, std::string_view title) {
    const std::string heading = title.empty() ? std::string(typeName) + " List" : std::string(title);
    if (content.empty()) {
        _log(Title(std::string(typeName) + " List", 0, Color::yellow) + "\n\n", Level::Log);
        return;
    }
    std::string text = Title(heading) + "\n\n";
    for (size_t index = 0; index < content.size(); ++index) {
        text += std::to_string(index) + "==>" + ValueToString(content[index]) + "\n";
    }
    _log(text + Title("End"), Level::Log);
}

template <class T>
void MDebug::LogList2(const std::vector<std::vector<T>>& content, std::string_view typeName) {
    if (content.empty()) return;
    std::string text = Title(std::string(typeName) + " List") + "\n";
    for (size_t outer = 0; outer < content.size(); ++outer) {
        for (size_t inner = 0; inner < content[outer].size(); ++inner) {
            text += std::to_string(outer) + "," + std::to_string(inner) + "==>" +
                    ValueToString(content[outer][inner]) + "\n";
        }
    }
    _log(text + Title("End"), Level::Log);
}

template <class T>
void MDebug::LogLine(std::span<const T> content, std::string_view typeName, std::string_view title) {
    if (content.empty()) return;
    std::string text = Title(title.empty() ? std::string(typeName) + " List" : std::string(title)) + "\n";
    for (const T& element : content) text += ValueToString(element) + ",";
    _log(text + "\n" + Title("End"), Level::Log);
}

template <class K, class V>
void MDebug::LogDict(const std::map<K, V>& content, std::string_view typeName) {
    if (content.empty()) return;
    std::string text = Title(std::string(typeName) + " Dict") + "\n\n";
    for (const auto& [key, value] : content) text += ValueToString(key) + "==>" + ValueToString(value) + "\n";
    _log(text + Title("End"), Level::Log);
}

}  // namespace zindora
