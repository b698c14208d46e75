#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/words/dfa_matcher.h"

namespace zindora {

/// Keeps blocked words out of what players write and read: names in rankings, team descriptions and
/// chat are shown masked, and inputs can say whether a text is clean. Blocked words are found
/// anywhere in a text, inside longer words too, which is why the word list leaves out words that
/// would mask everyday ones.
class TextFilter {
public:
    /// Adds the words; an empty word, or one of spaces only, adds nothing.
    void LoadKeyWords(std::span<const std::string> words);

    /// True when the text holds at least one blocked word.
    [[nodiscard]] bool CheckWord(std::string_view text) const;
    /// The text with each blocked word it holds masked, a character of `replacement` for each of its
    /// characters. A combo code comes back as it was.
    [[nodiscard]] std::string AlterWord(std::string_view text, char32_t replacement = U'*') const;

    /// True when the text holds "[x:y]" somewhere: such codes pass the filter unmasked.
    [[nodiscard]] static bool IsComboCode(std::string_view text);
    /// True unless the text is one or more ASCII letters and common Chinese characters.
    [[nodiscard]] static bool ContainInvalidSymbols(std::string_view text);

private:
    DFAMatcher _matcher;
};

/// The word list's text, a word a line, as the filter takes it: lines of blanks are left out, any
/// other line is a word exactly as it stands.
[[nodiscard]] std::vector<std::string> ReadWordList(std::string_view text);

/// The game's filters by name. The boot fills `Default` from the word list; a filter of any other
/// name starts empty and nothing fills it.
class TextFilterCenter {
public:
    [[nodiscard]] static TextFilter& Default();
    /// The empty name is `Default`, as components that name no filter of their own expect.
    [[nodiscard]] static TextFilter& GetFilter(const std::string& name);

private:
    static std::map<std::string, TextFilter, std::less<>>& Filters();
};

}  // namespace zindora
