#pragma once

#include <string>
#include <vector>

#include "engine/core/current.h"

namespace zindora {

/// The editing keys that an input field understands besides typed text.
enum class EditKey { None, Backspace, Delete, Left, Right, Home, End, Return };

/// One thing the player did on the keyboard: a key, or text from the keyboard or the input method
/// (a letter, a pasted word, a composed character), in UTF-8.
struct TextInputEvent {
    EditKey key = EditKey::None;
    std::string text;
};

/// What the window's keyboard and input method handed over since the last frame, kept in order for
/// the input field that has the focus. The window pushes as events come; the interface takes them
/// all once a frame.
class TextInputQueue : public Current<TextInputQueue> {
public:
    TextInputQueue() = default;

    void Type(std::string text) { _pending.push_back({EditKey::None, std::move(text)}); }
    void Press(EditKey key) { _pending.push_back({key, {}}); }

    /// Moves the pending events into `into`, which is cleared first; its storage is kept.
    void TakeAll(std::vector<TextInputEvent>& into) {
        into.clear();
        into.swap(_pending);
    }

private:
    std::vector<TextInputEvent> _pending;
};

}  // namespace zindora
