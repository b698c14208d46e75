#pragma once

#include <utility>

#include "engine/core/ref.h"

namespace zindora {

/// Which input field has the keyboard, and when its editing ends. The game reads a field's text in
/// its end-of-edit handler (a team's name, a chat line) and the button next to it uses what was
/// read, so the editing must end when the press that takes the focus away begins: the input
/// dispatcher asks `PressBegins` before it delivers any event of a new press, runs the returned
/// field's end of editing, and only then hands the press on. The click comes with the release,
/// after it.
class EditFocus {
public:
    /// The field takes the keyboard. Returns the field whose editing ends first, if another had it.
    [[nodiscard]] ObjectId Focus(ObjectId field) {
        if (field == _focused) return {};
        return std::exchange(_focused, field);
    }

    /// A press begins; `pressedField` is the input field on its route, or unset for anything else.
    /// Returns the field whose editing ends now, or unset when the press is on the field itself.
    [[nodiscard]] ObjectId PressBegins(ObjectId pressedField) {
        if (!_focused.IsSet() || pressedField == _focused) return {};
        return std::exchange(_focused, {});
    }

    /// Return was pressed, the field was hidden, or code ended it. Returns the field that had the focus.
    [[nodiscard]] ObjectId EndEdit() { return std::exchange(_focused, {}); }

    [[nodiscard]] ObjectId Focused() const { return _focused; }

private:
    ObjectId _focused;
};

}  // namespace zindora
