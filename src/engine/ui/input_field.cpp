/*
 * Connects the text editor `_edit` to the nodes that show it: edits go into `_edit`, then ShowText
 * copies the result to the label and switches the placeholder. Activate opens an edit and
 * FinishEdit closes it; in between, Apply takes the keys and Update blinks a caret node that hangs
 * under the label.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace zindora {
namespace {

constexpr float kCaretWidth = 3.0f;

// Without a clock time stands at 0, which leaves a focused field's caret lit.
double Now() {
    return Clock::Exists() ? Clock::Get().RealTime() : 0.0;
}

}  // namespace

ZINDORA_COMPONENT(InputField);

void InputField::Declare(Declaration<InputField>& declare) {
    declare.Field("textLabel", &InputField::_label);
    declare.Field("placeholder", &InputField::_placeholder);
    declare.Field("text", &InputField::_text);
    declare.Field("characterLimit", &InputField::_characterLimit);
    declare.Field("contentType", &InputField::_contentType);
    declare.Field("interactable", &InputField::_interactable);
    declare.Field("onValueChanged", &InputField::onValueChanged);
    declare.Field("onEndEdit", &InputField::onEndEdit);
}

void InputField::Created() {
    _edit.SetCharacterLimit(_characterLimit);
    _edit.SetContentType(_contentType);
    _edit.SetText(_text);
    // A label named by a template is only a reference so far; this call gives it its caret.
    if (_label) SetTextLabel(*_label);
    ShowText();
}

// The caret is a child of the label's node, so a new label needs a new one and the old one is
// destroyed. It starts hidden, until Update lights it.
void InputField::SetTextLabel(Label& label) {
    if (_caret) _caret->Destroy();
    _label = &label;
    Node& caret = label.GetNode().AddChild("Caret");
    caret.SetActive(false);
    caret.AddComponent<UiRect>().SetSizeDelta({kCaretWidth, label.FontSize()});
    caret.AddComponent<Image>().SetRaycastTarget(false);
    _caret = &caret;
    ShowText();
}

void InputField::SetPlaceholder(Node& placeholder) {
    _placeholder = &placeholder;
    ShowText();
}

void InputField::SetText(std::string_view text) {
    _edit.SetText(text);
    ShowText();
}

// A tap on a field already in use returns early, so the caret stays where it is instead of jumping
// to the end.
void InputField::Activate() {
    if (_focused || !Reacts(GetNode(), _interactable)) return;
    _focused = true;
    _focusedAt = Now();
    _edit.MoveEnd();
    if (UiSystem::Exists()) UiSystem::Get().Focus(*this);
}

void InputField::FinishEdit() {
    if (!_focused) return;
    // Cleared before the event, so a handler that calls FinishEdit again raises nothing and one
    // that calls Activate starts a new edit.
    _focused = false;
    if (_caret) _caret->SetActive(false);
    onEndEdit(_edit.Text());
}

// The edit ends through the interface system, and only if that system's focus is on this field;
// another field's edit goes on.
void InputField::Disabled() {
    if (_focused && UiSystem::Exists() && UiSystem::Get().FocusedField() == this) UiSystem::Get().EndEdit();
}

void InputField::PointerClick(const UiPointer& /*pointer*/) {
    Activate();
}

// Typing and deleting can count as changes; moving the caret and Return raise no `onValueChanged`.
// The event comes last, when the label already shows the new text.
void InputField::Apply(const TextInputEvent& event) {
    bool changed = false;
    switch (event.key) {
        case EditKey::None: changed = _edit.Type(event.text); break;
        case EditKey::Backspace: changed = _edit.Backspace(); break;
        case EditKey::Delete: changed = _edit.DeleteForward(); break;
        case EditKey::Left: _edit.MoveLeft(); break;
        case EditKey::Right: _edit.MoveRight(); break;
        case EditKey::Home: _edit.MoveHome(); break;
        case EditKey::End: _edit.MoveEnd(); break;
        case EditKey::Return: break;
    }
    // Restarts the blink, so the caret is lit for the half second after a key.
    _focusedAt = Now();
    ShowText();
    if (changed) onValueChanged(_edit.Text());
}

void InputField::ShowText() {
    if (_label) _label->SetText(_edit.Text());
    if (_placeholder) _placeholder->SetActive(_edit.Text().empty());
}

void InputField::Update() {
    if (!_focused || !_caret) return;
    // One blink lasts 1 second: 1.2 s after the last key the remainder is 0.2, so the caret is
    // lit; at 1.7 s it is 0.7, so it is dark.
    const bool lit = std::fmod(Now() - _focusedAt, 2.0 * kBlinkSeconds) < kBlinkSeconds;
    _caret->SetActive(lit);
    if (lit) PlaceCaret();
}

void InputField::PlaceCaret() {
    const Rect caret = _label->Layout().Caret(_edit.Caret());
    auto* rect = _caret->GetComponent<UiRect>();
    rect->SetSizeDelta({kCaretWidth, caret.Size().y});
    // The layout gives the caret in the label's own space, so the middle of the label's rectangle
    // is taken off: a caret centred at x 40 in a rectangle centred at 10 is set to 30.
    rect->SetAnchoredPosition(caret.Center() - _label->Rect().LocalRect().Center());
    if (auto* image = _caret->GetComponent<Image>()) image->SetColor(_label->GetColor());
}

}  // namespace zindora
