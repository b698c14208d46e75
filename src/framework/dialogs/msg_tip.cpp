#include "framework/dialogs/msg_tip.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/group.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"

namespace zindora {

ZINDORA_COMPONENT(MsgTip);
ZINDORA_COMPONENT(BubbleTips);

namespace {

/// Waits, fades the group out and destroys the node.
Sequence FadeAway(Component& owner, Group* group, float wait, float fade) {
    Sequence sequence = Tweens::Get().NewSequence(owner.Id());
    sequence.AppendInterval(wait);
    if (group != nullptr) sequence.Append(UiTweens::Fade(owner, *group, 0.0f, fade));
    sequence.AppendCallback({&owner, [&owner] { owner.GetNode().Destroy(); }});
    return sequence;
}

}  // namespace

void MsgTip::Declare(Declaration<MsgTip>& declare) {
    declare.Field("_text", &MsgTip::_text);
    declare.Field("_group", &MsgTip::_group);
}

void MsgTip::Show(std::string_view content) {
    if (Label* text = _text.Get()) text->SetText(content);
    seq.Kill();
    seq = FadeAway(*this, _group.Get(), kShowSeconds, kFadeSeconds);
}

void MsgTip::Destroyed() {
    seq.Kill();
}

void BubbleTips::Declare(Declaration<BubbleTips>& declare) {
    declare.Field("_textTips", &BubbleTips::_textTips);
    declare.Field("_imageBg", &BubbleTips::_imageBg);
    declare.Field("_group", &BubbleTips::_group);
}

void BubbleTips::Show(std::string_view tips, Node* target) {
    Label* text = _textTips.Get();
    UiRect* background = _imageBg.Get();
    if (text != nullptr) text->SetText(tips);
    if (text != nullptr && background != nullptr) {
        background->SetHeight(text->PreferredSize().y + kTextMargin);
    }
    if (target != nullptr && background != nullptr) HangUnder(*target);
    seq.Kill();
    seq = FadeAway(*this, _group.Get(), kShowSeconds, kFadeSeconds);
}

void BubbleTips::HangUnder(Node& target) {
    UiRect& background = *_imageBg;
    Node* parent = background.GetNode().Parent();
    const UiCanvas* canvas = UiCanvas::Of(target);
    if (parent == nullptr || canvas == nullptr) return;
    // Both into canvas units, then into the bubble's parent.
    const Vec2 targetAt = UiCanvas::Apply(canvas->ToCanvas(target), {0.0f, 0.0f});
    const Vec2 local = UiCanvas::Apply(glm::inverse(canvas->ToCanvas(*parent)), targetAt);
    auto* targetRect = target.GetComponent<UiRect>();
    if (targetRect != nullptr) targetRect->Refresh();
    const float targetHeight = targetRect != nullptr ? targetRect->Size().y : 0.0f;
    const Vec2 size = background.Size();
    const Vec2 centre{local.x, local.y - size.y * 0.5f - targetHeight * 0.5f};
    background.Place({centre - size * 0.5f, centre + size * 0.5f});
}

void BubbleTips::Destroyed() {
    seq.Kill();
}

}  // namespace zindora
