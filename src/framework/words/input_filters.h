#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "engine/ui/input_field.h"

namespace zindora {

/// Keeps emoji and other characters that the game's font cannot draw out of the input field of its
/// node: characters beyond the basic plane (most emoji), private-use and unassigned ones, and the
/// dingbats from U+2702 to U+27B0. The field asks for each character as it is typed.
class InputDelEmoji : public Component {
public:
    [[nodiscard]] static bool IsEmoji(char32_t character);
    /// The character to insert: the typed one, or 0 for none. It fits an input field's character check.
    [[nodiscard]] static char32_t OnValidateInput(std::string_view /*text*/, int /*charIndex*/,
                                                  char32_t addedChar) {
        return IsEmoji(addedChar) ? U'\0' : addedChar;
    }

protected:
    void Created() override;
};

/// Caps the text of the input field of its node by a weighted count that the servers' limits
/// expect: a character of ASCII weighs 1, one of the basic plane 2 (Chinese included), one beyond
/// it 4. It cuts on every change.
class LimitStringLengthByByteCount : public Component {
public:
    static constexpr int kDefaultMaxLen = 79;

    static void Declare(Declaration<LimitStringLengthByByteCount>& declare);

    int maxLen = kDefaultMaxLen;

    /// Leading white space goes; then the text ends before the first character that would take the
    /// count above `maxLen`. A character is kept or dropped whole.
    [[nodiscard]] static std::string Cut(std::string_view text, int maxLen = kDefaultMaxLen);
    [[nodiscard]] static int Weight(char32_t character);

protected:
    void Created() override;

private:
    void ValueChanged(const std::string& text);

    Ref<InputField> _inf;
};

/// Makes the image button of its node answer only where its picture is opaque enough, for buttons
/// whose shape is not their rectangle.
class IrregularBtnClick : public Component {
public:
    static constexpr float kAlphaThreshold = 0.5f;

protected:
    void Created() override;
};

}  // namespace zindora
