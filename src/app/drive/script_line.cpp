/*
 * Splits one script line into verb, words and untouched rest in a single pass; blank lines and
 * comments return early with an empty verb, which IsEmpty reports.
 */
#include "app/drive/script_line.h"

#include "engine/core/error.h"
#include "engine/core/strings.h"

namespace zindora::app {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

}  // namespace

ScriptLine ScriptLine::Parse(int number, std::string_view text) {
    ScriptLine line;
    line.number = number;
    const std::string_view trimmed = Trim(text);
    if (trimmed.empty() || trimmed.front() == '#') return line;

    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < trimmed.size()) {
        while (i < trimmed.size() && IsBlank(trimmed[i])) ++i;
        if (i == trimmed.size()) break;
        // Taken where the second word starts, quotes included: for `say "a b" c` rest is `"a b"
        // c`, while words are `a b` and `c`.
        if (words.size() == 1 && line.rest.empty()) line.rest = std::string(trimmed.substr(i));
        std::string word;
        bool quoted = false;
        for (; i < trimmed.size() && (quoted || !IsBlank(trimmed[i])); ++i) {
            const char c = trimmed[i];
            if (c == '"') {
                // Quotes may open inside a word: `a"b c"d` reads as `ab cd`.
                quoted = !quoted;
            } else if (quoted && c == '\\' && i + 1 < trimmed.size()) {
                word += trimmed[++i];
            } else {
                word += c;
            }
        }
        if (quoted) throw Error("line {}: a quote is not closed", number);
        words.push_back(std::move(word));
    }
    line.verb = std::move(words.front());
    line.words.assign(std::make_move_iterator(words.begin() + 1), std::make_move_iterator(words.end()));
    return line;
}

}  // namespace zindora::app
