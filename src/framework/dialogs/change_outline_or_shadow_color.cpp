/*
 * Applies one colour from a list to the outline and shadow a label already has, leaving their
 * width and offset alone.
 */
#include "framework/dialogs/change_outline_or_shadow_color.h"

#include <cstddef>

#include "engine/ui/label.h"

namespace zindora {

ZINDORA_COMPONENT(ChangeOutlineOrShadowColor);

void ChangeOutlineOrShadowColor::Declare(Declaration<ChangeOutlineOrShadowColor>& declare) {
    declare.Field("color", &ChangeOutlineOrShadowColor::color);
    declare.Field("label", &ChangeOutlineOrShadowColor::label);
}

void ChangeOutlineOrShadowColor::ChangeColor(int index) {
    // The sign is checked before the cast, which would turn -1 into a huge index. With three
    // colours 0 to 2 pass; an empty list accepts none.
    if (index < 0 || static_cast<std::size_t>(index) >= color.size()) return;
    Label* text = label ? label.Get() : GetComponent<Label>();
    if (text == nullptr) return;
    const TextStyle style = text->Style();
    const Color& wanted = color[static_cast<std::size_t>(index)];
    // The setter takes the whole outline, so the old width is handed back with the new colour. A
    // label without an outline gains none.
    if (style.outline) text->SetOutline(TextOutline{wanted, style.outline->width});
    if (style.shadow) text->SetShadow(TextShadow{wanted, style.shadow->offset});
}

}  // namespace zindora
