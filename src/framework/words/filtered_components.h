#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component_type.h"
#include "framework/words/text_filter.h"

namespace zindora {

/// Base of the components that show or check players' texts through a word filter: the default
/// one, or the one that `_customFilter` names.
class UIBase : public Component {
public:
    static void Declare(Declaration<UIBase>& declare);

    std::string _customFilter;

    [[nodiscard]] TextFilter& Filter() const { return TextFilterCenter::GetFilter(_customFilter); }
};

/// A label that shows what players wrote with blocked words masked: names in rankings, team
/// descriptions, chat. The label kinds (plain and rich text) derive from it.
class FilteredLabelBase : public UIBase {
public:
    static void Declare(Declaration<FilteredLabelBase>& declare);

    /// Its first character masks each character of a blocked word.
    std::string _replaceChar = "*";

    /// Shows the text masked.
    virtual void SetText(std::string_view text) = 0;
    /// What the label shows, masked already.
    [[nodiscard]] virtual std::string Text() const = 0;

protected:
    [[nodiscard]] std::string Masked(std::string_view text) const;
};

/// Checks what a player typed when editing ends: `_onValidation` hears true for a clean text and false
/// when it holds a blocked word. The input kinds (plain and rich text) call `CheckValid` from their
/// field's end of editing.
class BlockedInputBase : public UIBase {
public:
    static void Declare(Declaration<BlockedInputBase>& declare);

    Event<bool> _onValidation;

    virtual void CheckValid(std::string_view content) { _onValidation(!Filter().CheckWord(content)); }
};

}  // namespace zindora
