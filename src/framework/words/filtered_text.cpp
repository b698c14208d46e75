/*
 * Ties the word filter to the label and input field found on the node at creation. The label gets
 * only the masked text, and no original is kept here.
 */
#include "framework/words/filtered_text.h"

namespace zindora {

ZINDORA_COMPONENT(FilteredText);
ZINDORA_COMPONENT(BlockedTextInput);

void FilteredText::SetText(std::string_view text) {
    // A text set before `Created` has found the label is dropped.
    if (_text) _text->SetText(Masked(text));
}

std::string FilteredText::Text() const {
    return _text ? _text->Text() : std::string();
}

void BlockedTextInput::Created() {
    _inputField = GetComponent<InputField>();
    if (_inputField) _inputField->onEndEdit.Add({this, &BlockedTextInput::EndEdit});
}

}  // namespace zindora
