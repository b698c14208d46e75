#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zindora::app {

/// One command of a drive script: a verb and its words. Words are separated by blanks; double
/// quotes keep blanks inside one word ("Main Canvas/Buy"), and a backslash in quotes takes the next
/// character as it is. A line that is blank or starts with "#" holds no command.
struct ScriptLine {
    int number = 0;
    std::string verb;
    std::vector<std::string> words;
    /// What follows the verb as it was written, for commands that take free text.
    std::string rest;

    /// Throws `Error` for an unterminated quote.
    [[nodiscard]] static ScriptLine Parse(int number, std::string_view text);
    [[nodiscard]] bool IsEmpty() const { return verb.empty(); }
};

}  // namespace zindora::app
