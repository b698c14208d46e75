/*
 * Three helpers that `Created` attaches to a component of their node: one vets typed characters,
 * one rewrites the field's text after a change, one sets an image's hit threshold. On a node
 * without that component they do nothing.
 */
#include "framework/words/input_filters.h"

#include "engine/core/utf8.h"
#include "engine/ui/image.h"

namespace zindora {
namespace {

[[nodiscard]] bool IsWhiteSpace(char32_t c) {
    // U+0085, U+2028 and U+2029 are named one by one because their Unicode category is not "Zs".
    return (c >= U'\t' && c <= U'\r') || c == U'\u0085' || c == U'\u2028' || c == U'\u2029' ||
           UnicodeCategory(c) == "Zs";
}

}  // namespace

ZINDORA_COMPONENT(InputDelEmoji);
ZINDORA_COMPONENT(LimitStringLengthByByteCount);
ZINDORA_COMPONENT(IrregularBtnClick);

void InputDelEmoji::Created() {
    if (auto* field = GetComponent<InputField>())
        field->Edit().SetCharacterCheck(*this, &InputDelEmoji::OnValidateInput);
}

void LimitStringLengthByByteCount::Declare(Declaration<LimitStringLengthByByteCount>& declare) {
    declare.Field("maxLen", &LimitStringLengthByByteCount::maxLen);
}

void LimitStringLengthByByteCount::Created() {
    _inf = GetComponent<InputField>();
    if (_inf) _inf->onValueChanged.Add({this, &LimitStringLengthByByteCount::ValueChanged});
}

void LimitStringLengthByByteCount::ValueChanged(const std::string& text) {
    std::string cut = Cut(text, maxLen);
    // Cutting a text that is already cut changes nothing, so this comparison ends the round if
    // `SetText` raises the change event again.
    if (cut != text) _inf->SetText(cut);
}

void IrregularBtnClick::Created() {
    if (auto* image = GetComponent<Image>()) image->SetAlphaHitThreshold(kAlphaThreshold);
}

bool InputDelEmoji::IsEmoji(char32_t character) {
    if (character > U'\uFFFF') return true;
    if (character >= U'\u2702' && character <= U'\u27B0') return true;
    const std::string_view category = UnicodeCategory(character);
    return category == "Cs" || category == "Co" || category == "Cn";
}

// The weight is not the UTF-8 length: a Chinese character takes three bytes there but weighs 2.
int LimitStringLengthByByteCount::Weight(char32_t character) {
    if (character < 0x80) return 1;
    return character <= 0xFFFF ? 2 : 4;
}

std::string LimitStringLengthByByteCount::Cut(std::string_view text, int maxLen) {
    const std::u32string characters = DecodeUtf8(text);
    size_t start = 0;
    while (start < characters.size() && IsWhiteSpace(characters[start])) ++start;
    size_t end = start;
    for (int total = 0; end < characters.size(); ++end) {
        // With `maxLen` at 79, 39 Chinese characters weigh 78 and stay; a fortieth would make 80
        // and is dropped, though an ASCII character in its place would still fit.
        total += Weight(characters[end]);
        if (total > maxLen) break;
    }
    return EncodeUtf8(std::u32string_view(characters).substr(start, end - start));
}

}  // namespace zindora
