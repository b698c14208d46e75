#include "framework/dialogs/show_tweens.h"

#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/group.h"
#include "engine/ui/ui_tweens.h"

namespace zindora {
namespace {

/// How far a pop swells past its end, and how long it holds there.
constexpr float kSwell = 0.1f;
constexpr float kHoldSeconds = 0.1f;

}  // namespace

ZINDORA_COMPONENT(TweenFade);
ZINDORA_COMPONENT(TweenRotate);
ZINDORA_COMPONENT(TweenScale);

void TweenFade::Declare(Declaration<TweenFade>& declare) {
    declare.Field("fDelay", &TweenFade::fDelay);
    declare.Field("fAlphaStart", &TweenFade::fAlphaStart);
    declare.Field("fAlphaEnd", &TweenFade::fAlphaEnd);
}

void TweenFade::Start() {
    Group& group = GetNode().GetOrAddComponent<Group>();
    group.SetAlpha(fAlphaStart);
    _tween = UiTweens::Fade(*this, group, fAlphaEnd, fDelay);
}

void TweenFade::Disabled() {
    _tween.Kill();
}

void TweenRotate::Declare(Declaration<TweenRotate>& declare) {
    declare.Field("vRotate", &TweenRotate::vRotate);
    declare.Field("fDelay", &TweenRotate::fDelay);
}

void TweenRotate::Enabled() {
    _tween.Kill();
    _tween = NodeTweens::Rotate(*this, GetNode(), vRotate, fDelay, RotationMode::Beyond360)
                 .SetEase(Ease::Linear)
                 .SetLoops(kForever, LoopType::Restart);
}

void TweenRotate::Disabled() {
    _tween.Kill();
}

void TweenScale::Declare(Declaration<TweenScale>& declare) {
    declare.Field("fDelay", &TweenScale::fDelay);
    declare.Field("fWait", &TweenScale::fWait);
    declare.Field("fStart", &TweenScale::fStart);
    declare.Field("fEnd", &TweenScale::fEnd);
    declare.Field("bLoop", &TweenScale::bLoop);
}

void TweenScale::Enabled() {
    _sequence.Kill();
    Node& node = GetNode();
    node.SetLocalScale({fStart, fStart, node.LocalScale().z});
    _sequence = Tweens::Get().NewSequence(Id()).SetId("TweenScale_Start");
    _sequence.Append(NodeTweens::Scale(*this, node, Vec3{fEnd + kSwell, fEnd + kSwell, 1.0f}, fDelay));
    _sequence.AppendInterval(kHoldSeconds);
    _sequence.Append(NodeTweens::Scale(*this, node, Vec3{fEnd, fEnd, 1.0f}, fDelay));
    if (!bLoop) return;
    _sequence.AppendInterval(fWait);
    _sequence.SetLoops(kForever, LoopType::Restart);
}

void TweenScale::Disabled() {
    _sequence.Kill();
}

}  // namespace zindora
