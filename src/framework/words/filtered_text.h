#pragma once

#include "engine/core/ref.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "framework/words/filtered_components.h"

namespace zindora {

/// The label of its node, showing what players wrote with blocked words masked. The label's rich
/// text switch decides whether tags in the text are read.
class FilteredText : public FilteredLabelBase {
public:
    static void Declare(Declaration<FilteredText>& declare) { declare.Inherit<FilteredLabelBase>(); }

    void SetText(std::string_view text) override;
    [[nodiscard]] std::string Text() const override;

protected:
    void Created() override { _text = GetComponent<Label>(); }

private:
    Ref<Label> _text;
};

/// The input field of its node, checked for blocked words each time the player finishes editing.
class BlockedTextInput : public BlockedInputBase {
public:
    static void Declare(Declaration<BlockedTextInput>& declare) { declare.Inherit<BlockedInputBase>(); }

protected:
    void Created() override;

private:
    void EndEdit(const std::string& text) { CheckValid(text); }

    Ref<InputField> _inputField;
};

}  // namespace zindora
