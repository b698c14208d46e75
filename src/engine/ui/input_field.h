#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/input/text_input_queue.h"
#include "engine/scene/component_type.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/text_edit.h"

namespace zindora {

class Label;

/// A line of text that the player types: a team's name, a chat line, a debug command. A tap gives
/// it the keyboard; its label shows the text with a blinking caret, and its placeholder shows while
/// it is empty. Its editing ends on Return, or when a press elsewhere begins: then `onEndEdit` hears
/// the text, before that press's own events, so a button next to it reads what was typed. Filters on
/// the node veto characters through `Edit().SetCharacterCheck`.
class InputField : public Component, public IPointerClickHandler {
public:
    /// The caret blinks on and off this often, in seconds of real time.
    static constexpr double kBlinkSeconds = 0.5;

    static void Declare(Declaration<InputField>& declare);

    [[nodiscard]] const std::string& Text() const { return _edit.Text(); }
    /// From code: no check applies, and no event is raised.
    void SetText(std::string_view text);
    [[nodiscard]] TextEdit& Edit() { return _edit; }
    /// The label that shows the text, and what shows while it is empty, as a template names them.
    void SetTextLabel(Label& label);
    void SetPlaceholder(Node& placeholder);
    [[nodiscard]] bool IsFocused() const { return _focused; }
    [[nodiscard]] bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// Takes the keyboard, as a tap does.
    void Activate();
    /// What the interface calls when the editing ends; raises `onEndEdit`.
    void FinishEdit();
    /// One key or piece of text from the keyboard, while focused.
    void Apply(const TextInputEvent& event);

    void PointerClick(const UiPointer& pointer) override;

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

protected:
    void Created() override;
    void Update() override;
    void Disabled() override;

private:
    void ShowText();
    void PlaceCaret();

    TextEdit _edit;
    Ref<Label> _label;
    Ref<Node> _placeholder;
    Ref<Node> _caret;
    std::string _text;
    int _characterLimit = 0;
    ContentType _contentType = ContentType::Standard;
    bool _interactable = true;
    bool _focused = false;
    double _focusedAt = 0.0;
};

}  // namespace zindora
