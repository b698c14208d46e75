/*
 * Puts a two-colour gradient on the node's Label while this component is active, and takes it off
 * when disabled. The setters and Enabled share Apply, which does nothing without a Label.
 */
#include "framework/text_effects/text_vertical_gradient_two_color.h"

#include "engine/ui/label.h"

namespace zindora {

ZINDORA_COMPONENT(TextVerticalGradientTwoColor);

void TextVerticalGradientTwoColor::Declare(Declaration<TextVerticalGradientTwoColor>& declare) {
    declare.Field("colorTop", &TextVerticalGradientTwoColor::colorTop);
    declare.Field("colorBottom", &TextVerticalGradientTwoColor::colorBottom);
}

void TextVerticalGradientTwoColor::SetColorTop(const Color& color) {
    colorTop = color;
    Apply();
}

void TextVerticalGradientTwoColor::SetColorBottom(const Color& color) {
    colorBottom = color;
    Apply();
}

void TextVerticalGradientTwoColor::Disabled() {
    if (auto* label = GetComponent<Label>()) label->SetGradient(std::nullopt);
}

void TextVerticalGradientTwoColor::Apply() const {
    // A colour set while disabled is just stored; Enabled applies it later.
    if (!IsActiveAndEnabled()) return;
    if (auto* label = GetComponent<Label>()) label->SetGradient(TextGradient{colorTop, colorBottom});
}

}  // namespace zindora
