/*
 * Declares the fields of the filtered components and masks text for the labels. `Masked` looks its
 * filter up on each call, so words loaded later count from the next text on.
 */
#include "framework/words/filtered_components.h"

#include "engine/core/utf8.h"

namespace zindora {

ZINDORA_COMPONENT(BlockedInputBase);

void UIBase::Declare(Declaration<UIBase>& declare) {
    declare.Field("customFilter", &UIBase::_customFilter);
}

void FilteredLabelBase::Declare(Declaration<FilteredLabelBase>& declare) {
    declare.Inherit<UIBase>();
    declare.Field("replaceChar", &FilteredLabelBase::_replaceChar);
}

std::string FilteredLabelBase::Masked(std::string_view text) const {
    const std::u32string replacement = DecodeUtf8(_replaceChar);
    // An empty `_replaceChar` has no first character to take, so it falls back to an asterisk.
    return Filter().AlterWord(text, replacement.empty() ? U'*' : replacement.front());
}

void BlockedInputBase::Declare(Declaration<BlockedInputBase>& declare) {
    declare.Inherit<UIBase>();
    declare.Field("onValidation", &BlockedInputBase::_onValidation);
}

}  // namespace zindora
