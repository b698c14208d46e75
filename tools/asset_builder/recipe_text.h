#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/error.h"
#include "engine/core/math.h"

namespace zindora::build {

/// A fault in a source file, at a line of it; the builder prints it as "file:line: message", so that
/// an editor can jump there and the build fails.
class RecipeError : public Error {
public:
    RecipeError(int line, const std::string& message) : Error(message), _line(line) {}

    [[nodiscard]] int Line() const { return _line; }
    /// "assets/Elements/duck.model:4: message", as compilers say it.
    [[nodiscard]] std::string Where(std::string_view path) const {
        return fmt::format("{}:{}: {}", path, _line, what());
    }

private:
    int _line;
};

/// One statement of a line-based source: the words of one line and of the indented lines that
/// continue it. "#" at the start of a line or after a space opens a comment.
struct Statement {
    int line = 0;
    std::vector<std::string> words;
};

[[nodiscard]] std::vector<Statement> SplitStatements(std::string_view text);

/// Reads the words of one statement in turn, each with an error that names the statement's line.
class WordReader {
public:
    explicit WordReader(const Statement& statement) : _statement(statement) {}

    [[nodiscard]] bool AtEnd() const { return _next >= _statement.words.size(); }
    [[nodiscard]] const std::string& Peek() const;
    [[nodiscard]] bool PeekIsNumber() const;
    const std::string& Word(std::string_view what);
    float Number(std::string_view what);
    /// A whole number from `min` to `max`.
    int Count(std::string_view what, int min, int max);
    Vec3 Vector(std::string_view what);
    /// A word of numbers joined by commas, "0.3,0.4": `size` of them.
    std::vector<float> Tuple(std::string_view what, size_t size);
    [[nodiscard]] bool PeekIsTuple() const;
    /// Throws when a word is left over.
    void ExpectEnd() const;

    [[noreturn]] void Fail(const std::string& message) const;
    [[nodiscard]] int Line() const { return _statement.line; }

private:
    const Statement& _statement;
    size_t _next = 0;
};

[[nodiscard]] std::optional<float> ParseNumber(std::string_view word);

}  // namespace zindora::build
