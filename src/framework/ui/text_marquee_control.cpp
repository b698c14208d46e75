/*
 * Sets the label's text and, when that is wider than the control, widens the label and shifts it.
 * Tweens on the label or its node are ended first, and again on destruction.
 */
#include "framework/ui/text_marquee_control.h"

#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace zindora {

ZINDORA_COMPONENT(TextMarqueeControl);

void TextMarqueeControl::Declare(Declaration<TextMarqueeControl>& declare) {
    declare.Field("ttMsg", &TextMarqueeControl::ttMsg);
}

void TextMarqueeControl::SetText(std::string_view text) {
    Label* label = ttMsg.Get();
    if (label == nullptr) return;
    label->SetText(text);
    Tweens::Get().Kill(label->GetNode().Id());
    Tweens::Get().Kill(label->Id());
    const float excess = label->PreferredSize().x - GetNode().GetOrAddComponent<UiRect>().Size().x;
    if (excess <= 0.0f) return;
    UiRect& rect = label->Rect();
    rect.SetSizeDelta({label->PreferredSize().x, rect.SizeDelta().y});
    // A text 300 wide in a control 200 wide has an excess of 100: a centred label sticks out 50 on
    // each side, and moving it 50 right brings its start to the edge.
    rect.SetAnchoredPosition({excess * 0.5f, rect.AnchoredPosition().y});
}

void TextMarqueeControl::Destroyed() {
    if (Label* label = ttMsg.Get()) {
        Tweens::Get().Kill(label->GetNode().Id());
        Tweens::Get().Kill(label->Id());
    }
}

}  // namespace zindora
