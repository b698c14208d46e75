/*
 * Splits a line-based source into statements of words, then hands those words out one at a time as
 * text, numbers or tuples. WordReader moves forward only through Word, on which the other reading
 * methods rest, while the Peek methods look without moving. Faults met while reading end in Fail,
 * which throws with the statement's line.
 */
#include "asset_builder/recipe_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zindora::build {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

/// The words of one line, up to its comment.
std::vector<std::string> LineWords(std::string_view line) {
    std::vector<std::string> words;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && IsSpace(line[at])) ++at;
        if (at >= line.size()) break;
        // A "#" inside a line opens a comment only when a space or the line's end follows, so "a
        // #f00 # b" yields the words "a" and "#f00". In the first column it always opens one.
        const bool comment = line[at] == '#' && (at + 1 >= line.size() || IsSpace(line[at + 1]));
        if (comment || (line[at] == '#' && at == 0)) break;
        const size_t end = line.find_first_of(" \t\r", at);
        words.emplace_back(
            line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        at = end == std::string_view::npos ? line.size() : end;
    }
    return words;
}

}  // namespace

std::optional<float> ParseNumber(std::string_view word) {
    float value = 0.0f;
    // std::from_chars takes a leading minus but no plus.
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "1.5x" is no number; from_chars also accepts "inf" and
    // "nan", which the last test refuses.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::vector<Statement> SplitStatements(std::string_view text) {
    std::vector<Statement> statements;
    int number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        std::vector<std::string> words = LineWords(line);
        // Blank and comment lines are counted but do not end a statement: an indented line after
        // them still continues it.
        if (words.empty()) continue;
        // An indented line with no statement before it starts one of its own.
        const bool continues = IsSpace(line.front()) && !statements.empty();
        if (continues) {
            auto& last = statements.back().words;
            last.insert(last.end(), words.begin(), words.end());
        } else {
            statements.push_back({number, std::move(words)});
        }
    }
    return statements;
}

const std::string& WordReader::Peek() const {
    // Static, so that the reference returned at the end of the statement stays valid.
    static const std::string kNone;
    return AtEnd() ? kNone : _statement.words[_next];
}

bool WordReader::PeekIsNumber() const {
    return !AtEnd() && ParseNumber(Peek()).has_value();
}

bool WordReader::PeekIsTuple() const {
    return !AtEnd() && Peek().find(',') != std::string::npos;
}

const std::string& WordReader::Word(std::string_view what) {
    if (AtEnd()) Fail(fmt::format("{} is missing", what));
    return _statement.words[_next++];
}

float WordReader::Number(std::string_view what) {
    const std::string& word = Word(what);
    const auto value = ParseNumber(word);
    if (!value) Fail(fmt::format("{} should be a number, not '{}'", what, word));
    return *value;
}

int WordReader::Count(std::string_view what, int min, int max) {
    const float value = Number(what);
    // The test is on the value, not the spelling: "3.0" passes as 3, "3.5" fails. The range is
    // checked before the cast to int.
    if (value != std::floor(value) || value < static_cast<float>(min) || value > static_cast<float>(max)) {
        Fail(fmt::format("{} should be a whole number from {} to {}", what, min, max));
    }
    return static_cast<int>(value);
}

Vec3 WordReader::Vector(std::string_view what) {
    const float x = Number(what);
    const float y = Number(what);
    return {x, y, Number(what)};
}

std::vector<float> WordReader::Tuple(std::string_view what, size_t size) {
    const std::string& word = Word(what);
    std::vector<float> values;
    size_t at = 0;
    // `at` passes the word's size only after a last number that parsed. "0.3,0.4" has 7 characters
    // and ends with `at` at 8; "0.3," stops at 4 on an empty piece and is refused below.
    while (at <= word.size()) {
        const size_t end = std::min(word.find(',', at), word.size());
        const auto value = ParseNumber(std::string_view(word).substr(at, end - at));
        if (!value) break;
        values.push_back(*value);
        at = end + 1;
    }
    if (values.size() != size || at <= word.size()) {
        Fail(fmt::format("{} should be {} numbers joined by commas, not '{}'", what, size, word));
    }
    return values;
}

void WordReader::ExpectEnd() const {
    if (!AtEnd()) Fail(fmt::format("'{}' is not understood here", Peek()));
}

void WordReader::Fail(const std::string& message) const {
    // The line is the statement's first, even when the faulty word stands on a continuation line.
    throw RecipeError(_statement.line, message);
}

}  // namespace zindora::build
