#pragma once

#include <string>
#include <string_view>

namespace zindora {

/// Keeps emoji and other characters that the game's font cannot draw out of what is typed into an
/// input field: characters beyond the basic plane (most emoji), private-use and unassigned ones,
/// and the dingbats from U+2702 to U+27B0. The input field asks for each character as it is typed.
class InputDelEmoji {
public:
    [[nodiscard]] static bool IsEmoji(char32_t character);
    /// The character to insert: the typed one, or 0 for none. It fits an input field's character check.
    [[nodiscard]] static char32_t OnValidateInput(std::string_view /*text*/, int /*charIndex*/,
                                                  char32_t addedChar) {
        return IsEmoji(addedChar) ? U'\0' : addedChar;
    }
};

/// Caps an input field's text by a weighted count that the servers' limits expect: a character of
/// ASCII weighs 1, one of the basic plane 2 (Chinese included), one beyond it 4. The field runs the
/// cut on every change.
class LimitStringLengthByByteCount {
public:
    static constexpr int kDefaultMaxLen = 79;

    /// Leading white space goes; then the text ends before the first character that would take the
    /// count above `maxLen`. A character is kept or dropped whole.
    [[nodiscard]] static std::string Cut(std::string_view text, int maxLen = kDefaultMaxLen);
    [[nodiscard]] static int Weight(char32_t character);
};

}  // namespace zindora
