/*
 * Decodes UTF-8 texts to whole characters for the matcher and encodes them again after masking, so
 * match positions count characters, not bytes. `ReadWordList` prepares the words that
 * `LoadKeyWords` adds to those a filter already holds. `TextFilterCenter` hands out shared
 * filters, so components that give the same name use the same words.
 */
#include "framework/words/text_filter.h"

#include <regex>

#include "engine/core/strings.h"
#include "engine/core/utf8.h"

namespace zindora {
namespace {

// An empty line is blank too, but a tab is not a space, so a line holding just a tab counts as a
// word.
[[nodiscard]] bool IsBlank(std::string_view line) {
    return line.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

void TextFilter::LoadKeyWords(std::span<const std::string> words) {
    for (const std::string& word : words) {
        if (!IsBlank(word)) _matcher.Add(DecodeUtf8(word));
    }
}

bool TextFilter::CheckWord(std::string_view text) const {
    // The search stops at the first match, as one is enough. Combo codes get no exemption here,
    // unlike in `AlterWord`.
    return !_matcher.MatchWord(DecodeUtf8(text), true).empty();
}

std::string TextFilter::AlterWord(std::string_view text, char32_t replacement) const {
    if (IsComboCode(text)) return std::string(text);
    std::u32string characters = DecodeUtf8(text);
    // Each match is masked where it was found: masking every copy of its text instead would break up
    // a longer blocked word further on, which then showed its tail.
    for (const auto& match : _matcher.MatchWord(characters)) {
        // One character replaces one, so the positions of later matches stay right.
        for (int at = match.StartIndex; at <= match.EndIndex; ++at) characters[at] = replacement;
    }
    return EncodeUtf8(characters);
}

bool TextFilter::IsComboCode(std::string_view text) {
    // Static, so the pattern is compiled once. Both parts may be empty: "[:]" is a code too.
    static const std::regex code(R"(\[(.*?)\:(.*?)\])");
    return std::regex_search(text.begin(), text.end(), code);
}

bool TextFilter::ContainInvalidSymbols(std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    if (characters.empty()) return true;
    for (const char32_t c : characters) {
        const bool letter = (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
        const bool chinese = c >= U'\u4E00' && c <= U'\u9FA5';
        if (!letter && !chinese) return true;
    }
    return false;
}

std::vector<std::string> ReadWordList(std::string_view text) {
    // A carriage return left at the end of a word would become part of it, and the word would no
    // longer match in ordinary text.
    const std::string lines = ReplaceAll(text, "\r\n", "\n");
    std::vector<std::string> words;
    for (const std::string_view line : Split(lines, '\n')) {
        // Each word is copied, since the views point into `lines`, which ends with this function.
        if (!IsBlank(line)) words.emplace_back(line);
    }
    return words;
}

std::map<std::string, TextFilter, std::less<>>& TextFilterCenter::Filters() {
    static std::map<std::string, TextFilter, std::less<>> filters;
    return filters;
}

TextFilter& TextFilterCenter::Default() {
    static TextFilter filter;
    return filter;
}

TextFilter& TextFilterCenter::GetFilter(const std::string& name) {
    if (name.empty()) return Default();
    // The first request for a name creates its filter. References handed out earlier stay valid,
    // as a map does not move its entries when it grows.
    return Filters()[name];
}

}  // namespace zindora
